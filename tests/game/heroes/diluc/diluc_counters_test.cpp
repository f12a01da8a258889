// The pyro swordsman's counters: the perfect dodge into the dodge counter (at
// once or within its window), the parry in and out of the held slash, and
// each counter's invincibility.
#include <gtest/gtest.h>

#include "game/render/fx.h"
#include "game/team/parry_property.h"
#include "game/team/shared_dodge_charges.h"
#include "tests/game/heroes/diluc/diluc_fixture.h"

namespace {

// Puts one foe at x = 3 and offers the two ways into a counter: OpenWindow followed by Dash for
// the dodge, HoldTheSlash for a parry inside the held attack.
class DilucCounters : public DilucFixture {
protected:
    Mainbehavier* foe = nullptr;
    void SetUp() override {
        DilucFixture::SetUp();
        foe = Foe(3);
    }
    void TearDown() override {
        // Parry windows are static and would otherwise reach into the next test. They are cleared
        // before the base class takes the scene down.
        ParryProperty::ClearParryProperty();
        DilucFixture::TearDown();
    }
    // The foe's strike opens a parry window: a dash now is a perfect dodge.
    void OpenWindow() {
        const sky::Vec3 at = foe->transform()->position();
        // The window spans from one unit left of the foe to the foe itself, the side on which the
        // hero stands.
        ParryProperty::CreateParryProperty({at.x - 1, at.y}, {at.x, at.y}, 1, foe->transform(), 1);
    }
    void Dash() {
        // Charges are shared and static, so they are refilled first; otherwise an earlier dash
        // could leave none for this one. The direction key is held across the press and released
        // afterwards.
        SharedDodgeCharges::SetCount(SharedDodgeCharges::Capacity);
        Key(Action::MoveRight, true);
        Press(Action::Dash);
        Key(Action::MoveRight, false);
    }
    void HoldTheSlash() {
        SetEnergy(80);
        // The key is still down when this returns, as letting go would end the slash; the caller
        // has to release it.
        Key(Action::Attack, true);
        // A fatal check in a helper leaves just the helper, which is why the caller wraps it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_GE(FramesUntil(State::SpecialAttack, 60), 0);
    }
};

TEST_F(DilucCounters, APerfectDodgeWithAttackPressedLeapsStraightIntoTheDodgeCounter) {
    OpenWindow();
    Dash();
    ASSERT_EQ(kit->currentState, State::Dash);
    EXPECT_TRUE(kit->dodgeCounterPending);
    // Pressed while the dash still runs: the press is stored in dodgeAttackBuffered and becomes
    // the counter afterwards.
    Press(Action::Attack);
    EXPECT_TRUE(kit->dodgeAttackBuffered);
    ASSERT_GE(FramesUntil(State::CounterAttack, 40), 0);
    EXPECT_TRUE(kit->dodgeCounterAttack);
    EXPECT_TRUE(InAnimator("JA"));
    EXPECT_FALSE(body->canParry);
    // Both flags gather over the whole counter: one frame without invincibility turns the first
    // false for good, and one frame in "JA1" is enough for the second. The cap of 150 frames keeps
    // a counter that does not end from hanging the loop.
    bool alwaysInvincible = true, finished = false;
    for (int i = 0; i < 150 && kit->currentState == State::CounterAttack; ++i) {
        alwaysInvincible = alwaysInvincible && body->isInvincible;
        finished = finished || InAnimator("JA1");
        Frames(1);
    }
    EXPECT_TRUE(alwaysInvincible);
    EXPECT_TRUE(finished);
    EXPECT_NE(kit->currentState, State::CounterAttack);
    EXPECT_TRUE(body->canParry);
    EXPECT_FALSE(body->isInvincible);
}

// The window of 0.8 s starts as the dash ends. The first row presses 0.3 s into it and gets the
// counter; the second presses 0.8 s after the dash, when the time is used up, and gets an ordinary
// attack.
TEST_F(DilucCounters, APressWithinTheWindowAfterThePerfectDodgeStartsTheCounter) {
    for (float wait : {0.5f, 1.0f}) {
        SCOPED_TRACE(wait);
        ASSERT_GE(FramesUntil(State::Idle, 300), 0);
        OpenWindow();
        Dash();
        ASSERT_GE(FramesUntil(State::Idle, 60), 0);
        EXPECT_NEAR(kit->dodgeCounterRemaining, 0.8f, 0.05f);
        Seconds(wait - 0.2f);
        Press(Action::Attack);
        EXPECT_EQ(kit->currentState, wait < 0.8f ? State::CounterAttack : State::Attack);
        // Lets the attack play out before the next row waits for Idle again.
        Seconds(2);
    }
}

TEST_F(DilucCounters, AnOrdinaryDashOpensNoWindow) {
    Dash();
    EXPECT_FALSE(kit->dodgeCounterPending);
    ASSERT_GE(FramesUntil(State::Idle, 60), 0);
    EXPECT_EQ(kit->dodgeCounterRemaining, 0);
}

TEST_F(DilucCounters, AParryDuringTheHeldSlashShowsParticlesAndKeepsSlashing) {
    ASSERT_NO_FATAL_FAILURE(HoldTheSlash());
    // Compared with a count taken beforehand, since other effects may already be in the scene.
    const size_t before = sky::FindObjectsOfType<FX>().size();
    kit->ParryAttack(HitFrom(foe));
    EXPECT_EQ(kit->currentState, State::SpecialAttack);
    EXPECT_EQ(sky::FindObjectsOfType<FX>().size(), before + 1);
    // The state is checked again some frames later, as a change that takes effect in a later
    // update would not show directly after the call.
    Frames(5);
    EXPECT_EQ(kit->currentState, State::SpecialAttack);
    Key(Action::Attack, false);
}

TEST_F(DilucCounters, AParryOutsideTheSlashPlaysPThenWaitsForTheFinisher) {
    for (bool press : {true, false}) {
        SCOPED_TRACE(press);
        ASSERT_GE(FramesUntil(State::Idle, 300), 0);
        // Emptied first, so that the 10 energy a parry gives can be read off directly.
        SetEnergy(0);
        kit->ParryAttack(HitFrom(foe));
        ASSERT_EQ(kit->currentState, State::CounterAttack);
        EXPECT_NEAR(body->energy, 10, 1e-3f);
        EXPECT_TRUE(InAnimator("P"));
        EXPECT_TRUE(body->isInvincible);
        // Waits for the opening to end, at most 60 frames, and checks on each that the kit has not
        // left the counter early.
        for (int i = 0; i < 60 && !kit->counterOpeningFinished; ++i) {
            Frames(1);
            ASSERT_EQ(kit->currentState, State::CounterAttack) << "frame " << i;
        }
        ASSERT_TRUE(kit->counterOpeningFinished);
        Frames(1);
        EXPECT_FALSE(body->isInvincible);  // only until "P" has ended
        if (!press) {
            // Without a press the wait for the finisher runs out within 0.85 s and the counter
            // ends by itself.
            Seconds(0.85f);
            EXPECT_NE(kit->currentState, State::CounterAttack);
            continue;
        }
        Seconds(0.3f);
        // A press 0.3 s into the wait starts "A 3", the fourth attack, here marked as the parry's
        // finisher.
        Press(Action::Attack);
        EXPECT_TRUE(InAnimator("A 3"));
        EXPECT_TRUE(kit->IsParryFinisher());
        EXPECT_TRUE(kit->fourthAttackActive);
        Seconds(1.5f);
    }
}

TEST_F(DilucCounters, NoParryAnswerDuringTheDodgeCounter) {
    // Started directly, without a dash, since only the answer to a parry matters here.
    kit->StartDodgeCounter();
    ASSERT_EQ(kit->currentState, State::CounterAttack);
    const float energy = body->energy;
    kit->ParryAttack(HitFrom(foe));
    EXPECT_TRUE(kit->dodgeCounterAttack);
    // A parry that was answered would have added 10 energy, so an unchanged value shows that it
    // was ignored.
    EXPECT_FLOAT_EQ(body->energy, energy);
}

}  // namespace
