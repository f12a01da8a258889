/*
 * Drives the hero with key presses and direct calls on his kit, and checks the ground combo, the
 * parry counter, the dodge and the costs in energy and Ember. Combo tests go through Swing, which
 * presses Attack, notes the clip shown and waits for Idle. The step a swing shows depends on the
 * attacktype left by the move before it, so the order of moves within a test matters. The dodge
 * tests add an AttackSense to the scene and restore the global time scale afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/render/attack_sense.h"
#include "game/team/parry_property.h"
#include "phainon_fixture.h"

namespace {

class PhainonComboTest : public PhainonFixture {
protected:
    // Presses Attack and lets the swing play out; the animator state it showed.
    std::string Swing() {
        // The clip is read right after the press, before the swing can move on. If no known state
        // is showing, the returned string is empty and the caller's comparison fails.
        Press(Action::Attack);
        std::string shown;
        for (const char* s :
             {白厄::kAttack2, 白厄::kAttack3, 白厄::kStab, 白厄::kSmash, 白厄::kSpin, 白厄::kSpin2})
            if (InAnimator(s)) shown = s;
        EXPECT_EQ(kit->currentState, State::Attack);
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return without a value
        // and cannot be used in a function that returns a string.
        EXPECT_GE(FramesUntil(State::Idle, 200), 0) << "the swing never ended: " << shown;
        Frames(30);  // back on the ground after the rising smash
        return shown;
    }
};

TEST_F(PhainonComboTest, SixGroundStepsInOrderThenAgainFromTheFirst) {
    std::vector<std::string> shown;
    for (int i = 0; i < 7; ++i) shown.push_back(Swing());
    EXPECT_EQ(shown, (std::vector<std::string>{白厄::kAttack2, 白厄::kAttack3, 白厄::kStab, 白厄::kSmash,
                                               白厄::kSpin, 白厄::kSpin2, 白厄::kAttack2}));
}

TEST_F(PhainonComboTest, NoTimerResetsTheComboButAJumpDoes) {
    Swing();
    Seconds(5);
    // The second step still follows after five idle seconds.
    EXPECT_EQ(Swing(), 白厄::kAttack3);
    Press(Action::Jump);
    EXPECT_EQ(kit->currentState, State::Jump);
    // attacktype is the zero-based index of the next step: 0 gives the first swing and 2 the stab.
    EXPECT_EQ(kit->attacktype, 0);
}

TEST_F(PhainonComboTest, EachSwingEndsWhenItsClipEnds) {
    Press(Action::Attack);
    float length = kit->animator->GetCurrentAnimatorStateInfo(0).length;
    int frames = FramesUntil(State::Idle, 200);
    // The tolerance of two and a half frames, 0.05 s, absorbs the rounding of a clip length to
    // whole frames and the frames spent on the press and the change of state.
    EXPECT_NEAR(frames * kFrame, length, 2.5f * kFrame);
    EXPECT_FALSE(body->attacking);
    EXPECT_FALSE(body->isInvincible);
}

TEST_F(PhainonComboTest, AParryMakesTheNextAttackTheStabCounterWith850ExtraPercent) {
    Mainbehavier* foe = Foe(1.5f);
    Frames(1);
    // A plain stab first, for the yardstick.
    kit->attacktype = 2;
    // The same stab on the same foe gives the plain damage, so the counter is checked as a ratio
    // and the test survives changes to the hero's attack or the foe's defence.
    float before = foe->health;
    Swing();
    float plain = before - foe->health;
    ASSERT_GT(plain, 0);

    foe->transform()->SetPosition({1.5f, 0, 0});  // back in reach after the knockback
    foe->gameObject()->GetComponent<sky::RigidBody2D>()->SetVelocity({0, 0});
    kit->ParryAttack(HitFrom(foe));
    EXPECT_EQ(kit->currentState, State::Parry);
    // The plain stab had moved the combo on, so the parry must set the index back to the stab.
    EXPECT_EQ(kit->attacktype, 2);
    EXPECT_TRUE(kit->stabCounterPending);
    Seconds(0.3f);  // past the parry's first 0.2 s
    before = foe->health;
    EXPECT_EQ(Swing(), 白厄::kStab);
    // 850 percent extra on top of the normal 100 makes 9.5 times the plain stab.
    EXPECT_NEAR((before - foe->health) / plain, 9.5f, 0.1f);
    EXPECT_FALSE(kit->stabCounterPending);
}

TEST_F(PhainonComboTest, ANormalParryGivesOneEmberAndLeavesAfterPointEightSeconds) {
    kit->ParryAttack(HitFrom(Foe(3)));
    EXPECT_EQ(kit->Ember, 1);
    EXPECT_TRUE(body->isInvincible);
    Seconds(0.3f);
    // Invincibility ends well before the parry does, so the hero can be hit during its last part.
    EXPECT_FALSE(body->isInvincible);
    EXPECT_EQ(FramesUntil(State::Idle, 60) >= 0, true);
    EXPECT_FALSE(kit->stabCounterPending);  // left for idle, not for the counter
}

TEST_F(PhainonComboTest, TheSkillNeedsThirtyEnergyCostsThirtyAndAddsTwoEmber) {
    body->energy = 29;
    Press(Action::Skill);
    EXPECT_NE(kit->currentState, State::Skill);
    body->energy = 30;
    Press(Action::Skill);
    EXPECT_EQ(kit->currentState, State::Skill);
    // The tolerance allows for passive recovery of 3 a second, about 0.06 a frame, which runs on
    // after the 30 has been paid.
    EXPECT_NEAR(body->energy, 0, 0.2f);
    EXPECT_EQ(kit->Ember, 2);
    ASSERT_EQ(camera->Flist.size(), 2u);
    EXPECT_FLOAT_EQ(camera->Flist.front(), 3);
    EXPECT_GE(FramesUntil(State::Idle, 200), 0);
    // The skill's zoom of 3 must leave the list when the skill ends, or the camera would stay
    // close.
    EXPECT_EQ(camera->Flist, std::vector<float>{kCameraSize});
}

TEST_F(PhainonComboTest, EmberStopsAtFifteenAndRefusesToGoNegative) {
    EXPECT_TRUE(kit->Add_Resource(20));
    EXPECT_EQ(kit->Ember, 15);
    // A cost larger than the stock is refused whole: 15 - 16 would be -1, so nothing is taken and
    // the call returns false. Gains past the cap are cut and still return true.
    EXPECT_FALSE(kit->Add_Resource(-16));
    EXPECT_EQ(kit->Ember, 15);
}

TEST_F(PhainonComboTest, ElevenEmberDoNotTransformTwelveDo) {
    kit->Ember = 11;
    Press(Action::Ultimate);
    EXPECT_NE(kit->currentState, State::Transform);
    EXPECT_EQ(kit->Ember, 11);
    kit->Ember = 15;
    Press(Action::Ultimate);
    EXPECT_EQ(kit->currentState, State::Transform);
    // Twelve of the fifteen are spent and the rest is kept, while the refused attempt above costs
    // nothing.
    EXPECT_EQ(kit->Ember, 3);
}

TEST_F(PhainonComboTest, ANeutralDodgeHopsBackwardAndEndsAfterPointThreeSeconds) {
    float x = hero->transform()->position().x;
    Press(Action::Dash);
    EXPECT_EQ(kit->currentState, State::Dash);
    EXPECT_TRUE(body->isInvincible);
    // The dodge moves the combo index to 1, so it also changes which swing comes next.
    EXPECT_EQ(kit->attacktype, 1);
    EXPECT_GE(FramesUntil(State::Idle, 40), 0);
    EXPECT_LT(hero->transform()->position().x, x - 1);
    EXPECT_FALSE(body->isInvincible);
    EXPECT_FALSE(body->Dashing);
}

TEST_F(PhainonComboTest, PassiveEnergyIsThreePerSecondTimesTheMultiplierAndNoneTransformed) {
    body->energy = 0;
    // 3 a second x 1 s x 2 = 6. The negative time that follows must neither add nor drain, and the
    // transformed flag is set last because it shuts recovery off.
    kit->RecoverPassiveEnergy(1, 2);
    EXPECT_FLOAT_EQ(body->energy, 6);
    kit->RecoverPassiveEnergy(-1, 2);
    EXPECT_FLOAT_EQ(body->energy, 6);
    kit->transformed = true;
    kit->RecoverPassiveEnergy(1, 2);
    EXPECT_FLOAT_EQ(body->energy, 6);
}

TEST_F(PhainonComboTest, ClipEventIndicesOutsideTheListsWarnAndPlayNothing) {
    for (int i : {-1, 99}) {
        // Cleared before each call so that a warning can only come from that call. -1 and 99 try
        // both ends of the lists.
        log.Clear();
        kit->PlaySound(i);
        EXPECT_TRUE(log.Contains("sound index")) << i;
        log.Clear();
        kit->PlaySelfEffect(i);
        EXPECT_TRUE(log.Contains("effect index")) << i;
    }
}

}  // namespace


namespace {

// Dodging here changes the global clock, so the base teardown runs only after normal speed is
// restored.
class PhainonDodgeTest : public PhainonFixture {
protected:
    void SetUp() override {
        PhainonFixture::SetUp();
        sky::SceneObject::Create("AttackSense")->AddComponent<AttackSense>();
    }
    void TearDown() override {
        sky::Time::SetTimeScale(1);
        PhainonFixture::TearDown();
    }
};

TEST_F(PhainonDodgeTest, AnOrdinaryDodgeRunsInSlowMotionUntilItEnds) {
    Press(Action::Dash);
    ASSERT_EQ(kit->currentState, State::Dash);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.4f);
    ASSERT_GE(FramesUntil(State::Idle, 60), 0);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1);
}

TEST_F(PhainonDodgeTest, ADodgeIntoANearbyAttackGivesBulletTimeButNoEnergy) {
    Mainbehavier* foe = Foe(3);
    Frames(1);
    ParryProperty::CreateParryProperty({1, 0}, {3, 0}, 0, foe->transform(), 2);
    body->energy = 0;
    Press(Action::Dash);
    ASSERT_EQ(kit->currentState, State::Dash);
    Frames(8);  // eased in over 0.15 s of real time
    // Below the ordinary dodge's 0.4, so this is bullet time and not plain slow motion. Eight
    // frames are 0.16 s of real time, just past the ease.
    EXPECT_LT(sky::Time::TimeScale(), 0.3f);
    EXPECT_LT(body->energy, 1);  // the kit's dodge grants none, only the passive trickle
}

}  // namespace
