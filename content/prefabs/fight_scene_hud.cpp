// The fight HUD canvas: the binder with the field hero's health bar and a
// frame per team member (health, energy, portrait), the skill ("E") and
// ultimate ("Q") buttons that the hero body finds by tag, the touch controls,
// and the boss bar that the HUD manager shows while a boss is engaged.
#include <memory>
#include <string>

#include "content/prefabs/fight_scene_parts.h"
#include "content/ui/touch_controls.h"
#include "content/ui/hud_box.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/ui_manager_common.h"
#include "game/ui/health_bar.h"
#include "game/ui/player_controller.h"

namespace content {
HealthBar* BuildBarParts(sky::SceneObject& root, sky::Color fillColour); // combat_ui_content.cpp
}

namespace content::fight {

namespace {

constexpr const char* kReady = "Activate";
constexpr const char* kNotReady = "Default";

// Lights a button while its animator stands in "Activate", greys it otherwise.
class AbilityButtonLamp final : public sky::Behaviour {
public:
    SKY_COMPONENT(AbilityButtonLamp)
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

// A square button in the lower right: its parent carries the ready animator,
// the icon carries the tag the hero body looks for.
void AbilityButton(sky::Transform* hud, const char* name, const char* tag, float x) {
    sky::RectTransform* frame = HudBox(name, hud, {1, 0}, {30, 30}, {x, 8});
    frame->gameObject()->AddComponent<sky::Animator>()->SetController(ButtonController());
    sky::RectTransform* iconRect = HudBox("Icon", frame->transform(), {0.5f, 0.5f}, {26, 26}, {0, 0});
    iconRect->gameObject()->SetTag(tag);
    auto* icon = iconRect->gameObject()->AddComponent<sky::Image>();
    icon->raycastTarget = false;
    sky::RectTransform* labelRect = HudBox("Key", frame->transform(), {0.5f, 0.5f}, {26, 26}, {0, 0});
    auto* label = labelRect->gameObject()->AddComponent<sky::Text>();
    label->text = tag;
    label->fontSize = 14;
    label->alignment = sky::TextAnchor::MiddleCenter;
    label->color = {0.08f, 0.08f, 0.12f, 1};
    label->raycastTarget = false;
    frame->gameObject()->AddComponent<AbilityButtonLamp>()->icon = icon;
}

sky::Image* Fill(const char* name, sky::Transform* parent, sky::Vec2 size, sky::Vec2 at, sky::Color c) {
    auto* image = HudBox(name, parent, {0, 0}, size, at)->gameObject()->AddComponent<sky::Image>();
    image->color = c;
    image->raycastTarget = false;
    image->type = sky::ImageType::Filled;
    image->fillMethod = sky::FillMethod::Horizontal;
    image->fillOrigin = 0;
    return image;
}

// Team frames in the upper left, one per roster slot; the last is the hero on
// the field. Each holds the names the binder looks for.
void TeamFrames(sky::Transform* hud, int count) {
    sky::RectTransform* background =
        HudBox(PlayerController::kFrameBackgroundName, hud, {0, 1}, {84, 22.0f * count}, {6, -6});
    for (int i = 0; i < count; ++i) {
        std::string name = std::string(PlayerController::kFramePrefix) + std::to_string(i + 1);
        sky::RectTransform* frame = HudBox(name, background->transform(), {0, 1}, {84, 20}, {0, -22.0f * i});
        auto* back = frame->gameObject()->AddComponent<sky::Image>();
        back->color = {0.05f, 0.06f, 0.1f, 0.75f};
        back->raycastTarget = false;
        HudBox("Portrait", frame->transform(), {0, 0.5f}, {18, 18}, {1, 0});
        Fill("HBar", frame->transform(), {60, 6}, {22, 10}, {0.35f, 0.85f, 0.4f, 1});
        Fill("EnergyBar", frame->transform(), {60, 4}, {22, 3}, {0.45f, 0.75f, 1, 1});
    }
}

// The field hero's own bar, lower left.
sky::SceneObject* HeroHealthBar(sky::Transform* hud) {
    sky::RectTransform* rect = HudBox("HeroHealthBar", hud, {0, 0}, {120, 12}, {8, 8});
    BuildBarParts(*rect->gameObject(), {0.35f, 0.85f, 0.4f, 1});
    return rect->gameObject();
}

// The boss's stagger label under the boss bar, and the HUD manager that shows
// the bar (it starts hidden) while a boss is engaged.
void BossDisplay(sky::Transform* hud) {
    BuildBossBar(hud);
    sky::RectTransform* labelRect = HudBox("BossStagger", hud, {0.5f, 1}, {240, 14}, {0, -24});
    auto* staggerText = labelRect->gameObject()->AddComponent<sky::RichLabel>();
    staggerText->fontSize = 10;
    staggerText->alignment = sky::TextAlignmentOptions::Center;
    sky::SceneObject* uiObject = sky::SceneObject::Create("UIManager", hud);
    uiObject->SetActive(false);  // its bar and label are set before its creation step
    uiObject->AddComponent<UIManagerCommon>()->bossStaggerLabel = staggerText;
    uiObject->SetActive(true);
}

} // namespace

sky::SceneObject* BuildBossBar(sky::Transform* hud) {
    sky::RectTransform* rect = HudBox("BossHealthBar", hud, {0.5f, 1}, {240, 12}, {0, -8});
    rect->gameObject()->SetTag(UIManagerCommon::kBossBarTag);
    BuildBarParts(*rect->gameObject(), {0.85f, 0.2f, 0.25f, 1});
    return rect->gameObject();
}

sky::SceneObject* BuildHud(int teamSize, bool heroesPlay) {
    auto* hud = sky::SceneObject::Create("HUD");
    hud->AddComponent<sky::RectTransform>();
    hud->AddComponent<sky::Canvas>()->sortingOrder = 10;
    if (heroesPlay) {
        TeamFrames(hud->transform(), teamSize);
        sky::SceneObject* bar = HeroHealthBar(hud->transform());
        hud->AddComponent<PlayerController>()->HealthBar = bar;
        AbilityButton(hud->transform(), "SkillButton", "E", -44);
        AbilityButton(hud->transform(), "UltimateButton", "Q", -8);
        BuildTouchControls(hud);
    }
    BossDisplay(hud->transform());
    return hud;
}

} // namespace content::fight
