// 知更鸟: the state machine (changes, the entry, per-frame and exit action of
// every state), the checks between states and the switch-in dodge.
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/robin/robin_kit.h"
#include "game/robin/robin_stage_effects.h"
#include "game/team/controlable.h"
#include "game/team/shared_dodge_charges.h"

// Records the destination, lets the base class make the change, and sends each state's enter,
// update and exit to its own method. The destination is stored before the base call because
// ExitDance reads it to tell a takeoff from an end. The machine counts as initialised only after
// that call, so the first change runs no exit action, and a change to the state already running
// does nothing. The checks answer true when they have taken the press, and callers then stop for
// the frame.
void 知更鸟::ChangeState(State newState) {
    if (stateInitialized && newState == currentState) return;
    destinationState = newState;
    角色基础代码::ChangeState(newState);
    stateInitialized = true;
}

void 知更鸟::WhileEnterState(State state) {
    if (!maincode.Get()) return;
    switch (state) {
    case State::Idle: EnterIdle(); break;
    case State::Walk: EnterWalk(); break;
    case State::Attack: EnterAttack(); break;
    case State::Skill: EnterDance(); break;
    case State::Parry: EnterParryState(); break;
    case State::Jump: EnterJumpOrFall(true); break;
    case State::Fall: EnterJumpOrFall(false); break;
    case State::Dash: EnterDashState(); break;
    case State::ULT: EnterUlt(); break;
    case State::SpecialAttack: EnterSpecialAttack(); break;
    default: break;
    }
}

// A forgotten state has no exit left to run.
void 知更鸟::WhileExitState(State state) {
    if (!stateInitialized || !maincode.Get()) return;
    switch (state) {
    case State::Attack: ExitAttack(); break;
    case State::Skill: ExitDance(); break;
    case State::Jump:
    case State::Fall: ExitJumpOrFall(); break;
    case State::Dash: ExitDashState(); break;
    case State::ULT: ExitUlt(); break;
    case State::SpecialAttack: ExitSpecialAttack(); break;
    default: break;
    }
}

void 知更鸟::WhileUpdate(State state) {
    // The timer moves before the dispatch, so a state's update sees the current frame already
    // counted.
    timer += sky::Time::DeltaTime();
    if (!maincode.Get()) return;
    switch (state) {
    case State::Idle:
    case State::Walk: UpdateGrounded(); break;
    case State::Attack: UpdateAttack(); break;
    case State::Skill: UpdateDance(); break;
    // Parry does not last: its first update starts the dodge, which leads to Dash, or to idle when
    // no charge is left.
    case State::Parry: StartSwitchDodge(); break;
    case State::Jump:
    case State::Fall: UpdateAirborne(); break;
    case State::Dash: UpdateDashState(); break;
    case State::SpecialAttack: UpdateSpecialAttack(); break;
    default: break;  // ULT: the performance tick drives it
    }
}

// --- shorthands ---

void 知更鸟::StopHorizontalMotion() { RobinKitCommon::StopHorizontalMotion(*this, Rigidbody()); }

bool 知更鸟::Moving() const { return HasMoveInput(maincode.Get()); }

void 知更鸟::Play(const std::string& state) {
    // The name is kept in the field so that later EnsureAnimation(false) calls hold the same clip
    // without restarting it.
    desiredAnimation = state;
    EnsureAnimation(true);
}

// ExitDance and EndPerformance may both switch it off in one exit; the flag makes the second call
// do nothing.
void 知更鸟::SetSkillCastInvulnerability(bool on) { SetCastInvulnerability(maincode.Get(), skillCastInvulnerable, on); }

void 知更鸟::ResetGravity() {
    if (sky::RigidBody2D* rb = Rigidbody()) rb->SetGravityScale(savedGravity);
}

void 知更鸟::ReturnToIdle() {
    Controlable* body = maincode.Get();
    if (!body) return;
    // Off the ground she goes to Fall, so UpdateAirborne settles the landing. If the chosen state
    // is already running, ChangeState ignores the request.
    if (!body->OnGround)
        ChangeState(State::Fall);
    else
        ChangeState(Moving() ? State::Walk : State::Idle);
}

