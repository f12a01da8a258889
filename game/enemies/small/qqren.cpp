/*
 * Drives a small enemy body once per physics step: it turns toward `tp`, then either walks home or
 * closes in and may swing. `walkcd` and `iswalking` pace the approach: the body stands while the
 * countdown runs, walks once it expires, and keeps walking until a swing orders the next rest.
 * Approach runs before TryAttack, so a swing decided in this step overrides the walking force just
 * set.
 */
#include "game/enemies/small/qqren.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/enemies/small/small_enemy_moves.h"

SKY_DEFINE_METHODS(QQren, ::Enemy, SKY_METHOD_AS(QQren, Move, void (QQren::*)(float)));

void QQren::Move(float speed1) {
    WalkForce = speed1;
    if (speed1 != 0) return;
    if (sky::RigidBody2D* body = rb.Get()) body->SetVelocityX(Force);
}

void QQren::SetRun(bool run) {
    m_running = run;
    if (sky::Animator* a = SmallEnemyMoves::AnimatorOf(*this)) a->SetBool(kRun, run);
}

void QQren::PhysicsStep() {
    ::Enemy::PhysicsStep();
    if (!CanRunAI()) return;
    const float dt = sky::Time::DeltaTime();
    SmallEnemyMoves::Face(*this, turnaroundable, tp.x, SmallEnemyMoves::kQQren);
    // The cooldown runs only while the body may attack, so time spent inside a swing does not
    // shorten the wait.
    if (attackable) attackDecisionCooldown = std::max(0.0f, attackDecisionCooldown - dt);
    const float dx = std::fabs(tp.x - transform()->position().x);
    if (peace) {
        WalkHome(dx);
        return;
    }
    if (!Target || !walkable) return;
    Approach(dx, dt);
    TryAttack(dx);
}

void QQren::WalkHome(float dx) {
    sky::Animator* a = SmallEnemyMoves::AnimatorOf(*this);
    if (a) a->SetBool(kWalk, dx > kHomeStop);
    SetRun(dx > kRunBeyond);
    if (dx > kRunBeyond) {
        SmallEnemyMoves::Walk(*this, kRunFactor * speed);
    } else if (dx > kHomeStop) {
        SmallEnemyMoves::Walk(*this, speed);
    }
}

void QQren::Approach(float dx, float dt) {
    if (HasAggressiveCombat()) {
        iswalking = true;
        walkcd = 0;
    } else if (walkcd >= 0) {
        walkcd -= dt;
        if (walkcd < 0) {
            // The new draw is not negative, so the countdown goes on during the walk; running out
            // again just sets `iswalking` once more.
            walkcd = sky::Random::Range(0.0f, kLongestRest);
            iswalking = true;
        }
    }
    sky::Animator* a = SmallEnemyMoves::AnimatorOf(*this);
    if (!iswalking) {
        if (a) a->SetBool(kWalk, false);
        SetRun(false);
        return;
    }
    if (a) a->SetBool(kWalk, true);
    if (dx <= kStandStill) return;
    // Two thresholds keep the gait from flickering: at a distance of 3 a running body goes on
    // running and a walking one goes on walking.
    if (dx > kRunBeyond) {
        SetRun(true);
    } else if (m_running && dx < kRunStop) {
        SetRun(false);
    }
    SmallEnemyMoves::Walk(*this, m_running ? kRunFactor * speed : speed);
}

void QQren::TryAttack(float dx) {
    if (!attackable || !(dx < kReach * AttackRangeMultiplier)) return;
    const bool decide = HasAggressiveCombat() ? attackDecisionCooldown <= 0
                                              : sky::Random::RangeInclusive(1, kAttackChance) == 2;
    if (!decide) return;
    // Multipliers below 1 count as 1: a multiplier of 2 gives 0.275 seconds, one of 0.5 still
    // gives 0.55.
    attackDecisionCooldown = kDecisionRest / std::max(AttackRateMultiplier, 1.0f);
    walkcd = sky::Random::Range(0.0f, kLongestRest);
    iswalking = false;
    toughness += kSwingToughness;
    Move(0);
    if (sky::Animator* a = SmallEnemyMoves::AnimatorOf(*this)) {
        a->SetInteger(kAttackCount, sky::Random::RangeInclusive(1, 2));
        a->SetTrigger(kAttack);
        a->SetBool(kWalk, false);
    }
    SmallEnemyMoves::StartAttack(*this, "");
}
