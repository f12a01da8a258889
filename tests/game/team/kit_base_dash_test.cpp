/*
 * Drives a hero's dash with injected keys and frames of 0.02 s, checking its speed, charge cost,
 * invincibility, time scale and the ways it ends. A tap with a charge left enters Dash; an open
 * parry window with a near attacker turns it into a perfect dodge with energy and bullet time,
 * otherwise time slows to 0.4. Tests that compare energy switch passive recovery off, so that any
 * gain comes from the dodge.
 */
#include <gtest/gtest.h>

#include "game/team/dodge_settings.h"
#include "game/team/parry_property.h"
#include "game/team/shared_dodge_charges.h"
#include "kit_base_fixture.h"

namespace {

class KitBaseDashTest : public KitBaseFixture {
protected:
    // Opens a parry window whose attacker stands dx from the hero.
    void OpenParryWindow(SampleKit* kit, float dx) {
        // The sign of dx picks the side and its size the distance that decides: 6 counts as near,
        // 8.5 does not.
        sky::Vec3 at = kit->transform()->position();
        sky::SceneObject* attacker = sky::SceneObject::Create("Attacker");
        attacker->transform()->SetPosition(at + sky::Vec3{dx, 0, 0});
        ParryProperty::CreateParryProperty({at.x, at.y}, {at.x + dx, at.y}, 1, attacker->transform(), 5);
    }
};

TEST_F(KitBaseDashTest, DashSpeedsByDirectionAndRunning) {
    struct Case {
        const char* name;
        bool right, running;
        float walkForce;  // facing right: a neutral dash hops backwards
    };
    const Case cases[] = {
        {"neutral dash hops back", false, false, -DodgeSettings::BackwardSpeed},
        {"directional dash", true, false, DodgeSettings::ForwardSpeed},
        {"running dash", true, true, DodgeSettings::RunningSpeed},
    };
    // Heroes stand at 50, 100 and 150, clear of the ones left by earlier cases.
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Charges are shared by all heroes and each dash spends one, so they are refilled for the
        // count below to hold in every case.
        SharedDodgeCharges::SetCount(SharedDodgeCharges::Capacity);
        SampleKit* kit = Spawn(x += 50);
        Controlable* body = Body(kit);
        body->Running = c.running;
        // The direction has to be down during the frame that starts the dash, and is released
        // afterwards so it does not steer the next hero.
        if (c.right) Key(Action::MoveRight, true);
        Tap(Action::Dash);
        Key(Action::MoveRight, false);
        ASSERT_EQ(kit->currentState, State::Dash);
        EXPECT_FLOAT_EQ(body->WalkForce, c.walkForce);
        EXPECT_EQ(kit->neutralDash, !c.right);
        EXPECT_TRUE(body->Dashing);
        EXPECT_TRUE(body->isInvincible);
        EXPECT_EQ(SharedDodgeCharges::Count(), SharedDodgeCharges::Capacity - 1);
        // 20 frames are 0.4 s, past the 0.3 s a dash lasts.
        Frames(20);
        EXPECT_NE(kit->currentState, State::Dash);
        EXPECT_FALSE(body->isInvincible);
        kit->gameObject()->SetActive(false);
    }
}

TEST_F(KitBaseDashTest, OrdinaryDashRunsInSlowMotionForThreeTenthsOfRealTime) {
    SampleKit* kit = Spawn(0);
    kit->passiveEnergyPerSecond = 0;
    const float energyBefore = Body(kit)->energy;
    Tap(Action::Dash);
    ASSERT_EQ(kit->currentState, State::Dash);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.4f);
    EXPECT_FLOAT_EQ(Body(kit)->energy, energyBefore);
    Frames(14);  // 0.28 s of real time into the dash
    EXPECT_EQ(kit->currentState, State::Dash);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.4f);
    // That is 0.112. On this clock 0.3 would take 0.75 s of real time, so the end of the dash is
    // measured by dashElapsed instead.
    EXPECT_NEAR(kit->timer, 0.28f * 0.4f, 1e-4f);  // the state's own clock is scaled
    Frames(2);  // 0.32 s: the sum of float frame steps reaches 0.3 within a frame
    EXPECT_NE(kit->currentState, State::Dash);
    EXPECT_GE(kit->dashElapsed, DodgeSettings::Duration);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Body(kit)->Dashing);
}

