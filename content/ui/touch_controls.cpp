#include "content/ui/touch_controls.h"
#include "content/ui/hud_box.h"
#include "content/ui/hud_parts.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/team/player_input.h"
#include "game/ui/joystick.h"
#include "game/ui/mobile_action_button.h"

namespace content {

namespace {

using Action = PlayerKeyBindings::Action;

constexpr const char* kRootName = "TouchControls";
constexpr sky::Vec2 kLowerLeft{0, 0};
constexpr sky::Vec2 kLowerRight{1, 0};
constexpr sky::Vec2 kCentre{0.5f, 0.5f};
constexpr const char* kReady = "Activate";
constexpr const char* kNotReady = "Default";

sky::Image* DiscImage(sky::RectTransform& rect, sky::Color colour) {
    auto* image = rect.gameObject()->AddComponent<sky::Image>();
    image->sprite = HudDiscSprite();
    image->color = colour;
    return image;
}

// Tints a graphic by its object's animator: lit while the animator stands in
// `litState`, idle otherwise. The skill and ultimate frames light up when
// ready; the switch button flashes on its feedback.
class AnimatorStateTint final : public sky::Behaviour {
public:
    SKY_COMPONENT(AnimatorStateTint)
    sky::Ref<sky::Graphic> graphic;
    std::string litState;
    sky::Color litColour, idleColour;

