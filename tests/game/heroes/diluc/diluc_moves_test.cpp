// The pyro swordsman's moves: the skill chain and its cost, the held slash's
// start and end, the ground combo's reset, the fourth hit's jump and lock,
// the air combo's steps and lifts.
#include <gtest/gtest.h>

#include "tests/game/heroes/diluc/diluc_fixture.h"

namespace {

class DilucMoves : public DilucFixture {
protected:
    // Runs three frames after the press so that the hero has left the ground before the caller
    // tests a rule that differs in the air.
    void Jump() {
        Press(Action::Jump);
        Frames(3);
    }
};

TEST_F(DilucMoves, SkillUseByEnergyInfusionAndGround) {
    struct Case {
        const char* what;
        float energy, flame;
        bool airborne;
        bool wantSkill;
        float wantEnergy;
    };
    const Case cases[] = {
        {"19 while infused on the ground plays the next swing free", 19, 2, false, true, 19},
        {"19 while infused in the air is refused", 19, 2, true, false, 19},
        {"19 without infusion is refused", 19, 0, false, false, 19},
        {"20 without infusion costs exactly 20", 20, 0, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row before may have left a skill or a fall running, and a new press has to start
        // from Idle.
        ASSERT_GE(FramesUntil(State::Idle, 200), 0);
        if (c.airborne) Jump();
        // Set after the jump, because the jump's frames would otherwise drain the infusion and add
        // recovery to the energy under test.
        kit->flametime = c.flame;
        SetEnergy(c.energy);
        Key(Action::Skill, true);
        Frames(1);
        Key(Action::Skill, false);
        EXPECT_EQ(kit->currentState == State::Skill, c.wantSkill);
        EXPECT_NEAR(body->energy, c.wantEnergy, 0.1f);  // the frame's passive recovery on top
        Seconds(1.5f);
    }
}

TEST_F(DilucMoves, ASkillWithoutInfusionOpensTheChainAndTheRestIsFree) {
    SetEnergy(50);
    Key(Action::Skill, true);
    Frames(1);
    EXPECT_TRUE(InAnimator("E 1"));
    EXPECT_NEAR(body->energy, 30, 0.2f);
    // The paid first swing takes 50 down to 30 and itself grants about 3 s of infusion, which is
    // what makes the later swings free.
    EXPECT_NEAR(kit->flametime, 3, 2 * kFrame);
    // The key stays down from here on; holding it is enough to carry the chain through its second
    // and third swing.
    ASSERT_GE(FramesUntilAnimator("E 2", 60), 0);
    ASSERT_GE(FramesUntilAnimator("E 3", 60), 0);
    Key(Action::Skill, false);
    EXPECT_GE(body->energy, 29.9f);  // nothing charged beyond the first swing
    // The upper bound leaves room for passive recovery during the chain, while a second charge of
    // 20 would fall far below the lower one.
    EXPECT_LT(body->energy, 36);
}

TEST_F(DilucMoves, TheHeldSlashNeedsFiveEnergyAndEndsWhenItRunsOut) {
    for (float energy : {4.0f, 5.0f}) {
        SCOPED_TRACE(energy);
        Key(Action::Attack, true);
        Seconds(0.34f);
        // Written after 0.34 s of holding, two frames before the check, so that passive recovery
        // has no time to lift 4 to the needed 5.
        SetEnergy(energy);
        Frames(2);
        if (energy < 5) {
            EXPECT_NE(kit->currentState, State::SpecialAttack);
            Key(Action::Attack, false);
            Seconds(1);
            continue;
        }
        ASSERT_EQ(kit->currentState, State::SpecialAttack);
        EXPECT_TRUE(InAnimator("HeldAttack"));
        // The attack key is still held, so it is the empty energy that ends the slash and not a
        // release. At 10/s the 5 points last about half a second.
        ASSERT_GE(FramesUntil(State::Idle, 60), 0);
        EXPECT_NEAR(body->energy, 0, 0.1f);
        Key(Action::Attack, false);
    }
}

TEST_F(DilucMoves, TheComboGoesOnWithinItsTimeAndStartsOverAfter) {
    Press(Action::Attack);
    EXPECT_TRUE(InAnimator("A 0"));
    ASSERT_GE(FramesUntil(State::Idle, 60), 0);
    Seconds(1);
    Press(Action::Attack);
    EXPECT_TRUE(InAnimator("A 1"));
    ASSERT_GE(FramesUntil(State::Idle, 60), 0);
    // The combo survives 1 s of Idle but not 3.3 s, so the two waits bracket its time limit
    // without fixing the exact value.
    Seconds(3.3f);
    Press(Action::Attack);
    EXPECT_TRUE(InAnimator("A 0"));
}

TEST_F(DilucMoves, TheFourthHitJumpsOnceAndLocksAirAttacksForATenth) {
    Foe(2);
    // The index counts from 0, so 3 is the fourth hit. It has to be set before the state change,
    // which picks the clip from it.
    kit->attackIndex = 3;
    kit->ChangeState(State::Attack);
    ASSERT_TRUE(InAnimator("A 3"));
    kit->OnFourthAttackHit(AreaRecord(), Foe(2.5f));
    kit->OnFourthAttackHit(AreaRecord(), Foe(3));  // a second landed hit of the swing arms nothing more
    EXPECT_TRUE(kit->fourthAttackJumpPending);
    // A landed hit just arms the jump; the state and the upward speed change in the next frame,
    // which also clears the pending flag.
    Frames(1);
    EXPECT_EQ(kit->currentState, State::Jump);
    EXPECT_NEAR(VerticalSpeed(), 28, 1.5f);
    EXPECT_FALSE(kit->fourthAttackJumpPending);
    Frames(2);  // off the ground, still locked
    // The lock must outlast the press below by more than a frame, or the refusal would prove
    // nothing.
    ASSERT_GT(kit->fourthAttackPlungeUnlockTime, sky::Time::GameTime() + kFrame);
    ASSERT_FALSE(body->OnGround);
    Key(Action::Skill, true);
    // Enough energy for a skill, so a refusal here can come from the lock but not from the cost.
    SetEnergy(50);
    Press(Action::Attack);
    Key(Action::Skill, false);
    EXPECT_EQ(kit->currentState, State::Jump);  // neither the air combo nor the air skill
    Seconds(0.12f);
    Press(Action::Attack);
    EXPECT_EQ(kit->currentState, State::JumpAttack);
    EXPECT_TRUE(InAnimator("AirComboFirst"));
}

TEST_F(DilucMoves, TheAirComboEndsAtItsFirstClipWithoutAPress) {
    Jump();
    Press(Action::Attack);
    ASSERT_TRUE(InAnimator("AirComboFirst"));
    ASSERT_GE(FramesUntil(State::Fall, 60), 0);
    // Steps count from 0, and -1 means that no air combo is running.
    EXPECT_EQ(kit->airComboStep, -1);
}

TEST_F(DilucMoves, APressDuringTheFirstStepRunsThroughToTheLanding) {
    Jump();
    Press(Action::Attack);
    Frames(3);
    // This second press, made during the first step, is the last input; the remaining clips follow
    // without more keys. Their names do not follow the order of play, which is JA3, JA, JA1.
    Press(Action::Attack);
    EXPECT_GE(FramesUntilAnimator("JA3", 60), 0);
    EXPECT_GE(FramesUntilAnimator("JA", 60), 0);
    EXPECT_GE(FramesUntilAnimator("JA1", 120), 0);
    EXPECT_GE(FramesUntil(State::Idle, 60), 0);
}

TEST_F(DilucMoves, EachAirStepButTheLastLiftsOnceToEightUpward) {
    Mainbehavier* foe = Foe(2);
    Jump();
    Press(Action::Attack);
    for (int step : {0, 1, 2}) {
        SCOPED_TRACE(step);
        kit->airComboStep = step;
        kit->airComboHitLifted = false;
        body->OnGround = false;
        // Falling at -3 tells setting the speed from adding to it: a hit that added 8 would give 5
        // and not 8.
        hero->GetComponent<sky::RigidBody2D>()->SetVelocityY(-3);
        kit->OnFourthAttackHit(AreaRecord(), foe);
        EXPECT_FLOAT_EQ(VerticalSpeed(), step < 2 ? 8.0f : -3.0f);
        // The fall is restored but airComboHitLifted is left alone, so the second hit of the same
        // step finds its lift already used.
        hero->GetComponent<sky::RigidBody2D>()->SetVelocityY(-3);
        kit->OnFourthAttackHit(AreaRecord(), foe);
        EXPECT_FLOAT_EQ(VerticalSpeed(), -3);  // once per step
    }
}

}  // namespace
