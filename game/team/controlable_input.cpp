// Controlable: the frame step (movement forces, ground, input values, hold
// timers, turning) and the input queries its kit reads.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/ui/event_system.h"
#include "game/team/controlable.h"
#include "game/team/player_input.h"
#include "game/team/player_key_bindings.h"

namespace {
using Action = PlayerKeyBindings::Action;
bool Held(Action a) { return PlayerKeyBindings::GetKey(a); }
bool Down(Action a) { return PlayerKeyBindings::GetKeyDown(a); }
PlayerInput* Buttons() { return PlayerInput::instance.Get(); }
}  // namespace

// The order matters. ReadMovementInput overwrites the axis values, ReadStickInput adds the stick
// to them, and the hold timers and the turn then use the combined result. Movement is applied
// first, so it works with forces set before this frame's input is read.
void Controlable::FrameStep() {
    Mainbehavier::FrameStep();
    ApplyMovement();
    ReadMovementInput();
    ReadStickInput();
    UpdateHoldTimers();
    // HM2 is zero without input, so the hero keeps its last direction; this line does not touch
    // the transform's scale.
    if (turnaroundable && HM2 != 0) direction = HM2;
    UpdateOneWayPlatform();
}

// Forces the kit set become the body's horizontal velocity; a push toward a
// ledge is dropped so the hero does not slide off it.
void Controlable::ApplyMovement() {
    // WalkForce neither triggers the ledge check nor is dropped by it: with StickForce.x 2, Force
    // 3 and WalkForce 4 the hero moves at 9, but at 4 near an edge.
    if ((std::fabs(StickForce.x) > 0.1f || std::fabs(Force) > 0.1f) && detectClosetoEdge(2)) {
        Force = 0;
        StickForce = {0, 0};
    }
    // The vertical velocity is passed back unchanged so that falling and jumping carry on.
    if (sky::RigidBody2D* body = rb.Get()) body->SetVelocity({StickForce.x + WalkForce + Force, body->velocity().y});
    const sky::Collider2D* c = coll.Get();
    OnGround = c && c->IsTouchingLayers(ground | building);
}

void Controlable::ReadMovementInput() {
    HM = HM2 = PlayerKeyBindings::GetHorizontal();
    VM = PlayerKeyBindings::GetVertical();
}

void Controlable::UpdateHoldTimers() {
    if (!isControlable) {
        // Held at zero while control is away, so a key already down when the hero takes the field
        // starts counting from nothing.
        eHoldTime = attackHoldTime = spaceHoldTime = 0;
        return;
    }
    const float dt = sky::Time::DeltaTime();
    eHoldTime = Held(Action::Skill) ? eHoldTime + dt : 0;
    // Covers a release and new press between two frames, where the key never reads as up; the old
    // total would otherwise carry into the new hold.
    if (Down(Action::Attack)) attackHoldTime = 0;
    attackHoldTime = Held(Action::Attack) ? attackHoldTime + dt : 0;
    spaceHoldTime = Held(Action::Jump) || VM > kStickVerticalThreshold ? spaceHoldTime + dt : 0;
}

// A desktop click over a menu counts only when it came from the on-screen button.
bool Controlable::IsAttacking() const {
    if (!isControlable || !Down(Action::Attack)) return false;
    PlayerInput* buttons = Buttons();
    // Tested before the pointer check, since the on-screen button is itself UI and would be
    // rejected there.
    if (buttons && buttons->MobileDown(Action::Attack)) return true;
    if (sky::Input::IsPhone()) return true;
    sky::EventSystem* ui = sky::EventSystem::current();
    return !ui || !ui->IsPointerOverGameObject();
}

// The key counts only on its press frame, but an axis above 0.3 answers true on each frame it
// stays there.
bool Controlable::IsJumping() const { return isControlable && (Down(Action::Jump) || VM > kStickVerticalThreshold); }
bool Controlable::IsPressingJumping() const {
    return isControlable && (Held(Action::Jump) || VM > kStickVerticalThreshold);
}
bool Controlable::IsPressingDown() const {
    return isControlable && (Down(Action::MoveDown) || VM < -kStickVerticalThreshold);
}
bool Controlable::IsDashing() const { return isControlable && Down(Action::Dash); }
bool Controlable::IsHoldingDashing() const { return isControlable && Held(Action::Dash); }
bool Controlable::IsHoldingAbility() const { return isControlable && eHoldTime >= holdThreshold; }
bool Controlable::IsHoldingJump() const { return isControlable && spaceHoldTime >= holdThreshold; }
// Reads the held key, so it stays true for the whole press, unlike IsDashing; IsULT works the same
// way.
bool Controlable::IsAbility() const { return isControlable && Held(Action::Skill); }
bool Controlable::IsULT() const { return isControlable && Held(Action::Ultimate); }

bool Controlable::IsHoldingAttack() const {
    // The press frame is excluded, so a total from the previous hold cannot count before
    // UpdateHoldTimers has cleared it.
    if (!isControlable || !Held(Action::Attack) || Down(Action::Attack)) return false;
    PlayerInput* buttons = Buttons();
    // The longer of the two holds decides: 0.2 seconds on the timer and 0.7 on the on-screen
    // button pass a threshold of 0.6.
    float held = std::max(attackHoldTime, buttons ? buttons->MobileAttackHeldSeconds() : 0.0f);
    return held >= holdThreshold;
}
