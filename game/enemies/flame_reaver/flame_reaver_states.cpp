// One handler per state, run every physics step while the body may act.
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/combat/enemy.h"
#include "game/enemies/flame_reaver/flame_reaver.h"

namespace {
// Handlers decide when a state is over and which one comes next. The owner goes from Idle to Walk
// or a strike, and from Walk to a close attack, a dash or a lone clone; attack-like states wait
// for the body to finish attacking and then return to Idle. A clone goes on to Stay instead, from
// where it returns to its owner's pool. `statetimer` measures the time in a state, while `cd` and
// `count` are shared between states and change meaning with them.
bool EqualChance() { return sky::Random::Range(0.0f, 1.0f) < 0.5f; }
}  // namespace

void 盗火行者::RunState() {
    switch (currentState) {
        case State::Idle: IdleHandler(); break;
        case State::Walk: WalkHandler(); break;
        case State::Attack:
        case State::Attack2:
        case State::Attack3:
        case State::SplitAttack:
        case State::SplitAttack2:
        case State::ULT:
        case State::ShowUp:
        case State::SplitAttack3: AttackHandler(); break;
        // These three have no handler, so something other than RunState's handlers has to move the
        // brain on.
        case State::Attack4:
        case State::Clone:
        case State::Staggered: break;
        case State::Dash: DashHandler(); break;
        case State::Charging: ChargingHandler(); break;
        case State::GetStunk: GetStunkHandler(); break;
        case State::Stay: StayHandler(); break;
        case State::ULT2: Ult2Handler(); break;
        case State::SingleCloneAttack: SingleCloneHandler(); break;
    }
}

void 盗火行者::IdleHandler() {
    Enemy* body = Body();
    // A clone takes no decisions in Idle; it waits to be sent into a state.
    if (iscopy || !body) return;
    if (attackRecoveryRemaining > 0) {
        HoldPosition();
        return;
    }
    // The count is 1 after the first frame, so four more are needed before 5 passes the test and
    // the charge begins.
    if (attackcount > 4) {
        SwitchState(State::Charging);
        return;
    }
    if (body->peace) {
        if (DistanceX() > kArriveRange) SwitchState(State::Walk);
        return;
    }
    if (body->walkable && body->Target) SwitchState(State::Walk);
    else if (body->attackable && DistanceX() <= kCloseRange) SwitchState(State::Attack2);
}

void 盗火行者::WalkHandler() {
    Enemy* body = Body();
    if (!body) return;
    if (!iscopy && attackRecoveryRemaining > 0) {
        HoldPosition();
        return;
    }
    const bool engaged = !body->peace && body->attackable;
    const float dx = DistanceX();
    // Tested before the ranged choice, so a target within 8.5 units is struck at once, without
    // waiting out the delay.
    if (engaged && dx <= kCloseRange) {
        SwitchState(EqualChance() ? State::Attack2 : State::Attack3);
        return;
    }
    if (engaged && statetimer > rangedDecisionDelay) {
        const float r = sky::Random::Range(0.0f, 1.0f);
        // At 14 units a roll of 0.3 sends the lone clone and 0.5 dashes; at 10 units it is a dash
        // whatever the roll. A clone can only dash.
        const bool single = !iscopy && Clone && dx >= singleCloneDistance && r < singleCloneChance;
        SwitchState(single ? State::SingleCloneAttack : State::Dash);
        return;
    }
    if (dx <= kArriveRange) {
        SwitchState(State::Idle);
        return;
    }
    body->WalkForce = body->speed * body->direction;
}

// The clip ends the body's attack; a clip that never does is cut after 12 s.
void 盗火行者::AttackHandler() {
    Enemy* body = Body();
    if (!body) return;
    // The charge handler ends by calling this one, so the charge is exempted here and may last
    // longer than 12 s.
    if (body->attacking && statetimer > kAttackCut && currentState != State::Charging) body->StopAttacking();
    if (body->attacking) return;
    if (!iscopy) {
        SwitchState(State::Idle);
        return;
    }
    // How long the clone lingers in Stay: 1.5 s while its owner charges, unless it made the third
    // split attack, and otherwise 0.01 s, which is next to nothing.
    count = IsOwnerCharging() && currentState != State::SplitAttack3 ? 1.5f : 0.01f;
    SwitchState(State::Idle);
    SwitchState(State::Stay);
}

