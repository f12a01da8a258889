/*
 * Tests the pool of two dodge charges shared by the team and the clock that refills it. A spend by
 * the hero on the field takes one charge, and both come back together one second after the first
 * spend. The tests step the engine to move that clock, or call Advance directly where one step is
 * enough. Pausing the game or locking the panel input stops recovery and refuses new spends.
 */
#include "game/team/shared_dodge_charges.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "team_fixture.h"

class DodgeChargesTest : public TeamFixture {
protected:
    HeroBody* hero = nullptr;
    void SetUp() override {
        TeamFixture::SetUp();
        MakeManager();
        hero = MakeHero("Hero");
    }
    // Frames of 0.1 s; eighths for sums that must come out exact.
    void Seconds(float s) { engine.StepFrames(static_cast<int>(s / 0.1f + 0.5f), 0.1f); }
    void Eighths(int n) { engine.StepFrames(n, 0.125f); }
};

TEST_F(DodgeChargesTest, BothChargesReturnOneSecondAfterTheFirstSpend) {
    EXPECT_TRUE(SharedDodgeCharges::TryConsume(hero->gameObject()));
    Seconds(0.2f);
    // The second spend does not restart the timer. If it did, the pool would refill at 1.2 s and
    // the check at 1.0 s would fail.
    EXPECT_TRUE(SharedDodgeCharges::TryConsume(hero->gameObject()));
    EXPECT_EQ(SharedDodgeCharges::Count(), 0);
    Seconds(0.3f);
    EXPECT_FALSE(SharedDodgeCharges::TryConsume(hero->gameObject()));  // at 0.5 s
    Seconds(0.4f);
    EXPECT_EQ(SharedDodgeCharges::Count(), 0);  // 0.9 s
    Seconds(0.1f);
    EXPECT_EQ(SharedDodgeCharges::Count(), 2);  // 1.0 s after the first
    ASSERT_NE(SharedDodgeCharges::Clock(), nullptr);
    EXPECT_EQ(SharedDodgeCharges::Clock()->gameObject()->name(), "队伍共用闪避次数");
}

TEST_F(DodgeChargesTest, PausedAndLockedTimeDoNotCount) {
    EXPECT_TRUE(SharedDodgeCharges::TryConsume(hero->gameObject()));
    Eighths(4);
    manager->gameStatus = true;
    // One charge is still left, so the refusal comes from the pause and not from an empty pool.
    EXPECT_FALSE(SharedDodgeCharges::TryConsume(hero->gameObject()));
    Eighths(80);
    manager->gameStatus = false;
    GameplayPanelInputLock::Acquire();
    EXPECT_FALSE(SharedDodgeCharges::TryConsume(hero->gameObject()));
    Eighths(24);
    GameplayPanelInputLock::Release();
    EXPECT_EQ(SharedDodgeCharges::Count(), 1);
    // Four eighths counted before the pause and three count now, giving 0.875 s. The 10 s paused
    // and 3 s locked add nothing, so one more eighth makes exactly 1 s.
    Eighths(3);
    EXPECT_EQ(SharedDodgeCharges::Count(), 1);
    Eighths(1);
    EXPECT_EQ(SharedDodgeCharges::Count(), 2);
}

TEST_F(DodgeChargesTest, ABenchedActorDashesFreeWithTheContinuousAttackDodge) {
    HeroBody* benched = MakeHero("Benched", false);
    EXPECT_TRUE(SharedDodgeCharges::TryConsume(benched->gameObject()));
    // The pool stays full because a benched actor does not draw on it. It gets a 0.45 s continuous
    // dodge instead.
    EXPECT_EQ(SharedDodgeCharges::Count(), 2);
    EXPECT_NEAR(benched->continuousDodgeUntil, sky::Time::GameTime() + 0.45f, 1e-4f);
    EXPECT_FALSE(SharedDodgeCharges::TryConsume(nullptr));
}

TEST_F(DodgeChargesTest, AdvanceTable) {
    struct Row {
        int count;
        float recovery, delta;
        bool paused;
        int countAfter;
    };
    // In the second row 0.5 and 0.5 add up to one second, and the count jumps from 0 to 2 without
    // stopping at 1. In the last row a step of -1 neither completes the recovery nor changes the
    // count.
    const Row rows[] = {
        {0, 0.0f, 0.99f, false, 0}, {0, 0.5f, 0.5f, false, 2}, {1, 0.0f, 1.0f, false, 2},
        {1, 0.0f, 5.0f, true, 1},   {2, 0.0f, 5.0f, false, 2}, {0, 0.9f, -1.0f, false, 0},
    };
    for (const Row& r : rows) {
        // Clears recovery time left by the row before. The first row ends at 0.99 s, which would
        // otherwise leak into the next.
        SharedDodgeCharges::ResetCharges();
        SharedDodgeCharges::SetCount(r.count);
        if (r.recovery > 0) SharedDodgeCharges::Advance(r.recovery, false);
        SharedDodgeCharges::Advance(r.delta, r.paused);
        EXPECT_EQ(SharedDodgeCharges::Count(), r.countAfter) << r.count << " " << r.delta;
    }
}

TEST_F(DodgeChargesTest, TheLaunchResetRefillsAndMakesThePersistentClock) {
    EXPECT_TRUE(SharedDodgeCharges::TryConsume(hero->gameObject()));
    // The resets must be registered before the phase is run, since the spent charge is refilled by
    // that run.
    RegisterTeamLaunchResets();
    sky::LaunchHooks::Run(sky::LaunchPhase::BeforeFirstScene);
    EXPECT_EQ(SharedDodgeCharges::Count(), 2);
    ASSERT_NE(SharedDodgeCharges::Clock(), nullptr);
    EXPECT_EQ(SharedDodgeCharges::Clock()->gameObject()->name(), SharedDodgeCharges::kClockObjectName);
    EXPECT_FALSE(GameplayPanelInputLock::IsLocked());
}
