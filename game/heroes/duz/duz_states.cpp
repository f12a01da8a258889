// duz: the state table (entries, updates, exits), the combo steps, the dash
// into the sword-case run and the input checks.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/heroes/duz/duz.h"
#include "game/team/controlable.h"

// Maps the hero's states to clips, gravity and flags, and adds his own rules to the base class's
// state handling. WhileEnterState, WhileUpdate and WhileExitState each switch on the state and
// pass the rest to the base, while the Check methods turn input into state changes. attackIndex
// ties them together: it names the attack that EnterAttack plays next, and parrying, air attacks,
// landing and each combo step rewrite it. What an entry changes, such as speed, invincibility or
// the sword-case flag, is undone by the matching exit, so the pairs have to be changed together.
void duz::PlayState(const char* state, bool fromStart) {
    sky::Animator* anim = animator.Get();
    if (!anim) return;
    // A forced start rewinds the clip even if it is already playing, which repeated swings need;
    // otherwise a running clip is left alone so that it does not stutter.
    if (fromStart)
        anim->Play(state, 0, 0);
    else if (!InState(state))
        anim->Play(state, 0);
}

bool duz::InState(const char* state) const {
    const sky::Animator* anim = animator.Get();
    return anim && anim->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// Without an animator the clip counts as finished, so code waiting for its end does not wait for
// good.
float duz::NormalizedTime() const {
    const sky::Animator* anim = animator.Get();
    return anim ? anim->GetCurrentAnimatorStateInfo(0).normalizedTime : 1.0f;
}

void duz::SetGravity(float scale) {
    if (auto* rb = gameObject()->GetComponent<sky::RigidBody2D>()) rb->SetGravityScale(scale);
}

void duz::StopBody() {
    Controlable* body = Body();
    if (!body) return;
    body->WalkForce = 0;
    if (sky::RigidBody2D* rb = body->rb.Get()) rb->SetVelocity({0, 0});
}

// Air mode decides what normal means here: a hero who is held up by his combo stays weightless
// until isInAirMode is cleared.
void duz::ResetGravity() { SetGravity(isInAirMode ? 0.0f : 角色基础代码::kGravityScale); }

// --- entries ---

void duz::WhileEnterState(State state) {
    if (state == State::Dash) {  // the kit's own dash replaces the base's entry
        EnterDashRun();
        return;
    }
    switch (state) {
    case State::Idle: EnterIdle(); break;
    case State::Walk: EnterWalk(); break;
    case State::Attack: EnterAttack(); break;
    case State::Skill: EnterSkill(); break;
    case State::Parry: PlayState(kParry, true); break;
    case State::Jump:
        if (Controlable* body = Body()) body->turnaroundable = true;
        PlayState(kJump, false);
        break;
    case State::Fall: PlayState(isTransformed ? kTransformedFall : kJump, false); break;
    // Moves straight on to Attack. CheckAtacking has put kDropIndex into attackIndex beforehand,
    // so the attack played is the drop.
    case State::JumpAttack: ChangeState(State::Attack); break;
    case State::Transform: EnterTransform(); break;
    case State::EndTransform: EnterEndTransform(); break;
    case State::ULT: EnterUlt(); break;
    default: break;
    }
    // The entry above may have moved on (JumpAttack, Idle in the air); the
    // base's actions belong to the state that stands.
    if (currentState == state) 角色基础代码::WhileEnterState(state);
}

// Idle in the air becomes Fall. A body parked off the field counts as grounded, and a missing body
// just plays the idle clip.
void duz::EnterIdle() {
    Controlable* body = Body();
    const bool grounded = body && (body->OnGround || body->parkedOffField);
    // Once landed, a left-over drop index would make the next ground attack a drop, so the combo
    // goes back to its first step.
    if (!isTransformed && grounded && attackIndex == kDropIndex) attackIndex = 0;
    if (grounded || !body)
        PlayState(kIdle, false);
    else
        ChangeState(State::Fall);
}

void duz::EnterWalk() {
    Controlable* body = Body();
    if (onCase) {
        PlayState(kCaseRun, false);
        // Doubles the speed for the sword-case run; WhileExitState halves it again while onCase is
        // still set, so 4 becomes 8 and then 4.
        if (body) body->speed *= 2;
    } else {
        PlayState(kWalk, false);
    }
}

void duz::EnterAttack() {
    StopBody();
    // The counter comes before the transformed and combo branches, so it works in either form and
    // gives no combo energy. attackIndex is left as it is because the approach routine stops as
    // soon as it changes.
    if (attackIndex == kParryCounterIndex) {
        SetGravity(0);
        PlayState(kParryCounter, true);
        // With air mode off, the next ResetGravity gives the hero his weight back after the
        // weightless counter.
        isInAirMode = false;
        if (Controlable* body = Body()) body->isInvincible = true;
        ++tally.parryCounters;
        StartParryCounterApproach();
        return;
    }
    if (isTransformed) {  // the Mingxin moves: no skill or transform energy
        EnterMingxinAttack();
        return;
    }
    // An index outside the table starts the combo again at step 0 and keeps the lookup below in
    // range.
    if (attackIndex < 0 || attackIndex >= static_cast<int>(normal.size())) attackIndex = 0;
    ChangeEnergy(kComboSkillEnergy);
    changeTransformEnergy(kComboTransformEnergy);
    PlayAttackData(normal[static_cast<size_t>(attackIndex)]);
}

void duz::PlayAttackData(const AttackData& attack) {
    PlayState(attack.Animation.c_str(), true);
    SetGravity(attack.Gravity);
    Controlable* body = Body();
    if (attack.StickTarget && body) body->SticktoClosestTarget(3);
    if (attack.Invincible && body) body->isInvincible = true;
    if (attack.EnterAir) isInAirMode = true;
    if (attack.ExitAir) isInAirMode = false;
    // From here attackIndex names the following step, not the one playing. The test for 3 in
    // WhileExitState therefore matches the swing whose NextAttack is 3.
    attackIndex = attack.NextAttack;
}

void duz::EnterSkill() {
    StopBody();
    if (isTransformed) {
        // A routine left from an earlier skill would go on changing clips and states beside the
        // new one, so it is stopped first.
        if (mingxinSkillCoroutine.IsSet()) StopRoutine(mingxinSkillCoroutine);
        mingxinSkillCoroutine = StartRoutine(MingxinSkillInputRoutine());
        return;
    }
    if (skillCoroutine.IsSet()) StopRoutine(skillCoroutine);
    skillCoroutine = StartRoutine(SkillRoutine());
}

// The dash: the body darts off invincible with every ability off but the
// jump, and the next walk becomes the sword-case run.
void duz::EnterDashRun() {
    Controlable* body = Body();
    if (!body) return;
    BeginDashMovement();
    PlayState(neutralDash ? kJump : kDash, false);
    CheckDashWork();
    dashtimer = 0;
    SetGravity(0);
    body->isInvincible = true;
    // Must come before jumpable is set, or the jump would be switched off with the rest.
    body->DisableEverything();
    body->jumpable = true;  // a jump may still end the dash early
    body->Dashing = true;
    // Outlives the dash: EnterWalk reads it and leaving Walk clears it.
    onCase = true;
}

// --- updates ---

void duz::WhileUpdate(State state) {
    switch (state) {
    case State::Attack: UpdateAttackState(); break;
    case State::Skill: UpdateSkillState(); break;
    case State::Transform: UpdateTransform(); break;
    case State::EndTransform: UpdateEndTransform(); break;
    case State::ULT: UpdateUlt(); break;
    default: 角色基础代码::WhileUpdate(state); break;
    }
}

void duz::UpdateAttackState() {
    timer += sky::Time::DeltaTime();
    if (AnimaEnd(1) && TryConsumeTransformHold()) return;
    // Runs before the ability check, because an ability may leave Attack, and ExitAttack then
    // drops the pending strike data.
    TryTriggerFenShui3Damage();
    if (CheckAbility()) return;
    UpdateAttack();
}

void duz::UpdateSkillState() {
    timer += sky::Time::DeltaTime();
    if (AnimaEnd(1) && TryConsumeTransformHold()) return;
    SkillBehavior();
}

// --- exits ---

void duz::WhileExitState(State state) {
    角色基础代码::WhileExitState(state);
    if (attackIndex == 3) ResetGravity();  // the third swing keeps its height only while it plays
    switch (state) {
    case State::Walk:
        if (onCase) {
            if (Controlable* body = Body()) body->speed /= 2;
            onCase = false;
        }
        break;
    case State::Attack: ExitAttack(); break;
    case State::Skill: ExitSkill(); break;
    // Leaving the parry arms the counter: the next EnterAttack sees this index and plays it.
    case State::Parry: attackIndex = kParryCounterIndex; break;
    case State::Jump: ExitTransformedJump(); break;
    case State::EndTransform: ExitEndTransform(); break;
    case State::ULT: ExitUlt(); break;
    default: break;
    }
}

void duz::ExitAttack() {
    if (parryCounterMoveCoroutine.IsSet()) StopRoutine(parryCounterMoveCoroutine);
    parryCounterMoveCoroutine = {};
    DestroyFenShui3Effect();
    currentMingxinMove = MingxinMove::None;
    // Costs and on-hit rewards that the move has not yet settled are dropped, so they cannot carry
    // over to the next attack.
    pendingSwordMomentumCost = 0;
    pendingGuanzhiOnHit = enhancedMieActive = fenShui3DamageTriggered = jiLiftUpRequested = false;
    if (Controlable* body = Body()) body->isInvincible = false;
    // Only a finished counter resets the combo. After a normal swing the index already holds the
    // next step and is kept.
    if (attackIndex == kParryCounterIndex) attackIndex = 0;
}

void duz::ExitSkill() {
    if (currentMingxinMove == MingxinMove::FeiGuang)
        if (sky::Animator* anim = animator.Get()) anim->speed = 1;
    ResetAlternativeSkillTracking();
    ResetNormalSkillDodgeTracking();
    ExitTransformedSkill();
}

// --- checks ---

bool duz::CheckAtacking() {
    Controlable* body = Body();
    if (!body) return false;
    // Order matters: the ultimate outranks all else, then a pending transform hold withholds the
    // attack, then the transformed moves get their turn. Only input none of them takes reaches the
    // air drop and the base.
    if (body->IsULT()) return CheckUlting();
    if (transformHoldPending && !isTransformed && !body->IsAbility()) return false;  // the release attacks
    if (isTransformed) {
        bool handled = false;
        const bool changed = MingxinCheckAtacking(handled);
        // The returned value counts only when handled is true; otherwise the normal checks go on.
        if (handled) return changed;
    }
    if (!isTransformed && !body->OnGround && body->IsAttacking()) {
        attackIndex = kDropIndex;
        ChangeState(State::JumpAttack);
        return true;
    }
    return 角色基础代码::CheckAtacking();
}

bool duz::CheckAbility() {
    Controlable* body = Body();
    if (body && body->IsULT()) return CheckUlting();
    if (isTransformed) {
        bool handled = false;
        const bool changed = MingxinCheckAbility(handled);
        if (handled) return changed;
    }
    return 角色基础代码::CheckAbility();
}

// During Skill the base check is not even called, so a jump cannot break off the skill.
bool duz::CheckJumping() { return currentState != State::Skill && 角色基础代码::CheckJumping(); }
