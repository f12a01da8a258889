// 知更鸟's combo and charged attack: the combo window on game time, the queued
// press that starts the next step the moment one ends, each step's shots with
// their multipliers, and the charged attack's six waves, ring and camera,
// also at a low frame rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "game/robin/robin_note_laser.h"
#include "game/robin/robin_sound_wave.h"
#include "game/robin/robin_summon_effect.h"
#include "tests/game/robin/robin_kit_fixture.h"

namespace {

class RobinComboTest : public RobinKitFixture {
protected:
    // The launched copies of a projectile class, with the attack multiple each carries.
    template <class T>
    std::vector<float> Multipliers() const {
        std::vector<float> out;
        for (T* p : sky::FindObjectsOfType<T>()) out.push_back(p->damage / body->ATK());
        std::sort(out.begin(), out.end());
        return out;
    }
    template <class T>
    int Count() const {
        return static_cast<int>(sky::FindObjectsOfType<T>().size());
    }
};

TEST_F(RobinComboTest, APressWithinTheWindowContinuesTheComboAndALaterOneRestartsIt) {
    struct Case {
        float sinceEnd;
        int next, expected;
    };
    for (const Case c : {Case{0.999f, 1, 1}, Case{1.02f, 1, 0}, Case{0.5f, 2, 2}, Case{0.5f, 0, 0}}) {
        SetUp();
        // The press is read on the next frame.
        kit->lastAttackEndTime = sky::Time::GameTime() + 1.0f / 60 - c.sinceEnd;
        kit->nextAttackIndex = c.next;
        Click();
        EXPECT_EQ(kit->currentState, State::Attack) << c.sinceEnd;
        EXPECT_EQ(kit->attackIndex, c.expected) << c.sinceEnd << " next " << c.next;
    }
}

TEST_F(RobinComboTest, QueuedPressesRunTheThreeStepsBackToBackWithTheirShotsAndWrap) {
    Click();
    ASSERT_EQ(kit->attackIndex, 0);
    Seconds(0.2f);
    const std::vector<float> first = Multipliers<RobinSoundWave>();
    ASSERT_EQ(first.size(), 1u);  // left at 2/15 s, once
    EXPECT_NEAR(first[0], 1.2f, 1e-4f);
    Click();  // queued
    int frames = 0;
    while (kit->attackIndex == 0 && frames++ < 60) {
        EXPECT_EQ(kit->currentState, State::Attack) << "no idle frame between the steps";
        Frames(1);
    }
    ASSERT_EQ(kit->attackIndex, 1);
    EXPECT_FLOAT_EQ(kit->timer, 0) << "the next step began the moment the first ended";
    Seconds(0.2f);
    EXPECT_EQ(kit->tally.notes, 0);
    Seconds(0.15f);
    EXPECT_EQ(kit->tally.notes, 3);  // the first volley at 0.27 s
    Seconds(0.35f);
    EXPECT_EQ(kit->tally.notes, 6);  // the second at 0.6 s
    Click();
    while (kit->attackIndex == 1 && frames++ < 200) Frames(1);
    ASSERT_EQ(kit->attackIndex, 2);
    Seconds(0.35f);
    EXPECT_EQ(Count<RobinNoteLaser>(), 0);
    Seconds(0.1f);
    ASSERT_EQ(Count<RobinNoteLaser>(), 1);  // at 0.4 s
    EXPECT_EQ(kit->tally.notes, 9);        // and the laser's three
    for (RobinNoteLaser* laser : sky::FindObjectsOfType<RobinNoteLaser>())
        EXPECT_NEAR(laser->damage / body->ATK(), 1.8f, 1e-4f);
    Click();
    while (kit->attackIndex == 2 && frames++ < 400) Frames(1);
    EXPECT_EQ(kit->currentState, State::Attack);
    EXPECT_EQ(kit->attackIndex, 0) << "after the third step the combo wraps to the first";
    EXPECT_EQ(Count<RobinNoteLaser>(), 0);
    EXPECT_EQ(kit->tally.lasers, 1);
}

// A step finished on the bench still fires: the background finish runs it.
TEST_F(RobinComboTest, AnAttackSwitchedOutMidStepStillFiresItsShots) {
    Click();
    Click();
    Seconds(0.6f);
    ASSERT_EQ(kit->attackIndex, 1);
    manager->adjustplayer(2);
    ASSERT_NE(manager->player.Get(), hero);
    Seconds(1.2f);
    EXPECT_EQ(kit->tally.notes, 6);
    EXPECT_NE(kit->currentState, State::Attack);
    EXPECT_FALSE(kit->oncontrol);
}

class RobinChargeTest : public RobinKitFixture, public ::testing::WithParamInterface<float> {
protected:
    RobinChargeTest() : RobinKitFixture(GetParam()) {}
};

// Holding Attack from idle: the press starts step 1, the preview ring plays at
// 0.4 x 0.45 s, the charged attack at 0.45 s; six waves in pairs at 0.15, 0.5
// and 0.85 s with multipliers 1.2, 1.44 and 1.98, the end at 1.2 s.
TEST_P(RobinChargeTest, AHeldAttackChargesIntoSixWavesAndEndsOnTime) {
    const float dt = GetParam();
    Key(Action::Attack, true);
    Frames(1);
    EXPECT_EQ(kit->currentState, State::Attack);
    EXPECT_EQ(kit->attackIndex, 0);
    float held = dt;
    while (!kit->chargePreviewPlayed && held < 1) {
        Frames(1);
        held += dt;
    }
    EXPECT_NEAR(held, 0.18f, dt + 1e-4f);
    EXPECT_GE(sky::FindObjectsOfType<RobinSummonEffect>().size(), 1u);
    while (kit->currentState != State::SpecialAttack && held < 2) {
        Frames(1);
        held += dt;
    }
    ASSERT_TRUE(kit->chargedAttack);
    EXPECT_NEAR(held, 0.45f, dt + 1e-4f);
    const float began = sky::Time::GameTime();
    std::vector<std::pair<float, int>> fired;  // state time, pairs so far
    int last = 0;
    while (kit->currentState == State::SpecialAttack && kit->timer < 3) {
        Frames(1);
        if (kit->chargedWaveCount != last) fired.push_back({kit->timer, last = kit->chargedWaveCount});
    }
    EXPECT_NEAR(sky::Time::GameTime() - began, 1.2f, dt + 1e-4f);
    EXPECT_EQ(kit->tally.chargedWaves, 6);
    ASSERT_FALSE(fired.empty());
    EXPECT_EQ(fired.back().second, 3);
    EXPECT_NEAR(fired.front().first, 0.15f, dt + 1e-4f);
    std::vector<float> multipliers;
    for (RobinSoundWave* w : sky::FindObjectsOfType<RobinSoundWave>()) multipliers.push_back(w->damage / body->ATK());
    std::sort(multipliers.begin(), multipliers.end());
    // The step-1 wave the first press began, then the three pairs.
    const std::vector<float> expected{1.2f, 1.2f, 1.2f, 1.44f, 1.44f, 1.98f, 1.98f};
    ASSERT_EQ(multipliers.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(multipliers[i], expected[i], 1e-4f) << i;
    Seconds(1);  // still held: no second charge until the key is let go
    EXPECT_EQ(kit->tally.chargedWaves, 6);
    Key(Action::Attack, false);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RobinChargeTest, ::testing::Values(1.0f / 60, 1.0f / 10));

TEST_F(RobinComboTest, TheChargedCameraPullsBackAndRestores) {
    Key(Action::Attack, true);
    ASSERT_GE(FramesUntil(State::SpecialAttack), 0);
    EXPECT_EQ(kit->chargedAttackCameraPhase, 1);
    EXPECT_FLOAT_EQ(kit->chargedAttackCameraBaseSize, kCameraSize);
    Seconds(0.35f);
    EXPECT_EQ(kit->chargedAttackCameraPhase, 2);
    Seconds(0.6f);
    EXPECT_EQ(kit->chargedAttackCameraPhase, 3);
    Key(Action::Attack, false);
    ASSERT_GE(FramesUntil(State::Idle), 0);
    EXPECT_EQ(kit->chargedAttackCameraPhase, 0);
    EXPECT_FALSE(kit->chargedAttackCamera);
}

}  // namespace