// --- Idle and Walk ---

void 知更鸟::EnterIdle() {
    StopHorizontalMotion();
    Play(idleAnimation);
}

void 知更鸟::EnterWalk() {
    角色基础代码::Walk();
    Play(walkAnimation);
}

void 知更鸟::UpdateGrounded() { RobinKitCommon::UpdateGrounded(*this); }

// --- Jump and Fall ---

void 知更鸟::EnterJumpOrFall(bool jump) {
    // Both states show the jump clip, and an air clip already showing is left alone, so passing
    // from Jump to Fall does not start it over.
    RobinKitCommon::EnterJumpOrFall(*maincode.Get(), Rigidbody(), jump, jumpSpeed);
    Play(jumpAnimation);
}

void 知更鸟::UpdateAirborne() { RobinKitCommon::UpdateAirborne(*this, Rigidbody()); }

void 知更鸟::ExitJumpOrFall() { RobinKitCommon::ExitJumpOrFall(*maincode.Get()); }

// --- Parry: every parry becomes the switch dodge ---

void 知更鸟::EnterParryState() {
    Play(idleAnimation);
    if (RobinStageEffects* stage = stageEffects.Get()) stage->BeatPulse();
}

void 知更鸟::ParryAttack(const Attackdata&) { StartSwitchDodge(); }

void 知更鸟::StartSwitchDodge() {
    // currentState may still read Dash after the state was forgotten, so it counts as dashing only
    // while the machine is initialised.
    RobinKitCommon::StartSwitchDodge(*this, IsSelected(), Rigidbody() != nullptr,
                                     stateInitialized && currentState == State::Dash);
}

// --- SpecialAttack: the summon and the charged attack ---

void 知更鸟::EnterSpecialAttack() {
    StopHorizontalMotion();
    // chargedAttack has to be set before the state is entered: it picks the clip here and the
    // update path later. A charged attack gets no cast invulnerability.
    if (!chargedAttack) SetSkillCastInvulnerability(true);
    Play(chargedAttack ? skillAnimation : summonAnimation);
}

void 知更鸟::UpdateSpecialAttack() {
    StopHorizontalMotion();
    if (CheckDash()) return;
    if (chargedAttack) {
        TickChargedAttack();
        return;
    }
    if (timer < summonAnimationDuration) return;
    const Controlable* body = maincode.Get();
    // Stays in the state between held summons, as TickSummoning may wait longer than the clip:
    // with a clip of 0.8 seconds and an interval of 1.2 she holds for another 0.4. Once input,
    // slot or energy is missing she returns to idle.
    const bool more = summonHeld && skillHeldLastFrame && FirstFreeBirdSlot() >= 0 && body->energy >= skillEnergyCost;
    if (!more) ReturnToIdle();
}

void 知更鸟::ExitSpecialAttack() {
    SetSkillCastInvulnerability(false);
    EndChargedCamera();
    // Cleared on every way out, a dash included, or the next summon would run as a charged attack.
    chargedAttack = false;
}

// --- checks ---

bool 知更鸟::CheckAtacking() {
    // One frame serves one press, in the order ultimate, skill, attack.
    if (CheckUlting() || CheckAbility()) return true;
    const Controlable* body = maincode.Get();
    if (!body || !body->attackable || !attackPressed) return false;
    BeginNormalAttack();
    return true;
}

bool 知更鸟::CheckAbility() {
    const Controlable* body = maincode.Get();
    if (!skillPressed || !body || !body->abilityable) return false;
    // The press counts as used even if no bird could be summoned, so no normal attack follows from
    // the same check.
    UseBirdSkill(false);
    return true;
}

bool 知更鸟::CheckJumping() { return RobinKitCommon::CheckJumping(*this); }

bool 知更鸟::CheckDash() { return RobinKitCommon::CheckDash(*this); }

void 知更鸟::OnAnimationEnd() { RobinKitCommon::OnAnimationEnd(*this, IsSelected()); }
