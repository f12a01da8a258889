// The state-machine hero's combo, dash and abilities as sequences of frames
// and clip events (the clips themselves are frozen).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "engine/physics/platform_effector_2d.h"
#include "game/stages/one_way_platform.h"
#include "tests/game/team/statemachine/player_fixture.h"

namespace {

// The hero is driven in two ways: keys pressed through Tap, and clip events sent through Event.
// Since the clips stand still, an attack or ability whose end depends on StopAttacking stays in
// its state until a test sends that event.
class PlayerStates : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        hero->GetComponent<sky::Animator>()->speed = 0;  // the test sends the clip events
    }
    // The key is down for exactly one frame. No frame runs after the release, so the hero sees it
    // only on the next step the test makes.
    void Tap(Action a) {
        Key(a, true);
        Frames(1);
        Key(a, false);
    }
};

TEST_F(PlayerStates, TheGroundComboRunsOneToFiveThenGoesOnFromTheSecond) {
    Tap(Action::Attack);
    std::vector<int> counts;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(In(player->AttackState.get()));
        // Read before the next press, so each entry belongs to the swing now running. The sixth
        // reading follows swing five and is 2, not 1.
        counts.push_back(player->attackcount);
        Tap(Action::Attack);  // buffered for the end of the swing
        Event(Trigger::StopAttacking);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 2}));
}

TEST_F(PlayerStates, WithoutABufferedPressTheComboStartsOver) {
    Tap(Action::Attack);
    Tap(Action::Attack);
    // The second tap is still buffered here, so the end of swing one leads straight into swing
    // two.
    Event(Trigger::StopAttacking);
    ASSERT_EQ(player->attackcount, 2);
    Seconds(0.3f);  // the 0.2 s buffer runs out
    Event(Trigger::StopAttacking);
    EXPECT_TRUE(In(player->IdleState.get()));
    EXPECT_EQ(player->attackcount, 1);
}

TEST_F(PlayerStates, TheThirdAttackThrowsABladeEvenWithoutATarget) {
    // Setting the count before entering AttackState starts directly at the third swing, without
    // playing the first two.
    player->attackcount = 3;
    player->ChangeState(player->AttackState.get());
    // The test compares with this count, so projectiles already in the scene do not disturb it.
    const int before = static_cast<int>(sky::FindObjectsOfType<射弹移动轨迹>().size());
    Event(Trigger::Combo);
    EXPECT_EQ(static_cast<int>(sky::FindObjectsOfType<射弹移动轨迹>().size()), before + 1);
}

// The blade flies at the foe, and the hero turns to it without being stretched.
TEST_F(PlayerStates, TheThirdAttackTurnsToItsTargetAndAimsTheBladeAtIt) {
    // The foe stands 4 units to the left while the hero faces right, so the attack has to turn
    // him.
    Mainbehavier* foe = Foe(player->transform()->position().x - 4);
    player->direction = 1;
    player->attackcount = 3;
    player->ChangeState(player->AttackState.get());
    Event(Trigger::Combo);
    EXPECT_FLOAT_EQ(player->direction, -1);
    EXPECT_FLOAT_EQ(hero->transform()->localScale().x, -player->scale);
    射弹移动轨迹* blade = nullptr;
    for (射弹移动轨迹* p : sky::FindObjectsOfType<射弹移动轨迹>()) blade = p;
    ASSERT_NE(blade, nullptr);
    // The absolute value accepts either sign: 170 and -170 both point to the left.
    EXPECT_GT(std::fabs(blade->angle), 90);  // thrown to the left, at the foe
    (void)foe;
}

// With the stick held the dash goes forward, at 80, or at 96 when running. With no input it is a
// step back at -48 in another pose, and the running flag makes no difference. Direction is 1 in
// each row, so the sign of the speed shows which way he goes.
TEST_F(PlayerStates, DashSpeedsAndTheBackStep) {
    struct Case {
        float input;
        bool running;
        float speed;
        const char* pose;
    } cases[] = {{1, false, 80, "星见雅DASH"}, {1, true, 96, "星见雅DASH"}, {0, true, -48, "星见雅JUMP"},
                 {0, false, -48, "星见雅JUMP"}};
    for (const Case& c : cases) {
        // Going back to idle makes each row a fresh entry into DashState.
        player->ChangeState(player->IdleState.get());
        player->direction = 1;
        player->HM2 = c.input;
        player->Running = c.running;
        player->ChangeState(player->DashState.get());
        EXPECT_FLOAT_EQ(player->WalkForce, c.speed) << c.input << c.running;
        EXPECT_TRUE(InAnimator(c.pose));
        EXPECT_TRUE(player->isInvincible);
        EXPECT_FALSE(manager->changecharacterable);
    }
}

