/*
 * Holds the shared turning, walking and attack-start steps, which act directly on the body passed
 * in. Face writes `direction` and Walk multiplies by it, so a caller turns first and walks after.
 */
#include "game/enemies/small/small_enemy_moves.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/combat/mainbehavier.h"

int SmallEnemyMoves::ShownFacing(const Mainbehavier& body, FacingRule rule) {
    const float sx = body.transform()->localScale().x;
    int facing = sx < 0 ? -1 : 1;
    // Art drawn facing left shows its facing through a negated scale.
    return rule.isflip ? -facing : facing;
}

int SmallEnemyMoves::Face(Mainbehavier& body, bool turnAllowed, float targetX, FacingRule rule) {
    if (!turnAllowed) return 0;
    const float x = body.transform()->position().x;
    int facing = targetX > x ? 1 : -1;
    if (targetX == x && rule.keepOnEqualX) facing = ShownFacing(body, rule);
    sky::Vec3 s = body.transform()->localScale();
    // Taking the absolute value drops the old mirroring before the new one goes on. For
    // left-facing art sized from y, a scale of (-2, 1) and a target to the right give x = -1,
    // which ShownFacing reads back as right.
    const float size = std::fabs(rule.sizeFromScaleY ? s.y : s.x);
    s.x = size * static_cast<float>(facing) * (rule.isflip ? -1.0f : 1.0f);
    body.transform()->SetLocalScale(s);
    body.direction = static_cast<float>(facing);
    return facing;
}

void SmallEnemyMoves::Walk(Mainbehavier& body, float speed) { body.WalkForce = speed * body.direction; }

sky::Animator* SmallEnemyMoves::AnimatorOf(Mainbehavier& body) {
    if (sky::Animator* a = body.anim.Get()) return a;
    return body.gameObject()->GetComponent<sky::Animator>();
}

void SmallEnemyMoves::StartAttack(Mainbehavier& body, std::string_view trigger) {
    // Nothing here restores these flags, so whatever ends the attack has to.
    body.walkable = body.attackable = false;
    body.attacking = true;
    body.turnaroundable = false;
    if (trigger.empty()) return;
    if (sky::Animator* a = AnimatorOf(body)) a->SetTrigger(trigger);
}