TEST_F(KitBaseDashTest, PerfectDodgeGivesSkillEnergyAndBulletTimeInsteadOfSlowMotion) {
    SampleKit* kit = Spawn(0);
    kit->passiveEnergyPerSecond = 0;
    const float energyBefore = Body(kit)->energy;
    // The window has to be open before the tap, because the reward is already checked after the
    // tap's single frame.
    OpenParryWindow(kit, 6);
    Tap(Action::Dash);
    ASSERT_EQ(kit->currentState, State::Dash);
    EXPECT_FLOAT_EQ(Body(kit)->energy, energyBefore + 角色基础代码::kPerfectDodgeEnergy);
    EXPECT_TRUE(sense->bulletTimeRoutine.IsRunning());
    EXPECT_NE(sky::Time::TimeScale(), 0.4f);
    Frames(20);
    EXPECT_NE(kit->currentState, State::Dash);
    Frames(60);  // the bullet time recovers by itself after the dash
    EXPECT_FALSE(sense->bulletTimeRoutine.IsRunning());
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1.0f);
}

TEST_F(KitBaseDashTest, AttackerBeyondEightUnitsIsNoPerfectDodge) {
    SampleKit* kit = Spawn(0);
    kit->passiveEnergyPerSecond = 0;
    const float energyBefore = Body(kit)->energy;
    // Half a unit too far: the window is open, yet the dash is an ordinary one, with slow motion
    // and no energy.
    OpenParryWindow(kit, 8.5f);
    Tap(Action::Dash);
    ASSERT_EQ(kit->currentState, State::Dash);
    EXPECT_FLOAT_EQ(Body(kit)->energy, energyBefore);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.4f);
}

TEST_F(KitBaseDashTest, JumpCancelsTheRestOfTheDash) {
    SampleKit* kit = Spawn(0);
    Tap(Action::Dash);
    // With the tap's own frame this is 0.08 s into a 0.3 s dash, so only the jump can be what ends
    // it. An early exit must still undo the dash flag, the invincibility and the slow motion.
    Frames(3);
    ASSERT_EQ(kit->currentState, State::Dash);
    Tap(Action::Jump);
    EXPECT_EQ(kit->currentState, State::Jump);
    EXPECT_EQ(kit->lastState, State::Dash);
    Controlable* body = Body(kit);
    EXPECT_FALSE(body->Dashing);
    EXPECT_FALSE(body->isInvincible);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1.0f);
    EXPECT_GT(body->rb->velocity().y, 0);
}

TEST_F(KitBaseDashTest, DashEffectCheckPlaysBulletTimeOnlyNearAnAttacker) {
    SampleKit* kit = Spawn(0);
    // The 1 is a marker: it stays when nothing is near and drops to 0 when the effect plays.
    kit->dashtimer = 1;
    kit->CheckDashEffect();
    EXPECT_FALSE(sense->bulletTimeRoutine.IsRunning());
    EXPECT_FLOAT_EQ(kit->dashtimer, 1);
    // A negative offset puts the attacker on the other side, where it counts just the same.
    OpenParryWindow(kit, -4);
    kit->CheckDashEffect();
    EXPECT_TRUE(sense->bulletTimeRoutine.IsRunning());
    EXPECT_FLOAT_EQ(kit->dashtimer, 0);
}

TEST_F(KitBaseDashTest, NoDashWithoutACharge) {
    SampleKit* kit = Spawn(0);
    // With no charge the press must leave the time scale alone as well as the state.
    SharedDodgeCharges::SetCount(0);
    Tap(Action::Dash);
    EXPECT_NE(kit->currentState, State::Dash);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1.0f);
}

}  // namespace
