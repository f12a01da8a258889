// The arena's HUD canvas: the binder of the hero's bars and frames, and the
// skill ("E") and ultimate ("Q") buttons that the hero body finds by tag.
#include <memory>
#include <string>

#include "content/scenes/arena_scene_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/player_controller.h"

namespace content::arena {

namespace {

constexpr const char* kReady = "Activate";
constexpr const char* kNotReady = "Default";

// Lights a button while its animator stands in "Activate", greys it otherwise.
class ArenaButtonLamp final : public sky::Behaviour {
public:
    SKY_COMPONENT(ArenaButtonLamp)
    sky::Ref<sky::Image> icon;
    sky::Color readyColour{1, 0.85f, 0.35f, 1};
    sky::Color idleColour{0.35f, 0.36f, 0.42f, 0.9f};

    void FrameStep() override {
        auto* anim = gameObject()->GetComponent<sky::Animator>();
        sky::Image* image = icon.Get();
        if (!anim || !image) return;
        image->color = anim->GetCurrentAnimatorStateInfo(0).IsName(kReady) ? readyColour : idleColour;
    }
    void RemapRefs(sky::RefRemap& remap) override { remap(icon); }
};

sky::AnimatorControllerPtr ButtonController() {
    auto c = std::make_shared<sky::AnimatorController>();
    c->AddLayer("Base Layer");
    c->AddState(0, kNotReady, nullptr, true);
    c->AddState(0, kReady, nullptr, true);
    c->Finalize();
    return c;
}

sky::RectTransform* Box(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size,
                        sky::Vec2 at) {
    auto* o = sky::SceneObject::Create(name, parent);
    auto* rect = o->AddComponent<sky::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// A square button in the lower right: its parent carries the ready animator,
// the icon carries the tag the hero body looks for.
void AbilityButton(sky::Transform* hud, const char* name, const char* tag, float x) {
    sky::RectTransform* frame = Box(name, hud, {1, 0}, {30, 30}, {x, 8});
    frame->gameObject()->AddComponent<sky::Animator>()->SetController(ButtonController());
    sky::RectTransform* iconRect = Box("Icon", frame->transform(), {0.5f, 0.5f}, {26, 26}, {0, 0});
    iconRect->gameObject()->SetTag(tag);
    auto* icon = iconRect->gameObject()->AddComponent<sky::Image>();
    icon->raycastTarget = false;
    sky::RectTransform* labelRect = Box("Key", frame->transform(), {0.5f, 0.5f}, {26, 26}, {0, 0});
    auto* label = labelRect->gameObject()->AddComponent<sky::Text>();
    label->text = tag;
    label->fontSize = 14;
    label->alignment = sky::TextAnchor::MiddleCenter;
    label->color = {0.08f, 0.08f, 0.12f, 1};
    label->raycastTarget = false;
    frame->gameObject()->AddComponent<ArenaButtonLamp>()->icon = icon;
}

}  // namespace

sky::SceneObject* BuildHud() {
    auto* hud = sky::SceneObject::Create("HUD");
    hud->AddComponent<sky::RectTransform>();
    hud->AddComponent<sky::Canvas>()->sortingOrder = 10;
    hud->AddComponent<PlayerController>();
    AbilityButton(hud->transform(), "SkillButton", "E", -44);
    AbilityButton(hud->transform(), "UltimateButton", "Q", -8);
    return hud;
}

}  // namespace content::arena
