#pragma once
// What every small enemy does the same way: turning to a point by its row of
// the facing table, walking, and starting an attack.
#include <string_view>

namespace sky {
class Animator;
}
class Mainbehavier;

// One row of the facing table.
struct FacingRule {
    // At an equal x: keep the facing the scale shows (else face left).
    bool keepOnEqualX = false;
    // The new scale x takes its size from the scale y (else from the scale x).
    bool sizeFromScaleY = false;
    // The art faces left, so the mirrored scale is negated.
    bool isflip = false;
};

struct SmallEnemyMoves {
    // The rows of the brains whose art is drawn facing right.
    static constexpr FacingRule kQQren{false, true, false};
    static constexpr FacingRule kSlime{false, false, false};
    static constexpr FacingRule kSkitterling{false, false, false};
    static FacingRule MeleeAI(bool isflip) { return {true, true, isflip}; }
    static FacingRule AbyssMage(bool isflip) { return {false, true, isflip}; }

    // Only while turning is allowed: faces right when targetX lies to the right,
    // else left (or keeps its facing at an equal x, by the rule), mirrors the
    // scale and writes the body's direction. Answers the facing now shown
    // (+1 or -1), or 0 when turning was not allowed.
    static int Face(Mainbehavier& body, bool turnAllowed, float targetX, FacingRule rule);
    // The facing the object's scale shows: 0 counts as right.
    static int ShownFacing(const Mainbehavier& body, FacingRule rule);
    // Walking force = speed x facing; the body eases it away when nobody sets it again.
    static void Walk(Mainbehavier& body, float speed);
    // The body may neither walk, attack nor turn and is attacking; then the
    // trigger (none when empty) starts the attack clip.
    static void StartAttack(Mainbehavier& body, std::string_view trigger);
    // The body's animator, or the one on its object before the body took it.
    static sky::Animator* AnimatorOf(Mainbehavier& body);
};
