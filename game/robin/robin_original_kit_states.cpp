// 知更鸟原: the state machine (changes, the entry, per-frame and exit action of
// every state), the checks between states, the dash and the switch dodge.
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/robin/robin_original_kit.h"
#include "game/team/controlable.h"
#include "game/team/dodge_settings.h"
#include "game/team/robin_switch_dodge.h"
#include "game/team/shared_dodge_charges.h"

// Asking for the current state does nothing once a first state is set; before that, even Idle gets
// its entry. The flag is raised after the base call, so WhileExitState still sees no state to
// leave during the first change.
void 知更鸟原::ChangeState(State newState) {
    if (stateInitialized && newState == currentState) return;
    角色基础代码::ChangeState(newState);
    stateInitialized = true;
}

void 知更鸟原::WhileEnterState(State state) {
    if (!maincode.Get()) return;
    switch (state) {
    case State::Idle: EnterIdle(); break;
    case State::Walk: EnterWalk(); break;
    case State::Attack: EnterAttack(); break;
    case State::Skill: EnterSkill(); break;
    // Parry only shows the idle animation on entry; the dodge itself starts from WhileUpdate.
    case State::Parry: Play(idleAnimation); break;
    case State::Jump: EnterJumpOrFall(true); break;
    case State::Fall: EnterJumpOrFall(false); break;
    case State::Dash: EnterDashState(); break;
    case State::ULT: EnterUlt(); break;
    case State::Hover: EnterHover(); break;
    default: break;
    }
}

// A forgotten state has no exit left to run.
void 知更鸟原::WhileExitState(State state) {
    if (!stateInitialized || !maincode.Get()) return;
    switch (state) {
    case State::Skill: ExitSkill(); break;
    case State::Jump:
    case State::Fall: ExitJumpOrFall(); break;
    case State::Dash: ExitDashState(); break;
    case State::ULT: ExitUlt(); break;
    default: break;
    }
}

void 知更鸟原::WhileUpdate(State state) {
    timer += sky::Time::DeltaTime();
    if (!maincode.Get()) return;
    switch (state) {
    case State::Idle:
    case State::Walk: UpdateGrounded(); break;
    case State::Attack: UpdateAttack(); break;
    case State::Skill: UpdateSkill(); break;
    case State::Parry: StartSwitchDodge(); break;
    case State::Jump:
    case State::Fall: UpdateAirborne(); break;
    case State::Dash: UpdateDashState(); break;
    case State::Hover: UpdateHover(); break;
    default: break;  // ULT: the performance drives it
    }
}

// --- shorthands ---

void 知更鸟原::StopHorizontalMotion() { RobinKitCommon::StopHorizontalMotion(*this, Rigidbody()); }

// Stores the wanted animation and asks for a restart; the performance ticks pass false to
// EnsureAnimation instead.
void 知更鸟原::Play(const std::string& state) {
    desiredAnimation = state;
    EnsureAnimation(true);
}

void 知更鸟原::SetAnimation(std::string stateName) { Play(stateName); }

void 知更鸟原::SetSkillCastInvulnerability(bool on) {
    SetCastInvulnerability(maincode.Get(), skillCastInvulnerable, on);
}

// While hovering the gravity stays zero; otherwise the starting value comes back.
void 知更鸟原::ResetGravity() {
    if (sky::RigidBody2D* rb = Rigidbody()) rb->SetGravityScale(hovering ? 0 : startingGravity);
}

// The common way out of the skill, the dash and the ultimate. Hovering counts only off the ground:
// in the air she hovers or falls, and on the ground the move input picks Walk or Idle.
void 知更鸟原::ReturnToIdle() {
    Controlable* body = maincode.Get();
    if (!body) return;
    if (hovering && !body->OnGround)
        ChangeState(State::Hover);
    else if (!body->OnGround)
        ChangeState(State::Fall);
    else
        ChangeState(HasMoveInput() ? State::Walk : State::Idle);
}

// --- Idle and Walk ---

void 知更鸟原::EnterIdle() {
    StopHorizontalMotion();
    Play(idleAnimation);
}