// Slow motion at 0.4 for 0.3 s of real time; the next ground attack is the second.
TEST_F(PlayerStates, TheDashEndsAfterAThirdOfASecondOfRealTime) {
    Tap(Action::Dash);
    ASSERT_TRUE(In(player->DashState.get()));
    EXPECT_NEAR(ScaleNow(), 0.4f, 1e-4f);
    // With the frame spent in Tap this makes 14 frames, 0.28 s, just short of the end. The 3
    // frames below bring it to 0.34 s.
    Frames(13);  // 0.26 s
    EXPECT_TRUE(In(player->DashState.get()));
    Frames(3);
    EXPECT_TRUE(In(player->IdleState.get()));
    EXPECT_FLOAT_EQ(ScaleNow(), 1);
    EXPECT_FALSE(player->Dashing);
    EXPECT_FALSE(player->isInvincible);
    EXPECT_TRUE(manager->changecharacterable);
    EXPECT_EQ(player->attackcount, 2);
}

// Dash and Skill in one idle frame: both start, and the dash timer ends the skill.
TEST_F(PlayerStates, ADashAndASkillInOneFrameBothStartAndTheTimerEndsTheSkill) {
    player->energy = 100;
    Key(Action::Dash, true);
    Key(Action::Skill, true);
    Frames(1);
    Key(Action::Dash, false);
    Key(Action::Skill, false);
    // The ability is the current state while Dashing is still set, so the dash timer keeps running
    // beneath it.
    ASSERT_TRUE(In(player->AbilityState.get()));
    EXPECT_EQ(player->AbilityState->type, 1);
    EXPECT_TRUE(player->Dashing);
    // No StopAttacking is sent, so the return to idle can only come from the dash timer.
    Seconds(0.34f);
    EXPECT_TRUE(In(player->IdleState.get()));
}

TEST_F(PlayerStates, AnUltimateBegunDuringTheDashOutlastsTheTimer) {
    Tap(Action::Dash);
    // The type is set before the state is entered. Unlike the skill of type 1 above, this one is
    // not cut off when the dash timer runs out, though the timer still clears Dashing.
    player->AbilityState->type = 3;
    player->ChangeState(player->AbilityState.get());
    Seconds(0.4f);
    EXPECT_TRUE(In(player->AbilityState.get()));
    EXPECT_FALSE(player->Dashing);
}

TEST_F(PlayerStates, TheFollowUpPlaysAfterComboWithoutLeavingTheState) {
    // 60 energy pays for the skill and its follow-up together, which is why it ends near 0.
    player->energy = 60;
    Tap(Action::Skill);
    ASSERT_TRUE(In(player->AbilityState.get()));
    const int pips = player->ability_count;
    Event(Trigger::Combo);
    // A second press after the Combo event turns type 1 into type 2. The first StopAttacking then
    // moves on to the follow-up, and only the second one leaves the state.
    Tap(Action::Skill);
    EXPECT_EQ(player->AbilityState->type, 2);
    Event(Trigger::StopAttacking);
    EXPECT_TRUE(In(player->AbilityState.get()));
    EXPECT_NEAR(player->energy, 0, 0.2f);  // plus a few frames of passive energy
    // The pips stop at 6: from 3 they would go to 5, from 5 only to 6.
    EXPECT_EQ(player->ability_count, std::min(pips + 2, 6));
    Event(Trigger::StopAttacking);
    EXPECT_TRUE(In(player->IdleState.get()));
}

// 0.2 for 2 s of real time with the animator five times faster, then 1 again.
TEST_F(PlayerStates, TheUltimateSlowsTimeForTwoRealSeconds) {
    player->ult_energy = 3000;
    Tap(Action::Ultimate);
    ASSERT_TRUE(In(player->AbilityState.get()));
    EXPECT_FLOAT_EQ(ScaleNow(), 0.2f);
    auto* animator = hero->GetComponent<sky::Animator>();
    // 5 times 0.2 is 1, so the hero's own clip keeps its normal pace while the world is slowed.
    EXPECT_FLOAT_EQ(animator->speed, 5);
    EXPECT_FALSE(manager->changecharacterable);
    // 1.9 s is still inside the slow time; the next 0.2 s carries it past 2 s.
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(ScaleNow(), 0.2f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(ScaleNow(), 1);
    EXPECT_FLOAT_EQ(animator->speed, 1);
    EXPECT_TRUE(manager->changecharacterable);
}

TEST_F(PlayerStates, AnyDownwardStickOrTheDownKeyDropsThroughAOneWayPlatform) {
    sky::SceneObject* ledge = sky::SceneObject::Create("Ledge");
    ledge->AddComponent<sky::PlatformEffector2D>();
    auto* platform = ledge->AddComponent<::OneWayPlatform>();
    // The ledge is assigned by hand, so the test needs no physical contact with it.
    player->OneWayPlatform = ledge;
    Key(Action::MoveDown, true);
    Frames(1);
    Key(Action::MoveDown, false);
    EXPECT_TRUE(platform->Dropping());
    EXPECT_EQ(platform->player.Get(), hero);
}

}  // namespace
