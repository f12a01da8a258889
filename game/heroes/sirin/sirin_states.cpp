// 西琳: the state table (entries, per-frame updates, exits), the attack
// selection and the ground and air combo.
#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "game/heroes/sirin/sirin.h"
#include "game/heroes/sirin/sirin_ult_presentation_link.h"
#include "game/team/controlable.h"
#include "game/team/player_key_bindings.h"

namespace {
using State = 角色基础代码::State;
}  // namespace

// The base class handles the entry first; without a body the rest is skipped. The helpers called
// here take protection, gravity or parry settings that WhileExitState must give back, so the two
// switches have to be changed together.
void 西琳::WhileEnterState(State state) {
    角色基础代码::WhileEnterState(state);
    Controlable* body = Body();
    if (!body) return;
    switch (state) {
    case State::Idle:
        body->Running = false;
        PlayAction("Idle");
        break;
    case State::Walk: PlayAction(body->Running ? "Run" : "Walk"); break;
    case State::Attack: EnterAttack(); break;
    case State::Skill: EnterSkill(); break;
    case State::Parry:
        body->WalkForce = 0;
        body->turnaroundable = false;
        PlayAction("Parry");
        body->isInvincible = true;
        break;
    case State::Jump: PlayAction("Jump"); break;
    case State::Fall: PlayAction("Fall"); break;
    case State::Dash:
        // A neutral dash borrows the jump clip.
        PlayAction(neutralDash ? "Jump" : "Dash");
        ResetComboState();
        break;
    case State::ULT: EnterUlt(); break;
    case State::SpecialAttack: EnterCharge(); break;
    case State::CounterAttack: EnterCounter(); break;
    default: break;
    }
}

void 西琳::WhileExitState(State state) {
    // A skill waiting for an action's end is dropped with that action, so it cannot fire in a
    // later, unrelated state. UseBufferedWeaponSkill copies the mode before it changes state for
    // this reason.
    bufferedWeaponMode = -1;
    角色基础代码::WhileExitState(state);
    Controlable* body = Body();
    if (!body) return;
    switch (state) {
    case State::Attack:
        RestoreAirGravity();
        aerialAttack = false;
        attackBufferRemaining = 0;
        // The next attack starts from the first step again, as EnterAttackStep raises 0 to 1.
        comboStep = 0;
        break;
    case State::Skill:
        RestoreAirGravity();
        // The flag is still set only when the normal skill was cut short; a completed one has
        // already closed its link.
        if (normalSkillActive) CloseNormalSkillLink();
        skillEnding = false;
        body->WalkForce = 0;
        break;
    case State::Parry:
        body->turnaroundable = true;
        body->isInvincible = false;
        break;
    case State::Dash:
        // The hero goes on running only after a directional dash that ends on the ground with
        // control and a direction still held.
        body->Running = !neutralDash && body->OnGround && body->isControlable && body->HM2 != 0;
        break;
    case State::ULT:
        body->isInvincible = false;
        body->attacking = false;
        // Clearing here also covers an ultimate that was interrupted before its Finish cue.
        if (ISirinUltPresentation* p = Presentation()) p->Clear();
        break;
    case State::SpecialAttack:
        RestoreChargeParry();
        RestoreAirGravity();
        charging = chargeReleasing = false;
        body->WalkForce = 0;
        EndChargeProtection();
        break;
    case State::CounterAttack:
        RestoreAirGravity();
        dashFollowUpBuffered = false;
        body->attacking = false;
        body->canParry = counterCanParry;
        body->turnaroundable = true;
        body->isInvincible = false;
        break;
    default: break;
    }
}

void 西琳::WhileUpdate(State state) {
    const float dt = sky::Time::DeltaTime();
    timer += dt;
    perfectDodgeAttackRemaining = std::max(0.0f, perfectDodgeAttackRemaining - dt);
    Controlable* body = Body();
    // The once-per-flight limits are lifted on the ground, but not while an action still holds the
    // gravity.
    if (body && body->OnGround && !airGravityHeld) airComboUsed = airTraceOpened = false;
    // Reset before the updates because UpdateParryState may set it again in this same frame.
    m_parryStartedCounter = false;
    switch (state) {
    case State::Idle: UpdateIdle(); break;
    case State::Walk: UpdateWalkState(); break;
    case State::Attack: UpdateAttack(); break;
    case State::Skill: UpdateSkill(); break;
    case State::Parry: UpdateParryState(); break;
    case State::Jump: UpdateJump(); break;
    case State::Fall: UpdateFall(); break;
    case State::Dash: UpdateDash(); break;
    // The ultimate and the charge return early, so the held time stands still during them.
    case State::ULT: UpdateUlt(); return;
    case State::SpecialAttack: UpdateCharge(); return;
    case State::CounterAttack: UpdateCounterAttack(); break;
    default: break;
    }
    // In the frame where a parry turns into its counter, the held time is not advanced.
    if (!m_parryStartedCounter) TrackHeldAttack();
}

