// Player: the input the states ask for, and reading the player's keys and stick.
#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/ui/event_system.h"
#include "game/stages/one_way_platform.h"
#include "game/team/gamemanager.h"
#include "game/team/player_input.h"
#include "game/team/player_key_bindings.h"
#include "game/team/shared_dodge_charges.h"
#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_dash_state.h"
#include "game/ui/joystick.h"

namespace {
using Action = PlayerKeyBindings::Action;
constexpr float kStickDeadZone = 0.2f;
constexpr float kJumpStick = 0.3f;
constexpr int kFreeSkillUpgrade = 4;
::OneWayPlatform* PlatformOf(sky::SceneObject* o) { return o ? o->GetComponent<::OneWayPlatform>() : nullptr; }
}  // namespace

// On a desktop a press over a menu counts only when the on-screen button is the one held.
bool Player::Attack() const {
    // A hero the player doesn't control takes its input from the ml_ flags, and the menu check
    // doesn't apply to it.
    if (!Controlable) return ml_leftclick;
    if (!PlayerKeyBindings::GetKey(Action::Attack)) return false;
    if (sky::Input::IsPhone()) return true;
    PlayerInput* buttons = PlayerInput::instance.Get();
    if (buttons && buttons->MobileHeld(Action::Attack)) return true;
    sky::EventSystem* ui = sky::EventSystem::current();
    // Without an event system there is no menu to press, so the key counts.
    return !ui || !ui->IsPointerOverGameObject();
}

bool Player::Ability() const {
    // Unlike in Attack, the ml_ flag works here whether or not the hero is under the player's
    // control.
    const bool pressed = (PlayerKeyBindings::GetKey(Action::Skill) && Controlable) || ml_eclick;
    // A free skill passes with any energy, but only with the upgrade; SpendSkillEnergy uses the
    // free one up.
    return pressed && (energy >= required_energy || (nextSkillIsFree && HasUpgrade(kFreeSkillUpgrade)));
}

bool Player::ULT() const {
    const bool pressed = (PlayerKeyBindings::GetKey(Action::Ultimate) && Controlable) || ml_qclick;
    return pressed && ult_energy >= kUltEnergyMaximum;
}

bool Player::CheckDash() const {
    if (gamemanager* gm = gamemanager::instance.Get(); gm && gm->gameStatus) return false;
    return Controlable ? PlayerKeyBindings::GetKeyDown(Action::Dash) : ml_rightclick;
}

bool Player::Dash() {
    // TryConsume comes last, so a shared dodge charge is spent only when the dash is certain to
    // start.
    if (Dashing || !CheckDash() || !SharedDodgeCharges::TryConsume(gameObject())) return false;
    ChangeState(DashState.get());
    return true;
}

void Player::Jump() {
    const bool pressed = jumpable && Controlable && PlayerKeyBindings::GetKeyDown(Action::Jump);
    // jumpable and Controlable hold back only the key; an upward axis above 0.3 jumps without
    // them. A hero already in the air can't jump again either way.
    if (jumping || !(VM > kJumpStick || pressed)) return;
    jumpable = false;
    // Added to the present vertical speed, so a falling hero rises more slowly.
    if (sky::RigidBody2D* body = rb.Get()) body->SetVelocityY(body->velocity().y + kJumpSpeed);
    jumping = true;
    PlayPlain("星见雅JUMP");
}

void Player::Walk() {
    // Leaves WalkForce at its last value; the attack state zeroes it on exit.
    if (HM2 == 0) return;
    WalkForce = HM2 * speed;
    FacetoDirection(HM2);
}

// A facing of 0 would flatten the hero; it keeps its last facing then.
void Player::FacetoDirection(float value) {
    // NaN and infinity are refused too, since they would end up in the scale. The scale is written
    // in any case, with direction -1 mirroring the hero.
    if (value != 0 && std::isfinite(value)) direction = value;
    transform()->SetLocalScale({scale * direction, scale, scale});
}

// The keys' axes, the pressed stick joining them, facing, and the one-way
// platform: any downward push (key or stick) drops through it.
void Player::ReadInput() {
    // HM and VM keep the analogue sum of keys and stick, while HM2 is the plain left, none or
    // right that the states act on.
    HM = HM2 = PlayerKeyBindings::GetHorizontal();
    VM = PlayerKeyBindings::GetVertical();
    Joystick* stick = Joystick::instance.Get();
    const bool stickHeld = stick && stick->pressed;
    const sky::Vec2 v = stickHeld ? stick->Direction() : sky::Vec2{0, 0};
    if (stickHeld) {
        HM = std::clamp(HM + v.x, -1.0f, 1.0f);
        VM = std::clamp(VM + v.y, -1.0f, 1.0f);
        // A held stick alone decides HM2, whatever the keys say: 0.15 lies in the dead zone and
        // gives 0, -0.4 gives -1.
        HM2 = std::fabs(v.x) > kStickDeadZone ? (v.x >= 0 ? 1.0f : -1.0f) : 0.0f;
    }
    if (turnaroundable && HM2 != 0) direction = HM2;
    ::OneWayPlatform* platform = PlatformOf(OneWayPlatform.Get());
    if (!platform) return;
    // v is zero while the stick isn't held, so only a real push counts.
    if (PlayerKeyBindings::GetKey(Action::MoveDown) || v.y < 0) platform->through();
    if (platform->player.Get() != gameObject()) platform->player = gameObject();
}

void Player::CollisionEntered(const sky::Collision2D& c) {
    sky::SceneObject* other = c.gameObject();
    if (other && other->CompareTag(::OneWayPlatform::kTag)) OneWayPlatform = other;
}

void Player::CollisionExited(const sky::Collision2D& c) {
    sky::SceneObject* other = c.gameObject();
    // Leaving some other collider must not drop the link to the platform the hero stands on.
    if (!other || OneWayPlatform.Get() != other) return;
    // Another hero may have become the platform's player since; only the hero's own entry is
    // cleared.
    if (::OneWayPlatform* platform = PlatformOf(other); platform && platform->player.Get() == gameObject())
        platform->player = nullptr;
    OneWayPlatform = nullptr;
}
