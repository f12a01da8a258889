// QQren: the one-in-49 attack draw, the aggressive rhythm, Move(0) and the run.
#include "game/enemies/small/qqren.h"

#include <cmath>

#include "small_enemy_fixture.h"

// Holds the one QQren under test. Param reads the animator's booleans, so the walk and run checks
// see what the body wrote there and not a private state of the enemy.
class QQrenTest : public SmallEnemyFixture {
protected:
    QQren* body = nullptr;
    void Make(float x) {
        body = Place<QQren>("QQren", x);
        // A zero-length tick lets the new body take its setup before a test overwrites its fields;
        // no game time passes.
        engine.Tick(0);
    }
    bool Param(const char* name) const { return body->gameObject()->GetComponent<sky::Animator>()->GetBool(name); }
};

// The draw is the step's first: the walk timer is kept far from running out.
TEST_F(QQrenTest, NonAggressiveAttacksExactlyOnADrawOfTwo) {
    Hero(3);
    Make(0);
    int attacks = 0;
    for (int step = 0; step < 400; ++step) {
        // Anger is renewed on each pass so that it cannot run down during the 400 steps and turn
        // the enemy peaceful.
        body->anger = 20;
        body->walkcd = 1000;
        body->iswalking = true;
        // A copy of the shared generator: drawing from it foretells the step's first draw without
        // using up a number of the real sequence. It has to be taken before Steps(1), which
        // advances the source.
        sky::RandomGenerator next = sky::Random::Source();
        const bool drawnTwo = next.NextIntInclusive(1, QQren::kAttackChance) == 2;
        Steps(1);
        ASSERT_EQ(body->attacking, drawnTwo) << "step " << step;
        if (!body->attacking) continue;
        ++attacks;
        EXPECT_FLOAT_EQ(body->toughness, QQren::kSwingToughness);
        EXPECT_FALSE(body->iswalking);
        // Cleared so that the next attack has to write kSwingToughness again for the check above
        // to hold.
        body->toughness = 0;
        body->StopAttacking();
    }
    // Guards against an empty pass: if no step drew a two, the loop would hold without checking an
    // attack. At one in 49, 400 steps give about eight.
    EXPECT_GT(attacks, 2);
}

TEST_F(QQrenTest, AggressiveAttacksAgainAfterTheRestOverTheMultiplier) {
    Hero(3);
    Make(0);
    body->AttackRateMultiplier = 1.6f;
    std::vector<int> starts;
    // The cap of 100 steps ends the loop if the attacks stop coming; the size check after it then
    // reports that.
    for (int step = 0; step < 100 && starts.size() < 3; ++step) {
        body->anger = 20;
        Steps(1);
        if (!body->attacking) continue;
        starts.push_back(step);
        body->StopAttacking();  // an attack that ends as it begins
    }
    ASSERT_EQ(starts.size(), 3u);
    // The rest is 0.55 / 1.6 = 0.34375 s, which is 17.19 steps of 0.02 s. An attack can begin only
    // on a whole step, so the count is rounded up to 18.
    const int restSteps = static_cast<int>(std::ceil(0.55f / 1.6f / kStep));
    EXPECT_EQ(starts[1] - starts[0], restSteps);
    EXPECT_EQ(starts[2] - starts[1], restSteps);
}

TEST_F(QQrenTest, MoveZeroLeavesOnlyTheKnockback) {
    Make(0);
    auto* rb = body->gameObject()->GetComponent<sky::RigidBody2D>();
    rb->SetVelocity({5, 3});
    // Force and WalkForce get different values so that the result tells them apart: x must end at
    // 1.5, the knockback alone, while y keeps its 3.
    body->Force = 1.5f;
    body->WalkForce = 4;
    body->Move(0);
    EXPECT_FLOAT_EQ(body->WalkForce, 0);
    EXPECT_FLOAT_EQ(rb->velocity().x, 1.5f);
    EXPECT_FLOAT_EQ(rb->velocity().y, 3);
    // A nonzero Move stores the walk force but leaves the velocity as it was, so x is still 1.5
    // here.
    body->Move(2);
    EXPECT_FLOAT_EQ(body->WalkForce, 2);
    EXPECT_FLOAT_EQ(rb->velocity().x, 1.5f);
}

TEST_F(QQrenTest, RunStartsBeyondFourAndAHalfAndEndsUnderOne) {
    Mainbehavier* hero = Hero(8);
    Make(0);
    body->AttackRangeMultiplier = 0;  // no attack interrupts the approach
    body->walkcd = 1000;
    body->iswalking = true;
    struct At {
        float heroX;
        bool run;
    };
    // The order of the rows matters, as running depends on the step before. At 3 the body still
    // runs when it comes from 8, but walks when it comes from 0.9, because a run starts beyond 4.5
    // and lasts until the distance falls under 1.
    for (At at : {At{8, true}, At{3, true}, At{1.2f, true}, At{0.9f, false}, At{3, false}, At{5, true}}) {
        SCOPED_TRACE(at.heroX);
        // Each step moves the body, so it is put back at 0; heroX is then the distance itself.
        body->transform()->SetPosition({0, body->transform()->position().y, 0});
        hero->transform()->SetPosition({at.heroX, 1, 0});
        body->anger = 20;
        Steps(1);
        EXPECT_EQ(Param(QQren::kRun), at.run);
        EXPECT_TRUE(Param(QQren::kWalk));
        EXPECT_NEAR(std::fabs(body->WalkForce), at.run ? 3 * body->speed : body->speed, 0.01f);
    }
}

TEST_F(QQrenTest, AtPeaceRunsHomeFromAfarAndWalksTheLastStretch) {
    Make(0);
    // Home is x = 0, where Make placed the body. At 8 it runs, at 3 it just walks, though it ran
    // the step before, and at 0.3 it stands. Unlike in a fight, the run does not carry on below
    // 4.5.
    for (float x : {8.0f, 3.0f, 0.3f}) {
        SCOPED_TRACE(x);
        body->transform()->SetPosition({x, body->transform()->position().y, 0});
        Steps(1);
        EXPECT_EQ(Param(QQren::kRun), x > 4.5f);
        EXPECT_EQ(Param(QQren::kWalk), x > 0.5f);
    }
}