void 西琳::UpdateWalkState() {
    const Controlable* body = Body();
    // A body parked off the field has no ground under it but must not start to fall.
    if (body && !body->OnGround && !body->parkedOffField) {
        ChangeState(State::Fall);
        return;
    }
    UpdateWalk();
}

void 西琳::TrackHeldAttack() {
    // Letting go resets the time to 0. The cap sits half a second above the threshold: with a
    // threshold of 0.3 the count stops at 0.8.
    heldAttackTime = AttackHeld() ? std::min(heldAttackTime + sky::Time::DeltaTime(), heldAttackThreshold + 0.5f) : 0;
}

// From 0.25 s a held Attack turns the parry into its counter.
void 西琳::UpdateParryState() {
    if (timer >= 0.25f) {
        if (AttackHeld()) {
            ChangeState(State::CounterAttack);
            m_parryStartedCounter = true;
            return;
        }
        // For the first quarter of a second the parry cannot be cancelled; without any input it
        // ends at 0.8 s.
        if (CheckUlting() || CheckDash() || CheckJumping()) return;
    }
    if (timer >= 0.8f) ReturnToIdle();
}

// --- attack selection ---

bool 西琳::CanBeginCharge() const {
    // The hold must reach the threshold and the stars must cover the first charge level; the
    // ultimate and a charge already running are excluded.
    return Controllable() && starEnergy >= chargeOneCost && AttackHeld() && heldAttackTime >= heldAttackThreshold &&
           currentState != State::ULT && currentState != State::SpecialAttack;
}

bool 西琳::CheckAtacking() {
    // The order sets the priority: ultimate, skill, counter after a perfect dodge, charge, plain
    // attack. True means that the state has changed, so callers must stop their own update.
    if (CheckUlting() || CheckAbility()) return true;
    Controlable* body = Body();
    if (!body) return false;
    if (perfectDodgeAttackRemaining > 0 && AttackHeld()) {
        ChangeState(State::CounterAttack);
        return true;
    }
    if (CanBeginCharge()) {
        ChangeState(State::SpecialAttack);
        return true;
    }
    // In the air just one combo is allowed until landing; EnterAttack marks it as used.
    if (body->IsAttacking() && (body->OnGround || !airComboUsed)) {
        ChangeState(State::Attack);
        return true;
    }
    return false;
}

// --- the combo ---

void 西琳::EnterAttack() {
    Controlable* body = Body();
    aerialAttack = !body->OnGround;
    if (aerialAttack) {
        airComboUsed = true;
        // An air combo opens with step 2, except after a counter, whose step 3 is kept.
        if (lastState != State::CounterAttack) comboStep = 2;
        HoldAirGravity();
    }
    EnterAttackStep();
}

void 西琳::EnterAttackStep() {
    Controlable* body = Body();
    attackBufferRemaining = 0;
    // At least one step is assumed, so an empty percent list still gives the clamp a valid range
    // and plays Attack1.
    const int steps = std::max(1, static_cast<int>(normalAttackPercent.size()));
    comboStep = std::clamp(comboStep, 1, steps);
    PlayAction("Attack" + std::to_string(comboStep));
    // The fourth step on the ground opens the trace link; a skill press during the attack is then
    // buffered until the clip ends.
    if (comboStep == 4 && body->OnGround && body->isControlable) OpenWeaponLink(false);
    body->turnaroundable = false;
    body->attacking = true;
    body->FacetoDirection(body->HM2);
    FaceToClosestTarget();
}

void 西琳::UpdateAttack() {
    if (CheckUlting() || CheckAbility() || CheckDash() || CheckJumping()) return;
    Controlable* body = Body();
    const bool held = AttackHeld();
    attackBufferRemaining = std::max(0.0f, attackBufferRemaining - sky::Time::DeltaTime());
    // Refreshing after the countdown gives a new press the full buffer time.
    if (body->IsAttacking()) attackBufferRemaining = AttackInputBufferDuration;
    // Until the animator has reached this step's clip, its progress could belong to the previous
    // one and end the step too early.
    if (UseAnimationClips() &&
        !animator->GetCurrentAnimatorStateInfo(0).IsName("Attack" + std::to_string(comboStep)))
        return;
    // A charge may break in from the middle of the clip, unless a weapon skill is already waiting.
    if (bufferedWeaponMode < 0 && CanBeginCharge() && AnimaEnd(0.5f)) {
        ChangeState(State::SpecialAttack);
        return;
    }
    // A waiting weapon skill takes precedence over the next combo step.
    if (!AnimaEnd(1) || UseBufferedWeaponSkill()) return;
    // A held button or a recent press goes on. With five steps the ground combo runs from 5 back
    // to 1, while an air combo stops after step 4, so it plays 2, 3 and 4.
    if (body->isControlable && (held || attackBufferRemaining > 0) && (!aerialAttack || comboStep < 4)) {
        const int steps = std::max(1, static_cast<int>(normalAttackPercent.size()));
        comboStep = comboStep >= steps ? 1 : comboStep + 1;
        EnterAttackStep();
        return;
    }
    ReturnToIdle();
}
