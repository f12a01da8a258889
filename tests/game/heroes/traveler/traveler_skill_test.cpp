#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "game/combat/projectiles/attackarea.h"
#include "traveler_fixture.h"

namespace {

// A wind sword that stays, so every one conjured can be counted.
class CountedSword : public sky::Behaviour {
    SKY_COMPONENT(CountedSword)
};

class TravelerSkillTest : public TravelerFixture {
protected:
    void SetUp() override {
        TravelerFixture::SetUp();
        if (!sky::Templates::Has("CountedSword"))
            sky::Templates::Register("CountedSword", [](sky::SceneObject& root) {
                root.SetName("CountedSword");
                root.AddComponent<CountedSword>();
            });
        kit->windsword = sky::Templates::Get("CountedSword");
    }
    int Swords() const { return CountNamed<CountedSword>("CountedSword(Clone)"); }
    // Holds Skill until the charge begins; the frames the wind-up took.
    int HoldIntoCharge() {
        Key(Action::Skill, true);
        Frames(1);
        EXPECT_EQ(kit->currentState, State::Skill);
        return FramesUntilAnimator(旅行者::kSkillChargeState);
    }
};

TEST_F(TravelerSkillTest, HeldSkillConjuresASwordEverySecondFrameAndEndsAtFullCharge) {
    ASSERT_GE(HoldIntoCharge(), 0);
    ASSERT_TRUE(kit->charging);
    int frames = 0;
    std::vector<int> swordFrames;
    while (InAnimator(旅行者::kSkillChargeState) && frames < 200) {
        int before = Swords();
        Frames(1);
        ++frames;
        if (Swords() > before) swordFrames.push_back(frames);
    }
    const int conjured = Swords();
    ASSERT_GE(swordFrames.size(), 2u);
    EXPECT_EQ(swordFrames[1] - swordFrames[0], 2);  // 1/60 s a frame: one sword every second frame
    EXPECT_TRUE(InAnimator(旅行者::kSkillReleaseState));  // still held: the full charge ends it
    EXPECT_FALSE(kit->charging);
    EXPECT_NEAR(frames * kFrame, kit->maxChargeTime, 2 * kFrame);
    EXPECT_NEAR(conjured, 60, 1);
    EXPECT_TRUE(sky::Templates::Has(content::kTravelerWindSwordTemplate));
    Key(Action::Skill, false);
}

TEST_F(TravelerSkillTest, AFullChargeStillLandsItsReleaseCut) {
    Mainbehavier* foe = Foe(1.2f);
    ASSERT_GE(HoldIntoCharge(), 0);
    ASSERT_GE(FramesUntilAnimator(旅行者::kSkillReleaseState), 0);
    Key(Action::Skill, false);
    const float beforeRelease = foe->health;
    Frames(12);  // the release cut lands 0.1 s in
    EXPECT_TRUE(InAnimator(旅行者::kSkillReleaseState));
    EXPECT_LT(foe->health, beforeRelease);
    Seconds(0.4f);
    EXPECT_EQ(kit->currentState, State::Idle);
}

TEST_F(TravelerSkillTest, LettingGoEndsTheChargeOnTheNextFrame) {
    ASSERT_GE(HoldIntoCharge(), 0);
    Frames(10);
    Key(Action::Skill, false);
    Frames(1);
    EXPECT_TRUE(InAnimator(旅行者::kSkillReleaseState));
    EXPECT_FALSE(kit->charging);
    Seconds(0.5f);
    EXPECT_EQ(kit->currentState, State::Idle);
}

TEST_F(TravelerSkillTest, LettingGoDuringTheWindUpStillRunsOneChargeFrame) {
    Press(Action::Skill);
    ASSERT_EQ(kit->currentState, State::Skill);
    ASSERT_GE(FramesUntilAnimator(旅行者::kSkillChargeState), 0);
    EXPECT_TRUE(kit->charging);
    Frames(1);
    EXPECT_TRUE(InAnimator(旅行者::kSkillReleaseState));
    EXPECT_NEAR(kit->charge, kFrame, 1e-5f);
}

TEST_F(TravelerSkillTest, HoldingThroughTheReleaseStartsTheNextSkillOnceTheCooldownIsOver) {
    Key(Action::Skill, true);
    Frames(1);
    ASSERT_FLOAT_EQ(kit->cooldownRemaining, kit->skillCooldown);
    ASSERT_GE(FramesUntilAnimator(旅行者::kSkillChargeState), 0);
    int frames = FramesUntilAnimator(旅行者::kSkillWindUpState, 400);
    EXPECT_GE(frames, 0);
    EXPECT_EQ(kit->currentState, State::Skill);
    EXPECT_GT(frames * kFrame, kit->maxChargeTime);  // a whole charge and release came first
    Key(Action::Skill, false);
}

TEST_F(TravelerSkillTest, TheSkillWaitsForItsCooldown) {
    Press(Action::Skill);
    Seconds(0.75f);  // wind-up, one charge frame and the release are over
    ASSERT_EQ(kit->currentState, State::Idle);
    ASSERT_GT(kit->cooldownRemaining, 0);
    Press(Action::Skill);
    EXPECT_EQ(kit->currentState, State::Idle);
    Seconds(0.3f);
    EXPECT_LE(kit->cooldownRemaining, 0);
    Press(Action::Skill);
    EXPECT_EQ(kit->currentState, State::Skill);
}

TEST_F(TravelerSkillTest, WindSwordsPullAndCutFoesAndTakeUpTheirElement) {
    Mainbehavier* foe = Foe(1.2f);
    Frames(2);
    Aura(*foe, Mainbehavier::Element::火);
    Frames(1);
    ASSERT_EQ(foe->Elist[0], Mainbehavier::Element::火);
    float before = foe->health;
    ASSERT_GE(HoldIntoCharge(), 0);
    Seconds(0.3f);
    EXPECT_LT(foe->health, before);
    EXPECT_TRUE(kit->touchelement);
    EXPECT_EQ(body->currentElement, Mainbehavier::Element::火);
    EXPECT_EQ(kit->FirstAttackArea()->Aelement, Mainbehavier::Element::火);
    Key(Action::Skill, false);
    Seconds(0.5f);
    ASSERT_NE(kit->currentState, State::Skill);
    EXPECT_FALSE(kit->touchelement);
    EXPECT_EQ(kit->FirstAttackArea()->Aelement, Mainbehavier::Element::无);
}

TEST_F(TravelerSkillTest, WindSwordCutsOutsideTheSkillDoNothing) {
    Mainbehavier* foe = Foe(1.2f);
    Frames(2);
    float before = foe->health;
    kit->WindSword();
    kit->WindSwordrelease();
    EXPECT_FLOAT_EQ(foe->health, before);
}

}  // namespace
