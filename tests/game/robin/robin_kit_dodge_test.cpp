// 知更鸟's dash on the shared charges: its real-time length in slow motion,
// the hop and the glide, the perfect dodge, and every parry request turned
// into the switch dodge, also on a switch-in against an open parry window.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/team/gamemanager.h"
#include "game/team/parry_property.h"
#include "tests/game/robin/robin_kit_fixture.h"

namespace {

class RobinDodgeTest : public RobinKitFixture {
protected:
    sky::RigidBody2D* Rb() const { return hero->GetComponent<sky::RigidBody2D>(); }
    void TearDown() override {
        ParryProperty::ClearParryProperty();
        RobinKitFixture::TearDown();
    }
};

TEST_F(RobinDodgeTest, ANeutralDashLastsAFifthOfARealSecondInSlowMotion) {
    gamemanager::SetGameplayTimeScale(0.4f);
    Press(Action::Dash);
    ASSERT_EQ(kit->currentState, State::Dash);
    EXPECT_FALSE(kit->dashWasDirectional);
    EXPECT_FLOAT_EQ(kit->dashDirection, -1) << "a neutral dash goes back";
    int frames = 0;  // the real time counts from the frame after the dash began
    while (kit->currentState == State::Dash && frames < 100) {
        Frames(1);
        ++frames;
    }
    gamemanager::SetGameplayTimeScale(1);
    EXPECT_NEAR(frames / 60.0f, 0.22f, 1.5f / 60) << "real time, whatever the time scale";
    EXPECT_EQ(kit->currentState, State::Idle);
    EXPECT_FALSE(body->Dashing);
}

TEST_F(RobinDodgeTest, ADirectionalDashHopsOffTheGroundAndGlidesWhileHeld) {
    Key(Action::MoveRight, true);
    Key(Action::Dash, true);
    Frames(1);
    ASSERT_EQ(kit->currentState, State::Dash);
    EXPECT_FALSE(body->OnGround);
    EXPECT_GT(Rb()->velocity().y, 0) << "the hop of 0.4 x the jump speed";
    Seconds(0.3f);
    ASSERT_EQ(kit->currentState, State::Dash) << "held: the glide";
    EXPECT_NEAR(Rb()->gravityScale(), kit->savedGravity * 0.4f, 1e-4f);
    EXPECT_NEAR(body->WalkForce, 28 * 0.6f, 1e-4f);
    Key(Action::MoveRight, false);
    Key(Action::MoveLeft, true);
    Frames(1);
    EXPECT_FLOAT_EQ(kit->dashDirection, -1) << "the glide turns with the input";
    Key(Action::MoveLeft, false);
    Key(Action::Dash, false);
    Frames(1);
    EXPECT_EQ(kit->currentState, State::Fall) << "letting go of Dash ends the glide in the air";
    EXPECT_NEAR(Rb()->gravityScale(), kit->savedGravity, 1e-4f);
}

TEST_F(RobinDodgeTest, OnlyADashNearAnOpenWindowsAttackerIsPerfect) {
    struct Case {
        float attackerX;
        float energy;
    };
    for (const Case c : {Case{6, 5}, Case{20, 0}}) {
        SetUp();
        Mainbehavier* foe = MakeFoe(hero->transform()->position().x + c.attackerX, 1);
        ParryProperty::CreateParryProperty({}, {}, 1, foe->transform(), 1);
        SetSkillEnergy(0);
        Press(Action::Dash);
        ASSERT_EQ(kit->currentState, State::Dash);
        EXPECT_NEAR(body->energy, c.energy, 0.1f) << c.attackerX;
        AttackSense* sense = AttackSense::Instance();
        ASSERT_NE(sense, nullptr);
        if (c.energy > 0) { EXPECT_TRUE(sense->bulletTimeRoutine.IsSet()) << "the perfect dodge's bullet time"; }
        ParryProperty::ClearParryProperty();
        Seconds(1);
        gamemanager::SetGameplayTimeScale(1);
    }
}

TEST_F(RobinDodgeTest, AParryRequestBecomesTheSwitchDodge) {
    // During a dash: only the parry flags are released, no charge is spent.
    Press(Action::Dash);
    ASSERT_EQ(kit->currentState, State::Dash);
    const int charges = SharedDodgeCharges::Count();
    body->isParrying = body->parrying = true;
    kit->ParryAttack(HitFrom(nullptr));
    EXPECT_FALSE(body->isParrying);
    EXPECT_FALSE(body->parrying);
    EXPECT_EQ(kit->currentState, State::Dash);
    EXPECT_EQ(SharedDodgeCharges::Count(), charges);
    Seconds(0.5f);
    // Without a charge she goes back to idle.
    SharedDodgeCharges::SetCount(0);
    kit->StartSwitchDodge();
    EXPECT_EQ(kit->currentState, State::Idle);
    // With one, a dash on it.
    SharedDodgeCharges::SetCount(1);
    kit->StartSwitchDodge();
    EXPECT_EQ(kit->currentState, State::Dash);
    EXPECT_EQ(SharedDodgeCharges::Count(), 0);
    EXPECT_FALSE(body->canParry) << "she never parries herself";
}

// The incoming hero's reset comes before the switch parry, so the dodge the
// parry starts is not undone by her switch-in.
TEST_F(RobinDodgeTest, ASwitchInAgainstAnOpenWindowEndsInADashOnACharge) {
    manager->adjustplayer(2);
    ASSERT_NE(manager->player.Get(), hero);
    Seconds(1);  // the switch cool-down runs out
    SharedDodgeCharges::SetCount(2);
    input->ParryTime = 10;
    Mainbehavier* foe = MakeFoe(hero->transform()->position().x + 30, 1);
    ParryProperty::CreateParryProperty({0, 0}, {foe->transform()->position().x, 0}, 1, foe->transform(), 1);
    manager->adjustplayer(1);
    ASSERT_EQ(manager->player.Get(), hero);
    EXPECT_EQ(kit->currentState, State::Dash);
    EXPECT_EQ(SharedDodgeCharges::Count(), 1);
    Frames(1);
    EXPECT_EQ(kit->currentState, State::Dash);
}

}  // namespace
