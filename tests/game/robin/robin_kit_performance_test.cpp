// 知更鸟's stage performance: parking off the field, the ultimate's cost and
// free birds, the take-off and the self-switch, the follow above the field
// hero, the atmosphere that keeps the dance and the concert going, the
// backstage dance, pauses and locks, death, and the game manager's refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/robin/robin_skill_kit.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "tests/game/robin/robin_kit_fixture.h"

namespace {

class RobinStageTest : public RobinKitFixture {
protected:
    explicit RobinStageTest(float frame = 1.0f / 60) : RobinKitFixture(frame) {}
    sky::RigidBody2D* Rb() const { return hero->GetComponent<sky::RigidBody2D>(); }
    sky::Vec3 At() const { return hero->transform()->position(); }
    // Energy is capped at 1000, so this grant fills the ultimate exactly, whatever she had before.
    void CastUltimate() {
        kit->GrantEnergy(1000);
        Press(Action::Ultimate);
    }
    void SummonAllBirds() {
        SetSkillEnergy(100);
        Key(Action::Skill, true);
        Seconds(0.7f);
        Key(Action::Skill, false);
        Seconds(0.3f);
        ASSERT_EQ(LiveBirds(), 3);
    }
    // The lock is static and counted, so it is released until none is left; one still held would
    // freeze the next test.
    void TearDown() override {
        while (GameplayPanelInputLock::IsLocked()) GameplayPanelInputLock::Release();
        RobinKitFixture::TearDown();
    }
};

TEST_F(RobinStageTest, SwitchedOutIdleSheIsParkedAboveTheFieldHeroKeepingHerEnergyAndBirds) {
    SummonAllBirds();
    // Summoning three birds has raised the atmosphere to 16, which would start the backstage dance
    // on the switch-out; at zero she is parked instead.
    kit->atmosphere = 0;
    kit->GrantEnergy(300);
    manager->adjustplayer(2);
    sky::SceneObject* traveler = manager->player.Get();
    ASSERT_NE(traveler, hero);
    Frames(2);
    const sky::Vec3 above = traveler->transform()->position() + sky::Vec3{0, 100, 0};
    EXPECT_NEAR(At().x, above.x, 0.01f);
    EXPECT_NEAR(At().y, above.y, 0.01f);
    // With the simulation off, gravity cannot pull her down from the parking spot.
    EXPECT_FALSE(Rb()->simulated());
    EXPECT_FALSE(kit->IsPerforming());
    EXPECT_FLOAT_EQ(kit->ult_energy, 300);
    EXPECT_EQ(LiveBirds(), 3);
}

TEST_F(RobinStageTest, TheUltimateNeedsAThousandAndCompletesTheBirdsForFree) {
    kit->GrantEnergy(999);
    Press(Action::Ultimate);
    EXPECT_NE(kit->currentState, State::ULT);
    SetSkillEnergy(7);
    // 999 + 1 reaches the threshold exactly, so the same press that was refused above now works.
    kit->GrantEnergy(1);
    Frames(2);
    Press(Action::Ultimate);
    EXPECT_EQ(kit->currentState, State::ULT);
    EXPECT_FLOAT_EQ(kit->ult_energy, 0);
    EXPECT_EQ(LiveBirds(), 3);
    EXPECT_NEAR(body->energy, 7, 0.2f) << "no skill energy for the ultimate's birds";
    // Birds summoned with the skill bring a third of 16 each. Had the free ones done so too, this
    // would read 32.
    EXPECT_FLOAT_EQ(kit->atmosphere, 16) << "only the entry grant";
    EXPECT_TRUE(kit->IsAirbornePerformance());
    EXPECT_NEAR(camera->heldSize, kCameraSize / 2, 1e-3f);
}

// Runs the same take-off at each frame length in the list below, so its timing and speeds must not
// depend on the frame rate.
class RobinTakeoffTest : public RobinStageTest, public ::testing::WithParamInterface<float> {
protected:
    RobinTakeoffTest() : RobinStageTest(GetParam()) {}
};

// She rises 3 units over 0.6 s, then the next living hero takes the field at
// the take-off point and she follows 3 above it, refused to the manual switch.
TEST_P(RobinTakeoffTest, SheRisesThenHandsTheFieldOverAndFloatsAboveTheNextHero) {
    const sky::Vec3 start = At();
    CastUltimate();
    ASSERT_EQ(kit->currentState, State::ULT);
    // Half of the 0.6 s rise: an even ease has covered half of the 3 units by then, 1.5. The next
    // wait brings the total to 0.62 s, just past the hand-over.
    Seconds(0.3f);
    EXPECT_NEAR(At().y, start.y + 1.5f, 0.3f) << "half way up, eased";
    EXPECT_EQ(manager->player.Get(), hero);
    Seconds(0.32f);
    sky::SceneObject* next = manager->player.Get();
    ASSERT_EQ(next, Teammate(1));
    EXPECT_NEAR(next->transform()->position().x, start.x, 0.3f);
    EXPECT_TRUE(kit->IsBackgroundActive());
    EXPECT_NEAR(At().y, start.y + 3, 0.35f);
    manager->adjustplayer(1);
    EXPECT_EQ(manager->player.Get(), next) << "no switch to her while she performs in the air";
    // Her keys no longer reach her.
    Press(Action::Skill);
    EXPECT_TRUE(kit->IsAirbornePerformance());
    // The field hero moves away: she follows at no more than 10 units a second.
    next->transform()->SetPosition(next->transform()->position() + sky::Vec3{30, 0, 0});
    // The rigid body is moved along with the transform, so that physics does not carry on from the
    // old place.
    if (auto* rb = next->GetComponent<sky::RigidBody2D>()) rb->SetPosition({next->transform()->position().x, next->transform()->position().y});
    const float x0 = At().x;
    Seconds(1);
    // 30 units at 10 a second take about 3 s, so after one second she has covered roughly 10. The
    // 6 s after that are ample for the remaining 20.
    EXPECT_LE(At().x - x0, 10.2f);
    EXPECT_GE(At().x - x0, 9);
    Seconds(6);
    const sky::Vec3 anchor = next->transform()->position();
    EXPECT_NEAR(At().x, anchor.x, 0.2f);
    EXPECT_NEAR(At().y, anchor.y + 3, 0.2f) << "3 above, bobbing 0.15";
    kit->ExitBackground();
    EXPECT_FALSE(kit->IsPerforming());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RobinTakeoffTest, ::testing::Values(1.0f / 30, 1.0f / 60, 1.0f / 144));

class RobinAloneTest : public RobinStageTest {
protected:
    // A roster of one leaves nobody to hand the field to when the rise ends.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(BuildRobinStage({content::kRobinHeroTemplate})); }
};

TEST_F(RobinAloneTest, WithNoOtherLivingHeroTheConcertEndsAfterTheTakeoff) {
    CastUltimate();
    Seconds(0.7f);
    EXPECT_EQ(manager->player.Get(), hero);
    EXPECT_FALSE(kit->IsPerforming());
    // She is 3 units up when the concert ends, so she falls, and needs her body simulated again to
    // do it.
    EXPECT_EQ(kit->currentState, State::Fall);
    EXPECT_TRUE(Rb()->simulated());
}

TEST_F(RobinStageTest, ASkillPressDuringTheTakeoffEndsThePerformance) {
    CastUltimate();
    Seconds(0.2f);
    Press(Action::Skill);
    EXPECT_FALSE(kit->IsPerforming());
    // 0.2 s + 0.6 s passes the moment at which the rise would have handed over the field, so this
    // shows the hand-over was cancelled and not merely late.
    Seconds(0.6f);
    EXPECT_EQ(manager->player.Get(), hero);
}

TEST_F(RobinStageTest, DeathEndsAPerformanceOnTheNextFrame) {
    CastUltimate();
    Seconds(0.1f);
    // Health is written directly, with no hit raised, so the performance has to end from the zero
    // found in the next frame's update.
    body->health = 0;
    Frames(1);
    EXPECT_FALSE(kit->IsPerforming());
    EXPECT_NE(kit->currentState, State::ULT);
}

TEST_F(RobinStageTest, PauseAndLockStopTheAtmosphereAndTheFollow) {
    CastUltimate();
    // One second is past the 0.6 s rise, so the lock catches her while she follows the field hero.
    Seconds(1);
    const float atmosphere = kit->atmosphere;
    const sky::Vec3 at = At();
    GameplayPanelInputLock::Acquire();
    Seconds(1);
    EXPECT_FLOAT_EQ(kit->atmosphere, atmosphere);
    EXPECT_NEAR(At().x, at.x, 1e-4f);
    EXPECT_NEAR(At().y, at.y, 1e-4f);
    GameplayPanelInputLock::Release();
    Seconds(1);
    // The atmosphere drains by 1 a second, and 0.9 leaves room for frame rounding. The drop also
    // shows that the performance resumed after the lock.
    EXPECT_LT(kit->atmosphere, atmosphere - 0.9f);
}

TEST_F(RobinStageTest, TheFieldDanceStartsOnlyWithThreeBirdsAndTheUltimateFromItKeepsTheAura) {
    kit->StartPerformance();
    EXPECT_NE(kit->currentState, State::Skill) << "no birds: no dance";
    SummonAllBirds();
    const float before = kit->atmosphere;  // a third of the entry grant per summoned bird
    EXPECT_NEAR(before, 16, 1e-3f);
    kit->StartPerformance();
    ASSERT_EQ(kit->currentState, State::Skill);
    // 16 from the three birds plus 16 for entering the dance.
    EXPECT_NEAR(kit->atmosphere, 32, 1e-3f);
    EXPECT_TRUE(body->isInvincible) << "the intro";
    // Long enough for the intro to run out, and her invincibility with it.
    Seconds(1.2f);
    EXPECT_FALSE(kit->playingSkillIntro);
    EXPECT_FALSE(body->isInvincible);
    知更鸟技能机制* aura = kit->skillKit.Get();
    ASSERT_NE(aura, nullptr);
    EXPECT_TRUE(aura->SkillAuraActive());
    const float danced = kit->atmosphere;
    CastUltimate();
    ASSERT_EQ(kit->currentState, State::ULT);
    // The press itself takes time and drains a little, which the tolerance covers; a second grant
    // would add 16.
    EXPECT_NEAR(kit->atmosphere, danced, 0.05f) << "no second entry grant";
    EXPECT_TRUE(aura->SkillAuraActive());
}

TEST_F(RobinStageTest, ABackstageDanceRunsOnItsAtmosphereAfterASwitchOut) {
    struct Case {
        float atmosphere;
        bool dances;
    };
    for (const Case c : {Case{1.0f, true}, Case{0.5f, false}}) {
        // Each case needs a fresh stage, since the one before leaves her switched out and the
        // atmosphere spent.
        SetUp();
        kit->atmosphere = c.atmosphere;
        manager->adjustplayer(2);
        Frames(1);
        EXPECT_EQ(kit->currentState == State::Skill, c.dances) << c.atmosphere;
        if (!c.dances) continue;
        const sky::Vec3 at = At();
        Seconds(0.5f);
        EXPECT_NEAR(At().x, at.x, 0.01f) << "she dances where she stood";
        EXPECT_NEAR(At().y, at.y, 0.01f);
        // An atmosphere of 1 lasts one second: she still dances at about 0.9 s, and 0.2 s later it
        // is used up.
        Seconds(0.4f);
        EXPECT_TRUE(kit->IsPerforming());
        Seconds(0.2f);
        EXPECT_FALSE(kit->IsPerforming());
        Frames(2);
        EXPECT_NEAR(At().y, manager->player->transform()->position().y + 100, 0.01f) << "parked once it ends";
    }
}

class RobinLongConcertTest : public RobinStageTest {
protected:
    // At a tenth of a second per frame, 50 s of concert take about 500 steps instead of 3000.
    RobinLongConcertTest() : RobinStageTest(1.0f / 10) {}
};

TEST_F(RobinLongConcertTest, EnteringAtFortyTheAtmosphereCapsAtFiftyAndLastsFiftySeconds) {
    kit->atmosphere = 40;
    CastUltimate();
    ASSERT_EQ(kit->currentState, State::ULT);
    // 40 + 16 would be 56, so the cap cuts it to 50. At 1 a second that lasts 50 s, which the
    // checks at 49.5 s and 50.5 s enclose.
    EXPECT_FLOAT_EQ(kit->atmosphere, 50);
    Seconds(49.5f);
    EXPECT_TRUE(kit->IsPerforming());
    Seconds(1);
    EXPECT_FALSE(kit->IsPerforming());
}

}  // namespace