void 盗火行者::DashHandler() {
    Enemy* body = Body();
    if (!body) return;
    body->WalkForce = body->direction * body->speed * kDashSpeedFactor;
    // Ends on whichever comes first, so a target that outruns the dash still gets the strike after
    // 1 s.
    if (statetimer > kDashTime || DistanceX() <= kDashRange) SwitchState(State::Attack);
}

// At half health the charge summons a split-attacking clone at the hero every
// second once it has floated for 2 s; four clones lost break it.
void 盗火行者::ChargingHandler() {
    if (halfhealth && statetimer > kChargeSummonDelay) {
        ReleaseFocus();
        following = false;
        // Repeated in each step past the 2 s; HoldFloat ignores the calls after the first.
        HoldFloat(false);
        cd -= sky::Time::FixedDeltaTime();
        // `cd` loses one step's time per physics step, so resetting it to 1 gives one clone a
        // second.
        if (cd <= 0) {
            cd = kChargeSummonEvery;
            if (盗火行者* clone = SummonClone(tp.x, tp.y)) {
                // The clone has not yet had a step of its own, so it is given the target before
                // being turned.
                clone->tp = tp;
                clone->facetodirection();
                clone->SwitchState(EqualChance() ? State::SplitAttack : State::SplitAttack2);
            }
        }
    }
    if (halfhealth && destroycount >= kClonesToBreakCharge) SwitchState(State::GetStunk);
    AttackHandler();
}

void 盗火行者::GetStunkHandler() {
    // The flag lets the rising attack start once. Until then AttackHandler is not reached, so the
    // stun cannot end early just because the body is not attacking.
    if (statetimer > kStunTime && !recoveryAttackStarted) {
        recoveryAttackStarted = true;
        Play(kAttack3Anim);
    }
    if (recoveryAttackStarted) AttackHandler();
}

void 盗火行者::StayHandler() {
    if (statetimer > count) {
        if (盗火行者* owner = Owner.Get()) {
            // Counted before the clone goes back, and only for a charging owner.
            if (owner->currentState == State::Charging) ++owner->recyclecount;
            owner->ReturnToPool(this);
        }
        PlayEffect();
    }
    IdleHandler();
}

// Clones strike from alternating sides of the hero during the first 2 s.
void 盗火行者::Ult2Handler() {
    if (statetimer <= kUltSummonTime) {
        ReleaseFocus();
        cd -= sky::Time::FixedDeltaTime();
        if (cd <= 0) {
            cd = kUltSummonEvery;
            // Here `count` is the sideways offset from the hero: with 3, one clone appears at x +
            // 3 and the next at x - 3. The sign flips even if no clone could be made.
            if (盗火行者* clone = SummonClone(tp.x + count, tp.y)) {
                clone->tp = tp;
                clone->turnaroundable = true;
                clone->facetodirection();
                clone->SwitchState(State::SplitAttack3);
            }
            count = -count;
        }
    }
    AttackHandler();
}

void 盗火行者::SingleCloneHandler() {
    HoldPosition();
    盗火行者* clone = singleAttackingClone.Get();
    Enemy* cloneBody = clone ? clone->Body() : nullptr;
    const bool timeUp = statetimer >= kSingleCloneTime;
    // A clone that went back to the pool is inactive, so its return ends the wait just as its
    // death does.
    const bool over = !clone || !clone->gameObject()->activeInHierarchy() || !cloneBody ||
                      cloneBody->health <= 0 || clone->currentState == State::Stay || timeUp;
    if (!over) return;
    // The owner takes back a clone still out after 6 s, ending its attack before it is pooled so
    // that it does not come out again in the middle of one.
    if (timeUp && clone && clone->gameObject()->activeInHierarchy()) {
        if (cloneBody) cloneBody->StopAttacking();
        ReturnToPool(clone);
    }
    SwitchState(State::Idle);
}
