// Controlable: the on-screen stick, one-way platforms and the HUD calls the
// body makes on the HUD binder and the skill button's icon override.
#include <algorithm>
#include <cmath>

#include "engine/agent/agent.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_types.h"
#include "engine/ui/graphic.h"
#include "game/stages/one_way_platform.h"
#include "game/team/combat_agent.h"
#include "game/team/controlable.h"
#include "game/team/player_key_bindings.h"
#include "game/ui/combat_button_icon_override.h"
#include "game/ui/joystick.h"
#include "game/ui/player_controller.h"

namespace {
::OneWayPlatform* PlatformOf(sky::SceneObject* o) { return o ? o->GetComponent<::OneWayPlatform>() : nullptr; }
}  // namespace

// A pressed stick adds to the keys; its direction replaces the keys' one, with
// a small dead zone so a resting thumb does not turn the hero.
void Controlable::ReadStickInput() {
    Joystick* stick = Joystick::instance.Get();
    if (!stick || !stick->pressed) return;
    const sky::Vec2 v = stick->Direction();  // zero while gameplay input is held back
    HM = std::clamp(HM + v.x, -1.0f, 1.0f);
    VM = std::clamp(VM + v.y, -1.0f, 1.0f);
    HM2 = std::fabs(v.x) > kStickDeadZone ? (v.x >= 0 ? 1.0f : -1.0f) : 0.0f;
}

void Controlable::UpdateOneWayPlatform() {
    ::OneWayPlatform* platform = PlatformOf(OneWayPlatform.Get());
    if (!platform) return;
    Joystick* stick = Joystick::instance.Get();
    const bool down = PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::MoveDown) ||
                      (stick && stick->Vertical() < kStickDownThreshold);
    if (down && isControlable) platform->through();  // a benched hero does not answer the player's keys
    if (platform->player.Get() != gameObject()) platform->player = gameObject();
}

void Controlable::CollisionEntered(const sky::Collision2D& c) {
    sky::SceneObject* other = c.gameObject();
    if (!other || !other->CompareTag(::OneWayPlatform::kTag)) return;
    OneWayPlatform = other;
}

void Controlable::CollisionExited(const sky::Collision2D& c) {
    sky::SceneObject* other = c.gameObject();
    if (!other || OneWayPlatform.Get() != other) return;
    if (::OneWayPlatform* platform = PlatformOf(other); platform && platform->player.Get() == gameObject())
        platform->player = nullptr;
    OneWayPlatform = nullptr;
}

void Controlable::SetAbilityButtonIcon(sky::SpritePtr sprite) {
    sky::Image* button = abilitycdimage.Get();
    if (!CanUpdateCombatUI() || !button) return;
    CombatButtonIconOverride::SetIcon(button, this, std::move(sprite));
}

sky::Image* Controlable::HudEnergyBar() const {
    PlayerController* hud = PlayerController::instance.Get();
    return hud ? hud->GetCurrentEnergyBar() : nullptr;
}

void Controlable::SyncEnergyWithHud() {
    if (!EnergyBar) EnergyBar = HudEnergyBar();
    if (PlayerController* hud = PlayerController::instance.Get())
        hud->ReportCharacterEnergy(gameObject(), TeamEnergyRatio());
}

void Controlable::ShowOnHud() {
    if (PlayerController* hud = PlayerController::instance.Get()) hud->UpdatePlayer(gameObject(), SelfElement);
}

// Through the combat agent when it is one, so its own episode reward keeps up.
void Controlable::AddAgentReward(float amount) {
    if (!isagent) return;
    if (auto* combat = gameObject()->GetComponent<CombatAgent>())
        combat->ChangeReward(amount);
    else if (sky::Agent* agent = gameObject()->GetComponent<sky::Agent>())
        agent->AddReward(amount);
}
