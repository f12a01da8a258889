// The facing table: whose turn permission counts, what an equal x does, how
// the mirrored scale is written, and the body's facing direction.
#include "game/enemies/small/small_enemy_moves.h"

#include "small_enemy_fixture.h"

namespace {
// One row: the rule, the starting scale and the target's offset go in; the x scale, the direction
// and the answer must come out. An answer of 0 means that no turn was allowed.
struct FacingCase {
    const char* name;
    FacingRule rule;
    bool turnAllowed;
    sky::Vec3 scale;
    float targetDx;  // target x minus the body's x
    float scaleX, direction;
    int answer;
};
}  // namespace

class FacingTest : public SmallEnemyFixture {};

TEST_F(FacingTest, EveryRowOfTheTable) {
    // The flag stands for art drawn facing the other way. It reverses the sign of the x scale but
    // not the direction: a target to the right gives scale 1 unflipped and -1 flipped, with
    // direction 1 both times.
    const FacingRule melee = SmallEnemyMoves::MeleeAI(false), meleeFlip = SmallEnemyMoves::MeleeAI(true);
    const FacingRule mage = SmallEnemyMoves::AbyssMage(false), mageFlip = SmallEnemyMoves::AbyssMage(true);
    // The size of the new scale comes from y for QQren and the mage, so {1, 2, 1} becomes 2 or -2.
    // For the slime it comes from x without its sign: -3 turned right becomes 3. At an equal x
    // most rules turn left, but the melee rule keeps the facing that the scale already shows.
    const FacingCase cases[] = {
        {"QQren right, size from y", SmallEnemyMoves::kQQren, true, {1, 2, 1}, 3, 2, 1, 1},
        {"QQren left", SmallEnemyMoves::kQQren, true, {1, 2, 1}, -3, -2, -1, -1},
        {"QQren equal faces left", SmallEnemyMoves::kQQren, true, {1, 2, 1}, 0, -2, -1, -1},
        {"Slime right, size from x", SmallEnemyMoves::kSlime, true, {-3, 2, 1}, 1, 3, 1, 1},
        {"Slime equal faces left", SmallEnemyMoves::kSlime, true, {3, 2, 1}, 0, -3, -1, -1},
        {"Skitterling left", SmallEnemyMoves::kSkitterling, true, {2, 1, 1}, -1, -2, -1, -1},
        {"turning not allowed", SmallEnemyMoves::kQQren, false, {1, 2, 1}, -3, 1, 1, 0},
        {"melee right", melee, true, {-1, 1, 1}, 2, 1, 1, 1},
        {"melee equal keeps left", melee, true, {-1, 1, 1}, 0, -1, -1, -1},
        {"melee equal, scale 0 counts as right", melee, true, {0, 1, 1}, 0, 1, 1, 1},
        {"melee flipped right", meleeFlip, true, {1, 1, 1}, 2, -1, 1, 1},
        {"melee flipped equal keeps the shown facing", meleeFlip, true, {1, 1, 1}, 0, 1, -1, -1},
        {"mage left", mage, true, {1, 2, 1}, -4, -2, -1, -1},
        {"mage flipped equal faces left", mageFlip, true, {1, 2, 1}, 0, 2, -1, -1},
        {"mage flipped right", mageFlip, true, {1, 2, 1}, 4, -2, 1, 1},
    };
    for (const FacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh body stands at 5 and not at 0, so a rule that used the target's x without
        // subtracting the body's would give wrong answers. Face is called directly, so no tick is
        // needed.
        Enemy* body = Place("Body", 5);
        body->transform()->SetLocalScale(c.scale);
        // A known start value: the row without turn permission must leave it at 1, along with the
        // scale.
        body->direction = 1;
        EXPECT_EQ(SmallEnemyMoves::Face(*body, c.turnAllowed, 5 + c.targetDx, c.rule), c.answer);
        EXPECT_FLOAT_EQ(body->transform()->localScale().x, c.scaleX);
        EXPECT_FLOAT_EQ(body->direction, c.direction);
    }
}

// A flipped melee enemy standing on its goal must not turn back and forth.
TEST_F(FacingTest, FlippedArtAtAnEqualXHoldsStill) {
    Enemy* body = Place("Body", 0);
    // For flipped art a positive x scale shows the body facing left, hence the expected direction
    // of -1.
    body->transform()->SetLocalScale({1, 1, 1});
    for (int i = 0; i < 4; ++i) SmallEnemyMoves::Face(*body, true, 0, SmallEnemyMoves::MeleeAI(true));
    EXPECT_FLOAT_EQ(body->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(body->direction, -1);
}