    void FrameStep() override {
        auto* anim = gameObject()->GetComponent<sky::Animator>();
        sky::Graphic* g = graphic.Get();
        if (!anim || !g) return;
        g->color = anim->GetCurrentAnimatorStateInfo(0).IsName(litState) ? litColour : idleColour;
    }
    void RemapRefs(sky::RefRemap& remap) override { remap(graphic); }
};

void AddTint(sky::SceneObject& on, sky::Graphic* graphic, const char* litState, sky::Color lit, sky::Color idle) {
    auto* tint = on.AddComponent<AnimatorStateTint>();
    tint->graphic = graphic;
    tint->litState = litState;
    tint->litColour = lit;
    tint->idleColour = idle;
}

// Two states without motion: the first is the default.
sky::AnimatorControllerPtr TwoStateController(const char* first, const char* second, float secondSeconds) {
    auto c = std::make_shared<sky::AnimatorController>();
    c->AddLayer("Base Layer");
    c->AddState(0, first, nullptr, true);
    if (secondSeconds <= 0) {
        c->AddState(0, second, nullptr, true);
    } else {
        // A short one-off that falls back to the first state when done.
        auto clip = std::make_shared<sky::AnimationClip>(std::string("Touch.") + second, secondSeconds);
        auto& state = c->AddState(0, second, clip, false);
        sky::AnimatorTransition back;
        back.destination = first;
        back.hasExitTime = true;
        back.exitTime = 1.0f;
        state.transitions.push_back(back);
    }
    c->Finalize();
    return c;
}

// The stick's base and knob, lower left above the hero's health bar.
sky::SceneObject* BuildStick(sky::Transform* root) {
    sky::RectTransform* base = HudPixelBox("Joystick", root, kLowerLeft, {64, 64}, {12, 34});
    CentrePivotInPlace(*base);
    DiscImage(*base, {0.8f, 0.85f, 1, 0.45f});
    sky::RectTransform* knob = HudPixelBox("Handle", base->transform(), kCentre, {26, 26}, {0, 0});
    DiscImage(*knob, {0.9f, 0.92f, 1, 0.8f})->raycastTarget = false;
    auto* stick = base->gameObject()->AddComponent<Joystick>();
    stick->joystickBG = base;
    stick->joystickHandle = knob;
    return base->gameObject();
}

MobileActionButton* Button(sky::Transform* root, const std::string& name, Action action, float size, sky::Vec2 at,
                           sky::Color colour, const std::string& label, sky::Vec2 anchor = kLowerRight) {
    sky::RectTransform* rect = HudPixelBox(name, root, anchor, {size, size}, at);
    CentrePivotInPlace(*rect);
    DiscImage(*rect, colour);
    HudLabel(rect->transform(), label, size >= 36 ? 16 : 12);
    auto* button = rect->gameObject()->AddComponent<MobileActionButton>();
    button->action = action;
    return button;
}

// A layout root the layout editor walks up to: a rect of the control's size.
sky::Transform* LayoutRoot(sky::Transform* root, const char* name, float size, sky::Vec2 at) {
    sky::RectTransform* rect = HudPixelBox(name, root, kLowerRight, {size, size}, at);
    CentrePivotInPlace(*rect);
    return rect->transform();
}

// The skill or ultimate frame: its root carries the ready animator the hero
// body plays, the tagged icon is the touch button (pressed by a finger or the
// mouse) and the key letter sits over it.
void AbilityButton(sky::Transform* root, const char* rootName, const char* iconName, const char* tag, Action action,
                   sky::Vec2 at) {
    sky::Transform* frame = LayoutRoot(root, rootName, 30, at);
    auto* back = frame->gameObject()->AddComponent<sky::Image>();
    back->color = {0.05f, 0.06f, 0.1f, 0.75f};
    back->raycastTarget = false;
    frame->gameObject()->AddComponent<sky::Animator>()->SetController(
        TwoStateController(kNotReady, kReady, 0));
    sky::RectTransform* iconRect = HudPixelBox(iconName, frame, kCentre, {26, 26}, {0, 0});
    iconRect->gameObject()->SetTag(tag);
    auto* icon = iconRect->gameObject()->AddComponent<sky::Image>();
    iconRect->gameObject()->AddComponent<MobileActionButton>()->action = action;
    HudLabel(frame, tag, 14, {0.08f, 0.08f, 0.12f, 1});
    AddTint(*frame->gameObject(), icon, kReady, {1, 0.85f, 0.35f, 1}, {0.35f, 0.36f, 0.42f, 0.9f});
}

// The switch button doubles as the parry gauge: PlayerInput fills the image of
// the object named "SwitchButton" and plays its feedback flash, so its face is
// a radial fill over a dim back.
void BuildSwitchButton(sky::Transform* root, sky::Vec2 at) {
    constexpr float kSize = 28;
    sky::Transform* group = LayoutRoot(root, "Switch", kSize, at);
    DiscImage(*HudPixelBox("SwitchGaugeBack", group, kCentre, {kSize, kSize}, {0, 0}), {0.3f, 0.3f, 0.4f, 0.5f})
        ->raycastTarget = false;
    constexpr sky::Color kFace{0.55f, 0.9f, 1, 0.9f};
    MobileActionButton* button =
        Button(group, PlayerInput::kSwitchButtonName, Action::SwitchNext, kSize, {0, 0}, kFace, "换", kCentre);
    auto* gauge = button->gameObject()->GetComponent<sky::Image>();
    gauge->type = sky::ImageType::Filled;
    gauge->fillMethod = sky::FillMethod::Radial360;
    gauge->fillOrigin = 2;  // from the top
    gauge->SetFillAmount(1);
    button->gameObject()->AddComponent<sky::Animator>()->SetController(
        TwoStateController("Idle", PlayerInput::kFeedbackState, 0.2f));
    AddTint(*button->gameObject(), gauge, PlayerInput::kFeedbackState, {1, 1, 1, 1}, kFace);
}

// Pointer events reach the HUD only through a raycaster and an event system.
void EnsurePointerEvents(sky::SceneObject& canvas) {
    if (!canvas.GetComponent<sky::GraphicRaycaster>()) canvas.AddComponent<sky::GraphicRaycaster>();
    if (!sky::FindObjectOfType<sky::EventSystem>(true))
        sky::SceneObject::Create("EventSystem")->AddComponent<sky::EventSystem>();
}

}  // namespace

sky::SceneObject* BuildTouchControls(sky::SceneObject* canvas) {
    if (!canvas || !canvas->GetComponent<sky::Canvas>()) {
        sky::Log::Error("BuildTouchControls: no HUD canvas given; the touch controls are left out");
        return nullptr;
    }
    const bool phone = sky::Input::IsPhone();
    sky::SceneObject* root = sky::SceneObject::Create(kRootName, canvas->transform());
    auto* rect = root->AddComponent<sky::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    // Away from a phone the keys move, jump, attack and dash; the rest stay
    // as readouts the mouse can also press.
    std::vector<sky::SceneObject*> phoneOnly{BuildStick(root->transform())};
    phoneOnly.push_back(
        Button(root->transform(), "AttackButton", Action::Attack, 40, {-8, 44}, {1, 0.45f, 0.35f, 0.9f}, "攻")
            ->gameObject());
    phoneOnly.push_back(
        Button(root->transform(), "JumpButton", Action::Jump, 30, {-56, 44}, {0.5f, 1, 0.55f, 0.9f}, "跳")->gameObject());
    phoneOnly.push_back(
        Button(root->transform(), "DashButton", Action::Dash, 30, {-13, 92}, {0.7f, 0.75f, 1, 0.9f}, "闪")->gameObject());
    BuildSwitchButton(root->transform(), {-58, 84});
    AbilityButton(root->transform(), "E", "SkillButton", "E", Action::Skill, {-44, 8});
    AbilityButton(root->transform(), "大招", "UltButton", "Q", Action::Ultimate, {-8, 8});
    for (sky::SceneObject* o : phoneOnly) o->SetActive(phone);
    EnsurePointerEvents(*canvas);
    return root;
}

}  // namespace content
