// The melee brain: its variants in turn or at random, its reach, the walk
// home at peace, the stop behind an open panel and the Move clip event.
#include "game/enemies/small/melee_ai.h"

#include <cmath>
#include <set>
#include <vector>

#include "small_enemy_fixture.h"

class MeleeAITest : public SmallEnemyFixture {
protected:
    Enemy* body = nullptr;
    Melee_AI* brain = nullptr;

    // Sets the variant options before the first tick, so the brain starts with them.
    void Make(float x, int maxNum = 3, bool randomly = false) {
        body = Place("Grunt", x);
        brain = body->gameObject()->AddComponent<Melee_AI>();
        brain->AttackMaxNum = maxNum;
        brain->isAttackRandomly = randomly;
        engine.Tick(0);
    }
    int Attack() const { return body->gameObject()->GetComponent<sky::Animator>()->GetInteger("attackcount"); }
    bool Walk() const { return body->gameObject()->GetComponent<sky::Animator>()->GetBool("walk"); }
    // The variants of the next n attacks; each attack is ended at once.
    std::vector<int> Variants(int n) {
        std::vector<int> seen;
        // Allows 50 steps for each attack wanted. If attacks fail to come, the list is shorter
        // than n and the caller's comparison fails.
        for (int step = 0; step < 50 * n && static_cast<int>(seen.size()) < n; ++step) {
            body->anger = 20;
            Steps(1);
            if (!body->attacking) continue;
            seen.push_back(Attack());
            body->StopAttacking();
        }
        return seen;
    }
};

TEST_F(MeleeAITest, VariantsComeInTurnAndStartAgainAfterTheLast) {
    Hero(1.5f);
    Make(0);
    EXPECT_EQ(Variants(4), (std::vector<int>{1, 2, 3, 1}));
    EXPECT_FALSE(brain->turnaroundable);
}

TEST_F(MeleeAITest, RandomVariantsCoverEveryOne) {
    Hero(1.5f);
    Make(0, 3, true);
    // If the three variants are equally likely, the chance that 60 draws miss one is below one in
    // a billion.
    std::vector<int> seen = Variants(60);
    ASSERT_EQ(seen.size(), 60u);
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()), (std::set<int>{1, 2, 3}));
}

namespace {
// One distance just inside or just outside the reach, and whether an attack must follow.
struct ReachCase {
    float range, multiplier, distance;
    bool attacks;
};
}  // namespace

TEST_F(MeleeAITest, ReachIsRangePlusTwoAndAHalfTimesTheMultiplier) {
    // The multiplier applies to the sum: (0 + 2.5) * 1 = 2.5 lies between 2.4 and 2.6, and (1 +
    // 2.5) * 2 = 7 between 6.9 and 7.1.
    for (ReachCase c : {ReachCase{0, 1, 2.4f, true}, ReachCase{0, 1, 2.6f, false}, ReachCase{1, 2, 6.9f, true},
                        ReachCase{1, 2, 7.1f, false}}) {
        SCOPED_TRACE(c.distance);
        Mainbehavier* hero = Hero(c.distance);
        Make(0);
        // Nearly no speed, so the body cannot walk into reach during the step.
        body->speed = 0.001f;
        brain->range = c.range;
        body->AttackRangeMultiplier = c.multiplier;
        body->anger = 20;
        Steps(1);
        EXPECT_EQ(body->attacking, c.attacks);
        sky::Destroy(hero->gameObject());
        sky::Destroy(body->gameObject());
        engine.Tick(0);
    }
}

TEST_F(MeleeAITest, AtPeaceItWalksHomeAndStopsWithinTwoUnits) {
    Make(0);
    // Moved only after the first tick, so home is still at 0 and the way back leads left, with a
    // negative force.
    body->transform()->SetPosition({6, 1, 0});
    Steps(2);
    EXPECT_TRUE(Walk());
    EXPECT_LT(body->WalkForce, 0);
    Steps(300);
    EXPECT_FALSE(Walk());
    EXPECT_LE(std::fabs(body->transform()->position().x), 2.5f);
    // It stops near home, not on it; the upper bound of 2.5 leaves room for a short slide.
    EXPECT_GT(std::fabs(body->transform()->position().x), 1.0f);
}

TEST_F(MeleeAITest, BehindAnOpenPanelTheWalkingForceIsZero) {
    Hero(8);
    Make(0);
    body->anger = 20;
    Steps(2);
    // Proves that it was walking, so the later zero comes from the panel. Checked before the lock
    // is taken, because a failed assertion leaves the test and would keep the lock held for the
    // tests after it.
    ASSERT_NE(body->WalkForce, 0);
    GameplayPanelInputLock::Acquire();
    Steps(1);
    EXPECT_EQ(body->WalkForce, 0);
    GameplayPanelInputLock::Release();
}

// The brain's Move sets the force itself, the body's multiplies by facing:
// with 0 both say stop.
TEST_F(MeleeAITest, MoveEventReachesBodyAndBrain) {
    Make(0);
    body->direction = -1;
    // Both handlers answer, hence 2. Facing left, the body's alone would leave 3 * -1 = -3.
    EXPECT_EQ(body->gameObject()->SendMessage("Move", sky::CallArg::Float(3)), 2);
    EXPECT_FLOAT_EQ(body->WalkForce, 3);  // the brain's, called after the body's
    body->gameObject()->SendMessage("Move", sky::CallArg::Float(0));
    EXPECT_FLOAT_EQ(body->WalkForce, 0);
}
