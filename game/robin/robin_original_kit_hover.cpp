// 知更鸟原: hover and glide. A jump press in the air (or the stick held up
// while falling) opens her wings: the rise or fall she had eases to a
// standstill while they open, then she sinks, easing in to the glide speed,
// and steers sideways at the hover speed until she lands or folds them.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/robin/robin_original_kit.h"
#include "game/robin/robin_skill_wings.h"
#include "game/team/controlable.h"
#include "game/ui/joystick.h"

namespace {
// Runs the hover on one flag and one clock. TryToggleHover sets both and switches gravity off,
// TickHover advances the clock and ends the hover on landing, and MoveHovering writes the velocity
// GlideSpeed derives from that clock. ExitHover clears the flag and hands gravity back.
constexpr float kStickUp = 0.3f;
constexpr float kFallingSpeed = -0.05f;
constexpr float kRisingSpeed = 0.1f;
constexpr float kShortestOpening = 0.01f;
constexpr float kShortestRecovery = 0.1f;

float Smoothstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
}  // namespace

bool 知更鸟原::JoystickHeldUp() {
    const Joystick* stick = Joystick::instance.Get();
    return stick && stick->pressed && stick->Vertical() > kStickUp;
}

bool 知更鸟原::TryToggleHover() {
    if (!InputAllowed() || IsAirbornePerformance() || playingSkillIntro || currentState == State::Dash) return false;
    const Controlable* body = maincode.Get();
    sky::RigidBody2D* rb = Rigidbody();
    const float vy = rb ? rb->velocity().y : 0.0f;
    // A body still flagged as grounded but rising faster than 0.1 passes, so a press right after
    // take-off counts as airborne.
    if (body->OnGround && !hovering && vy <= kRisingSpeed) return false;
    if (hovering) {
        ExitHover(true);
        return true;
    }
    // Consumed by button openings too: after folding, a stick still held up can't reopen the wings
    // until TryStartJoystickHover has seen it lowered.
    hovering = joystickHoverConsumed = true;
    hoverEntryVerticalSpeed = vy;
    hoverElapsed = 0;
    const sky::Animator* a = animator.Get();
    const float clip = a ? a->ClipLength(hoverOpenAnimation) : 0.0f;
    // A missing or zero-length clip falls back to 0.9 s; the lower bound keeps GlideSpeed's
    // division away from zero.
    hoverOpenDuration = clip > 0 ? std::max(clip, kShortestOpening) : kHoverOpenSeconds;
    if (rb) rb->SetGravityScale(0);
    ++tally.hovers;
    ChangeState(State::Hover);
    if (RobinSkillWings* wings = gameObject()->GetComponent<RobinSkillWings>()) wings->PlayHoverFeathers();
    return true;
}

void 知更鸟原::TryStartJoystickHover() {
    if (!JoystickHeldUp()) {
        joystickHoverConsumed = false;
        return;
    }
    const Controlable* body = maincode.Get();
    const sky::RigidBody2D* rb = Rigidbody();
    if (joystickHoverConsumed || hovering || body->OnGround || !rb || rb->velocity().y >= kFallingSpeed) return;
    if (currentState != State::Jump && currentState != State::Fall) return;
    TryToggleHover();
}

void 知更鸟原::TickHover() {
    if (!hovering) return;
    if (maincode.Get()->OnGround) {
        ExitHover(true);
        return;
    }
    // Sampled before the clock moves, so the loop animation starts once, on the frame that crosses
    // the opening's end.
    const bool opening = hoverElapsed < hoverOpenDuration;
    hoverElapsed += sky::Time::DeltaTime();
    if (currentState == State::Hover && opening && hoverElapsed >= hoverOpenDuration) Play(hoverLoopAnimation);
}

float 知更鸟原::GlideSpeed() const {
    if (hoverElapsed <= hoverOpenDuration)
        return hoverEntryVerticalSpeed * (1 - Smoothstep(hoverElapsed / hoverOpenDuration));
    const float recovery = std::max(glideSpeedRecoveryDuration, kShortestRecovery);
    return -glideFallSpeed * Smoothstep((hoverElapsed - hoverOpenDuration) / recovery);
}

void 知更鸟原::MoveHovering() {
    if (!hovering || !InputAllowed() || IsAirbornePerformance() || currentState == State::Dash) return;
    Controlable* body = maincode.Get();
    sky::RigidBody2D* rb = Rigidbody();
    if (!rb) return;
    if (playingSkillIntro) {
        StopHorizontalMotion();
        rb->SetVelocity({0, 0});
        return;
    }
    rb->SetGravityScale(0);
    const float h = std::clamp(body->HM2, -1.0f, 1.0f);
    body->WalkForce = hoverMoveSpeed * h;
    rb->SetVelocity({hoverMoveSpeed * h, GlideSpeed()});
    if (std::fabs(h) > 0.01f && body->turnaroundable) body->FacetoDirection(h);
}

void 知更鸟原::ExitHover(bool changeState) {
    if (!hovering) return;
    // Cleared before the state change, so a nested call returns at the guard above.
    hovering = false;
    hoverElapsed = 0;
    // Replaces the remembered scale, so the hover's zero gravity can't be what returns after the
    // skill.
    if (skillGravitySuspended) gravityBeforeSkill = startingGravity;
    if (changeState && maincode.Get()) ChangeState(maincode.Get()->OnGround ? State::Idle : State::Fall);
    ResetGravity();
}
