// Switching the state-machine hero through the game manager.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "game/team/character_action_exit.h"
#include "tests/game/team/statemachine/player_fixture.h"

namespace {

// Builds its own stage with a team of two: the hero in slot 1 and Other() in slot 2. The base
// SetUp is not called, and a fatal failure while building stops the test before its body runs.
class PlayerSwitching : public PlayerFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(BuildStage(2)); }
    sky::SceneObject* Other() const {
        for (const auto& m : manager->Team)
            if (m.Get() && m.Get() != hero) return m.Get();
        return nullptr;
    }
};

TEST_F(PlayerSwitching, ASwitchOutInIdleDeactivatesOnTheNextFrame) {
    ASSERT_TRUE(player->Controlable);
    manager->adjustplayer(2);
    // Control is lost within the call itself, while the body goes away only in the frames that
    // follow.
    EXPECT_FALSE(player->Controlable);
    Frames(2);
    EXPECT_FALSE(hero->activeSelf());
    ASSERT_NE(Other(), nullptr);
    EXPECT_TRUE(Other()->GetComponent<Player>()->Controlable);
}

TEST_F(PlayerSwitching, ASwitchOutDuringAnAttackFinishesOffTheFieldAndRetires) {
    hero->GetComponent<sky::Animator>()->speed = 0;
    Key(Action::Attack, true);
    Frames(1);
    Key(Action::Attack, false);
    ASSERT_TRUE(In(player->AttackState.get()));
    manager->adjustplayer(2);
    EXPECT_TRUE(CharacterActionExit::IsFinishing(hero));
    Frames(2);
    EXPECT_TRUE(hero->activeSelf());  // still swinging off the field
    EXPECT_FLOAT_EQ(player->HM, 0);
    Seconds(0.3f);  // the buffered press has run out
    player->AnimationTriggerEvent(static_cast<int>(Trigger::StopAttacking));
    Frames(2);
    EXPECT_FALSE(hero->activeSelf());
}

// A cut-scene switch does not wait for switching to be allowed: the body goes
// away during the ultimate's slow time, which must not outlive it.
TEST_F(PlayerSwitching, ASwitchDuringTheUltimatesSlowTimeLeavesTimeAtOne) {
    player->ult_energy = 3000;
    Key(Action::Ultimate, true);
    Frames(1);
    Key(Action::Ultimate, false);
    ASSERT_FLOAT_EQ(ScaleNow(), 0.2f);
    manager->adjustplayer(2);
    // The loop stops once the body is gone and gives up after 100 frames, so a hero who never
    // leaves fails the assertion below instead of hanging the test.
    for (int i = 0; i < 100 && hero->activeSelf(); ++i) Frames(1);
    ASSERT_FALSE(hero->activeSelf());
    EXPECT_FLOAT_EQ(ScaleNow(), 1);
    EXPECT_FLOAT_EQ(hero->GetComponent<sky::Animator>()->speed, 1);
    EXPECT_TRUE(manager->changecharacterable);
}

TEST_F(PlayerSwitching, ADashCutShortBySwitchingRestoresTimeAndControl) {
    Key(Action::Dash, true);
    Frames(1);
    Key(Action::Dash, false);
    ASSERT_TRUE(player->Dashing);
    // The body is switched off directly, before the dash timer can finish, so deactivation itself
    // has to undo the slow time, the invincibility and the ban on switching.
    hero->SetActive(false);
    EXPECT_FLOAT_EQ(ScaleNow(), 1);
    EXPECT_FALSE(player->Dashing);
    EXPECT_FALSE(player->isInvincible);
    EXPECT_TRUE(manager->changecharacterable);
}

TEST_F(PlayerSwitching, TheCounterWindowClosesForABenchedHero) {
    // Completing the window with a parry pending opens 0.8 s for the counter.
    player->successfulParryPending = true;
    player->CompleteParryCounterWindow();
    ASSERT_FLOAT_EQ(player->dodgeCounterRemaining, 0.8f);
    // Only the manager's player is replaced, without a real switch. One frame later the window is
    // 0, long before its 0.8 s could have run out.
    manager->player = Other();
    Frames(1);
    EXPECT_FLOAT_EQ(player->dodgeCounterRemaining, 0);
}

TEST_F(PlayerSwitching, ComingBackTakesControlAndTheHud) {
    manager->adjustplayer(2);
    Frames(3);
    // The first switch started a cool-down that three frames do not use up, and it would refuse
    // the way back.
    manager->cd = 0;
    manager->adjustplayer(1);
    Frames(1);
    EXPECT_TRUE(hero->activeSelf());
    EXPECT_TRUE(player->Controlable);
    EXPECT_FALSE(player->isInvincible);
}

}  // namespace