void 知更鸟原::EnterWalk() {
    角色基础代码::Walk();
    Play(walkAnimation);
}

void 知更鸟原::UpdateGrounded() { RobinKitCommon::UpdateGrounded(*this); }

// --- Jump, Fall and Hover ---

void 知更鸟原::EnterJumpOrFall(bool jump) {
    RobinKitCommon::EnterJumpOrFall(*maincode.Get(), Rigidbody(), jump, jumpSpeed);
    Play(jumpAnimation);
}

void 知更鸟原::UpdateAirborne() { RobinKitCommon::UpdateAirborne(*this, Rigidbody()); }

void 知更鸟原::ExitJumpOrFall() { RobinKitCommon::ExitJumpOrFall(*maincode.Get()); }

void 知更鸟原::EnterHover() {
    Controlable* body = maincode.Get();
    body->Falling = body->jumping = false;
    if (sky::RigidBody2D* rb = Rigidbody()) rb->SetGravityScale(0);
    // The elapsed hover time is not reset here, so a return to Hover takes up the phase it has
    // reached: 0.2 s of a 0.5 s opening shows the opening, 0.6 s the loop.
    Play(hoverElapsed < hoverOpenDuration ? hoverOpenAnimation : hoverLoopAnimation);
}

void 知更鸟原::UpdateHover() {
    if (CheckDash()) return;
    CheckAtacking();
}

// --- the dash and the switch dodge ---

void 知更鸟原::EnterDashState() {
    // Hover ends before BeginDash sets up the motion. The call also fills in the direction and the
    // old turnaround permission, and ExitDashState hands the latter back to EndDash.
    ExitHover(false);
    const bool directional =
        BeginDash(*this, Rigidbody(), Facing(), dashSpeed, dashDirection, dashTurnaroundWasAllowed);
    ++tally.dashes;
    Play(directional ? airborneMoveAnimation : jumpAnimation);
    RewardPerfectDodge(*this);
}

void 知更鸟原::UpdateDashState() {
    Controlable* body = maincode.Get();
    // The force is renewed each frame. The dash runs on unscaled time, so slow motion does not
    // stretch it.
    body->WalkForce = dashDirection * dashSpeed;
    if (DodgeSettings::Advance(dashElapsed, sky::Time::UnscaledDeltaTime(), DodgeSettings::RobinDuration))
        ReturnToIdle();
}

// Dash speed must not carry into the next state, so horizontal motion is stopped once gravity is
// set again.
void 知更鸟原::ExitDashState() {
    EndDash(*maincode.Get(), skillCastInvulnerable, dashTurnaroundWasAllowed);
    ResetGravity();
    StopHorizontalMotion();
}

void 知更鸟原::ParryAttack(const Attackdata&) { StartSwitchDodge(); }

void 知更鸟原::StartSwitchDodge() {
    const Controlable* body = maincode.Get();
    RobinKitCommon::StartSwitchDodge(*this, IsSelected(), Rigidbody() != nullptr, body && body->Dashing);
}

// --- checks ---

bool 知更鸟原::CheckAtacking() {
    // The ultimate has priority, then the skill, then the normal attack; a true result means that
    // one of them took the input.
    if (CheckUlting() || CheckAbility()) return true;
    const Controlable* body = maincode.Get();
    if (!body || !body->attackable || !attackPressed) return false;
    BeginNormalAttack();
    return currentState == State::Attack;
}

bool 知更鸟原::CheckAbility() {
    const Controlable* body = maincode.Get();
    if (IsUltimateSkillLocked() || !skillPressed || !body || !body->abilityable) return false;
    // UseBirdSkill can refuse, for example with too little energy, so the state afterwards gives
    // the answer; a false one lets CheckAtacking try the normal attack.
    UseBirdSkill();
    return currentState == State::Skill;
}

bool 知更鸟原::CheckJumping() { return RobinKitCommon::CheckJumping(*this); }

bool 知更鸟原::CheckDash() { return RobinKitCommon::CheckDash(*this); }

void 知更鸟原::OnAnimationEnd() { RobinKitCommon::OnAnimationEnd(*this, IsSelected()); }
