/*
 * Walks a melee fighter to its goal and starts its attacks, one physics step at a time.
 * `PhysicsStep` copies the goal and the turning permission from the `Enemy` body, and
 * `FaceTarget`, `Chase` and `TryAttack` then work on those copies, so the copying must come first.
 * `attackcount` holds the variant of the coming attack; `TryAttack` hands it to the animator and
 * `NextVariant` moves it on.
 */
#include "game/enemies/small/melee_ai.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/combat/enemy.h"
#include "game/enemies/small/small_enemy_moves.h"

SKY_DEFINE_METHODS(Melee_AI, sky::Behaviour, SKY_METHOD(Melee_AI, Move));

void Melee_AI::FirstFrameStep() {
    maincode = gameObject()->GetComponent<Enemy>();
    attackcount = 1;
    // Starts without a foe, dropping any target set beforehand.
    if (Enemy* body = maincode.Get()) body->Target = nullptr;
}

void Melee_AI::RemapRefs(sky::RefRemap& remap) { remap(maincode); }

void Melee_AI::Move(float speed) {
    if (Enemy* body = maincode.Get()) body->WalkForce = speed;
}

void Melee_AI::FaceTarget(Enemy& body) {
    int facing = SmallEnemyMoves::Face(body, turnaroundable, tp.x, SmallEnemyMoves::MeleeAI(isflip));
    // A result of 0 means no new facing, so the old direction is kept.
    if (facing != 0) direction = facing;
}

void Melee_AI::PhysicsStep() {
    Enemy* body = maincode.Get();
    if (!body) return;
    if (!body->CanRunAI()) {
        // Clears the last walking force, so the body does not slide on while it may not act.
        body->WalkForce = 0;
        return;
    }
    const sky::Vec3 here = transform()->position();
    if (!body->Target) {
        // Applied again on each step without a target, so the factor compounds.
        body->anger *= kCalmFactor;
        // Engaged without a foe it stands where it is; at peace it keeps its
        // home as the goal, or the walk home could never start.
        if (!body->peace) body->tp = {here.x, here.y};
    }
    turnaroundable = body->turnaroundable;
    tp = body->tp;
    // Measured after the goal may have been moved to the body's own place; an engaged fighter
    // without a foe then gets 0.
    const float dx = std::fabs(tp.x - here.x);
    auto* anim = SmallEnemyMoves::AnimatorOf(*body);
    if (body->peace) {
        const bool far = dx > kWalkStop;
        if (anim) anim->SetBool(kWalk, far);
        if (far) SmallEnemyMoves::Walk(*body, body->speed);
        FaceTarget(*body);
        return;
    }
    FaceTarget(*body);
    Chase(*body, dx);
    // Must follow `Chase`, since starting an attack clears the walk flag that `Chase` sets.
    TryAttack(*body, dx);
}

void Melee_AI::Chase(Enemy& body, float dx) {
    auto* anim = SmallEnemyMoves::AnimatorOf(body);
    const bool chasing = body.walkable && body.Target;
    if (anim) anim->SetBool(kWalk, chasing);
    if (chasing && dx > kWalkStop) SmallEnemyMoves::Walk(body, body.speed);
}

void Melee_AI::TryAttack(Enemy& body, float dx) {
    if (!body.Target || !body.attackable) return;
    // The multiplier stretches the whole reach: a sum of 3 at 1.5 gives 4.5.
    if (!(dx < (range + kBaseReach) * body.AttackRangeMultiplier)) return;
    if (auto* anim = SmallEnemyMoves::AnimatorOf(body)) {
        // The variant is set before the trigger, so both are in place when the animator next
        // evaluates its transitions.
        anim->SetInteger(kAttackCount, attackcount);
        anim->SetTrigger(kAttack);
        anim->SetBool(kWalk, false);
    }
    SmallEnemyMoves::StartAttack(body, "");
    turnaroundable = false;
    // Advanced after use, so the first attack is variant 1.
    NextVariant();
}

void Melee_AI::NextVariant() {
    if (isAttackRandomly) {
        attackcount = sky::Random::RangeInclusive(1, AttackMaxNum);
        return;
    }
    // With a maximum of 3 the order is 1, 2, 3, 1; with a maximum of 1 or less it stays at 1.
    attackcount = attackcount + 1 > AttackMaxNum ? 1 : attackcount + 1;
}
