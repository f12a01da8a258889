#include "content/ui/touch_controls.h"
#include "content/ui/hud_box.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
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

// A white disc with a soft rim, tinted by each image's colour.
sky::SpritePtr Disc() {
    constexpr int kSize = 32;
    auto texture = sky::Texture::Create(kSize, kSize, "TouchDisc");
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
            const float r = std::sqrt(dx * dx + dy * dy) / (kSize / 2.0f);
            const float alpha = r > 1 ? 0 : (r > 0.82f ? 1 : 0.55f);  // a brighter rim around a see-through face
            texture->SetPixel(x, y, {1, 1, 1, alpha});
        }
    texture->Apply();
    return sky::Sprite::CreateNormalized(texture, {0, 0, kSize, kSize}, {0.5f, 0.5f}, 100, "TouchDisc");
}

sky::Image* DiscImage(sky::RectTransform& rect, sky::Color colour) {
    auto* image = rect.gameObject()->AddComponent<sky::Image>();
    image->sprite = Disc();
    image->color = colour;
    return image;
}

void Label(sky::Transform* parent, const std::string& text, int fontSize) {
    sky::RectTransform* rect = HudBox("Label", parent, kCentre, {40, 24}, {0, 0});
    auto* label = rect->gameObject()->AddComponent<sky::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = sky::TextAnchor::MiddleCenter;
    label->color = {1, 1, 1, 0.9f};
    label->raycastTarget = false;
}

// The stick's base and knob, lower left above the hero's health bar.
void BuildStick(sky::Transform* root) {
    sky::RectTransform* base = HudBox("Joystick", root, kLowerLeft, {64, 64}, {12, 28});
    DiscImage(*base, {0.8f, 0.85f, 1, 0.45f});
    sky::RectTransform* knob = HudBox("Handle", base->transform(), kCentre, {26, 26}, {0, 0});
    DiscImage(*knob, {0.9f, 0.92f, 1, 0.8f})->raycastTarget = false;
    auto* stick = base->gameObject()->AddComponent<Joystick>();
    stick->joystickBG = base;
    stick->joystickHandle = knob;
}

MobileActionButton* Button(sky::Transform* root, const std::string& name, Action action, float size, sky::Vec2 at,
                           sky::Color colour, const std::string& label) {
    sky::RectTransform* rect = HudBox(name, root, kLowerRight, {size, size}, at);
    DiscImage(*rect, colour);
    Label(rect->transform(), label, size >= 36 ? 16 : 12);
    auto* button = rect->gameObject()->AddComponent<MobileActionButton>();
    button->action = action;
    return button;
}

// The switch button doubles as the parry gauge: PlayerInput fills the image of
// the object named "SwitchButton", so its face is a radial fill over a dim back.
void BuildSwitchButton(sky::Transform* root, sky::Vec2 at) {
    constexpr float kSize = 28;
    DiscImage(*HudBox("SwitchGaugeBack", root, kLowerRight, {kSize, kSize}, at), {0.3f, 0.3f, 0.4f, 0.5f})
        ->raycastTarget = false;
    MobileActionButton* button =
        Button(root, PlayerInput::kSwitchButtonName, Action::SwitchNext, kSize, at, {0.55f, 0.9f, 1, 0.9f}, "换");
    auto* gauge = button->gameObject()->GetComponent<sky::Image>();
    gauge->type = sky::ImageType::Filled;
    gauge->fillMethod = sky::FillMethod::Radial360;
    gauge->fillOrigin = 2;  // from the top
    gauge->SetFillAmount(1);
}

// The first object under the canvas tagged `tag`, inactive ones included.
sky::Transform* Tagged(sky::SceneObject& canvas, const char* tag) {
    for (sky::Transform* t : canvas.GetComponentsInChildren<sky::Transform>(true, false))
        if (t->gameObject()->CompareTag(tag)) return t;
    return nullptr;
}

// An existing ability button becomes the touch button: the frame above the
// tagged icon takes the presses through an invisible area over it.
void AdoptAbilityButton(sky::SceneObject& canvas, sky::Transform* icon, Action action) {
    sky::Transform* frame = icon->parent() && icon->parent() != canvas.transform() ? icon->parent() : icon;
    if (frame->gameObject()->GetComponent<MobileActionButton>()) return;
    auto* area = sky::SceneObject::Create("TouchArea", frame);
    auto* rect = area->AddComponent<sky::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    area->AddComponent<sky::Image>()->color = {1, 1, 1, 0};
    frame->gameObject()->AddComponent<MobileActionButton>()->action = action;
}

void AbilityButton(sky::SceneObject& canvas, sky::Transform* root, const char* tag, Action action, sky::Vec2 at) {
    sky::Transform* existing = Tagged(canvas, tag);
    if (!existing) {
        Button(root, std::string(tag) + "TouchButton", action, 30, at, {1, 0.85f, 0.35f, 0.85f}, tag);
        return;
    }
    if (sky::Input::IsPhone()) AdoptAbilityButton(canvas, existing, action);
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
    root->SetActive(phone);
    BuildStick(root->transform());
    Button(root->transform(), "AttackButton", Action::Attack, 40, {-8, 44}, {1, 0.45f, 0.35f, 0.9f}, "攻");
    Button(root->transform(), "JumpButton", Action::Jump, 30, {-56, 44}, {0.5f, 1, 0.55f, 0.9f}, "跳");
    Button(root->transform(), "DashButton", Action::Dash, 30, {-13, 92}, {0.7f, 0.75f, 1, 0.9f}, "闪");
    BuildSwitchButton(root->transform(), {-58, 84});
    AbilityButton(*canvas, root->transform(), "E", Action::Skill, {-44, 8});
    AbilityButton(*canvas, root->transform(), "Q", Action::Ultimate, {-8, 8});
    if (phone) EnsurePointerEvents(*canvas);
    return root;
}

}  // namespace content
