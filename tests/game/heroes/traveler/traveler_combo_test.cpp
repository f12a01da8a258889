#include <gtest/gtest.h>

#include <string>

#include "traveler_fixture.h"

namespace {

class TravelerComboTest : public TravelerFixture {
protected:
    // Presses Attack and lets the swing run past the point where the next may chain.
    void SwingAndWaitForChain() {
        Press(Action::Attack);
        const float length = kit->animator->GetCurrentAnimatorStateInfo(0).length;
        Seconds(length * 0.8f);
    }
};

TEST_F(TravelerComboTest, FiveSwingsChainInOrderAndWrapToTheFirst) {
    for (int hit = 1; hit <= 5; ++hit) {
        SwingAndWaitForChain();
        EXPECT_EQ(kit->currentState, State::Attack) << hit;
        EXPECT_TRUE(InAnimator("攻击" + std::to_string(hit))) << hit;
        EXPECT_EQ(kit->attackIndex, hit % 5) << hit;
        EXPECT_GT(kit->comboTimer, 0);
    }
    Press(Action::Attack);
    EXPECT_TRUE(InAnimator("攻击1"));
}

TEST_F(TravelerComboTest, APressBeforeThreeQuartersOfTheSwingIsNotTaken) {
    Press(Action::Attack);
    Frames(3);
    Press(Action::Attack);
    EXPECT_TRUE(InAnimator("攻击1"));
    EXPECT_EQ(kit->attackIndex, 1);
}

TEST_F(TravelerComboTest, TheComboResetsOnlyAfterItsTimeRunsOut) {
    Press(Action::Attack);
    EXPECT_FLOAT_EQ(kit->comboTimer, 旅行者::kComboResetTime);
    Seconds(1);
    EXPECT_EQ(kit->currentState, State::Idle);  // the swing ended, the combo is still armed
    EXPECT_EQ(kit->attackIndex, 1);
    Seconds(1.9f);  // 2.9 s after the swing began
    Press(Action::Attack);
    EXPECT_TRUE(InAnimator("攻击2"));

    Seconds(3.3f);
    EXPECT_EQ(kit->attackIndex, 0);
    EXPECT_FLOAT_EQ(kit->comboTimer, 0);
    Press(Action::Attack);
    EXPECT_TRUE(InAnimator("攻击1"));
}

TEST_F(TravelerComboTest, SwingsStrikeAFoeWithTheirOwnPercentages) {
    Mainbehavier* foe = Foe(1.2f);
    Frames(2);
    body->SetATK(100);
    float before = foe->health;
    Press(Action::Attack);
    Seconds(0.3f);
    float first = before - foe->health;
    EXPECT_GT(first, 0);
    EXPECT_FLOAT_EQ(body->ATKpercent, 60);
    Seconds(0.1f);
    Press(Action::Attack);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(body->ATKpercent, 65);
    EXPECT_GT(before - foe->health, 2 * first);  // the second cut hits harder
}

TEST_F(TravelerComboTest, AnAirborneAttackIsAJumpChopThatEndsOnLanding) {
    Press(Action::Jump);
    EXPECT_EQ(kit->currentState, State::Jump);
    Frames(4);
    Press(Action::Attack);
    EXPECT_EQ(kit->currentState, State::JumpAttack);
    EXPECT_TRUE(InAnimator(旅行者::kJumpAttackState));
    EXPECT_FLOAT_EQ(body->rb->gravityScale(), 0);  // the chop hangs in the air first
    int frames = 0;
    while (kit->currentState == State::JumpAttack && frames < 120) {
        Frames(1);
        ++frames;
    }
    EXPECT_NE(kit->currentState, State::JumpAttack);
    EXPECT_GT(frames * kFrame, 旅行者::kJumpAttackLandingTime);
    EXPECT_LT(frames * kFrame, 旅行者::kJumpAttackLongest);
    EXPECT_TRUE(body->OnGround);
    EXPECT_FALSE(body->attacking);
    EXPECT_FLOAT_EQ(body->rb->gravityScale(), 角色基础代码::kGravityScale);
}

TEST_F(TravelerComboTest, AJumpChopThatNeverLandsEndsAfterItsLongestTime) {
    hero->transform()->SetPosition({0, 400, 0});  // far above any ground
    Frames(2);
    ASSERT_EQ(kit->currentState, State::Fall);
    Press(Action::Attack);
    ASSERT_EQ(kit->currentState, State::JumpAttack);
    Seconds(1.15f);
    EXPECT_EQ(kit->currentState, State::JumpAttack);
    Seconds(0.1f);
    EXPECT_EQ(kit->currentState, State::Fall);
    EXPECT_EQ(kit->attackIndex, 0);
}

TEST_F(TravelerComboTest, ADashShowsItsOwnPoseAndDropsTheCombo) {
    Press(Action::Attack);
    Seconds(0.5f);
    ASSERT_EQ(kit->attackIndex, 1);
    Key(Action::MoveRight, true);
    Press(Action::Dash);
    Key(Action::MoveRight, false);
    ASSERT_EQ(kit->currentState, State::Dash);
    EXPECT_TRUE(InAnimator(旅行者::kDashState));
    EXPECT_EQ(kit->attackIndex, 0);
    Seconds(0.5f);
    Press(Action::Dash);  // no direction: a backward hop in the jump pose
    ASSERT_EQ(kit->currentState, State::Dash);
    EXPECT_TRUE(InAnimator(旅行者::kJumpState));
}

TEST_F(TravelerComboTest, AParryRestartsTheParryClip) {
    kit->ParryAttack(Attackdata{});
    EXPECT_EQ(kit->currentState, State::Parry);
    EXPECT_TRUE(InAnimator(旅行者::kParryState));
    Seconds(1);
    EXPECT_EQ(kit->currentState, State::Idle);
    EXPECT_TRUE(InAnimator(旅行者::kIdleState));
}

}  // namespace
