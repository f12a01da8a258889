// Her wings, her dash and her skill: the jump press that jumps, opens and
// folds; the stick's one hover per hold; the glide's eased speed; the back-step
// and the dash without a charge; the skill's cost, invulnerability, domain and
// wings, cancelled by a dash and finished off the field; the animation and
// effect warnings given once.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "game/robin/robin_links.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_skill_wings.h"
#include "game/robin/robin_stage_domain.h"
#include "game/team/robin_switch_dodge.h"
#include "game/ui/joystick.h"
#include "tests/game/robin/original/robin_original_fixture.h"

namespace {

// Reaches each move through key presses or the stick, steps the simulation and reads back the
// kit's state, her body, the rigid body and the animator. The fixture leaves her idle on the
// ground, so the air cases start with JumpAndRise() and the skill cases set her energy before they
// press. Waits are chosen to fall on either side of a moment in a clip, or to count the frames
// until a state returns. Tear-down clears the static joystick pointer, because one case creates a
// stick and the pointer would outlive its scene.
class RobinOriginalMoves : public RobinOriginalFixture {
protected:
    void TearDown() override {
        Joystick::instance = nullptr;
        RobinOriginalFixture::TearDown();
    }
    int Warnings(const std::string& start) const {
        int n = 0;
        // rfind from position 0 can match only at the start of the text, which makes this a prefix
        // test.
        for (const sky::LogLine& l : log.Lines()) n += l.text.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST_F(RobinOriginalMoves, AJumpPressJumpsOnTheGroundOpensTheWingsInTheAirAndFoldsThem) {
    ASSERT_NO_FATAL_FAILURE(JumpAndRise(5));
    Press(Action::Jump);
    EXPECT_EQ(kit->currentState, State::Hover);
    EXPECT_TRUE(kit->IsHovering());
    // Gravity is off while she hovers. Folding the wings has to put back the 7 checked below, or
    // she would not fall as before.
    EXPECT_FLOAT_EQ(rb->gravityScale(), 0);
    EXPECT_TRUE(InAnimator(知更鸟原::kHoverOpenState));
    const RobinSkillWings* wings = hero->GetComponent<RobinSkillWings>();
    ASSERT_NE(wings, nullptr);
    EXPECT_TRUE(wings->playing && wings->feathersOnly) << "the feathers, not the skill's wings";
    Press(Action::Jump);
    EXPECT_EQ(kit->currentState, State::Fall);
    EXPECT_FALSE(kit->IsHovering());
    EXPECT_FLOAT_EQ(rb->gravityScale(), 7);
}

TEST_F(RobinOriginalMoves, OpeningWhileRisingEasesToAStandstillThenTheSinkEasesIn) {
    ASSERT_NO_FATAL_FAILURE(JumpAndRise(3));
    // A known upward speed makes the easing measurable. The opening frame may change it, so the
    // entry speed is read back below and not taken to be 10.
    rb->SetVelocityY(10);
    Key(Action::Jump, true);
    Frames(1);
    Key(Action::Jump, false);
    ASSERT_TRUE(kit->IsHovering());
    EXPECT_FLOAT_EQ(kit->hoverOpenDuration, 0.9f) << "the length of the wing-opening clip";
    const float entry = kit->hoverEntryVerticalSpeed;
    EXPECT_GT(entry, 8);
    // Half the 0.9 s opening leaves half the entry speed, and its end leaves none. The sink then
    // takes 1.2 s to reach 2.5 downward, so 0.6 s into it the speed is 1.25, and at 3 s it is
    // still 2.5.
    struct Sample {
        float at, speed;
    } samples[] = {{0.45f, 0.5f * entry}, {0.9f, 0}, {0.9f + 0.6f, -1.25f}, {0.9f + 1.2f, -2.5f}, {3, -2.5f}};
    // The frame that opened the wings has already run. Each wait below is the difference to the
    // next sample, so the times do not add up twice.
    float now = 1.0f / 60;
    for (const Sample& s : samples) {
        Seconds(s.at - now);
        now = s.at;
        EXPECT_NEAR(rb->velocity().y, s.speed, 0.25f) << s.at;
    }
    EXPECT_TRUE(InAnimator(知更鸟原::kHoverLoopState));
}

TEST_F(RobinOriginalMoves, TheStickHeldUpWhileFallingOpensTheWingsOncePerHold) {
    auto* stick = sky::SceneObject::Create("移动摇杆")->AddComponent<Joystick>();
    Frames(1);
    ASSERT_EQ(Joystick::instance.Get(), stick);
    ASSERT_NO_FATAL_FAILURE(JumpAndRise(2));
    stick->pressed = true;
    stick->ApplyDrag({0, 1});
    Frames(10);
    EXPECT_FALSE(kit->IsHovering()) << "not while rising";
    ASSERT_GE(FramesUntilState(State::Hover, 60), 0) << "once she falls";
    Press(Action::Jump);
    ASSERT_EQ(kit->currentState, State::Fall);
    // The stick stays up from before the fold until after this check, so falling with it held must
    // not be enough to reopen the wings.
    Frames(5);
    EXPECT_FALSE(kit->IsHovering()) << "the same hold opens them only once";
    // One frame without the press ends the hold. The drag is not applied again, so the new hold
    // still points up.
    stick->pressed = false;
    Frames(1);
    stick->pressed = true;
    Frames(1);
    EXPECT_TRUE(kit->IsHovering()) << "a new hold opens them again";
}

TEST_F(RobinOriginalMoves, ADashWithoutInputStepsBackAndNothingWithoutACharge) {
    // Facing right fixes the sign of the back-step: its speed has to be negative.
    body->FacetoDirection(1);
    Press(Action::Dash);
    ASSERT_EQ(kit->currentState, State::Dash);
    EXPECT_LT(rb->velocity().x, 0) << "a back-step against her facing";
    EXPECT_TRUE(body->isInvincible);
    // The helper gives -1 when the state does not come within the limit, so this bound also fails
    // if she stays in the dash.
    EXPECT_GE(FramesUntilState(State::Idle, 30), 10);
    EXPECT_FALSE(body->isInvincible);
    SharedDodgeCharges::SetCount(0);
    Press(Action::Dash);
    EXPECT_EQ(kit->currentState, State::Idle);
    InstallRobinLinks();  // as the game's launch does
    Press(Action::Attack);
    ASSERT_EQ(kit->currentState, State::Attack);
    // The result is true although no charge is left: it tells that her kit took the call, not that
    // a dash began.
    EXPECT_TRUE(RobinSwitchDodge::TryStart(hero)) << "the parry reaches her kit";
    EXPECT_EQ(kit->currentState, State::Idle) << "without a charge she returns to idle";
}

TEST_F(RobinOriginalMoves, TheSkillCostsTwentyGuardsHerUntilTheClipEndsAndLaysOutTheDomain) {
    body->energy = 19;
    Press(Action::Skill);
    EXPECT_EQ(kit->currentState, State::Idle);
    EXPECT_NEAR(body->energy, 19, 0.1f) << "nothing spent";
    Frames(1);
    body->energy = 20;
    Press(Action::Skill);
    ASSERT_EQ(kit->currentState, State::Skill);
    EXPECT_LT(body->energy, 1);
    EXPECT_TRUE(body->isInvincible);
    EXPECT_TRUE(kit->skillKit->SkillAuraActive());
    ASSERT_NE(kit->stageDomain.Get(), nullptr);
    EXPECT_TRUE(kit->stageDomain->IsActive());
    const RobinSkillWings* wings = hero->GetComponent<RobinSkillWings>();
    ASSERT_NE(wings, nullptr);
    Seconds(0.3f);
    EXPECT_FALSE(kit->skillWingsPlayed);
    EXPECT_FALSE(wings->playing);
    // The checks at 0.3 s and 0.4 s stand on either side of the wings' start.
    Seconds(0.1f);
    EXPECT_TRUE(kit->skillWingsPlayed) << "the wings at 0.36 s";
    EXPECT_TRUE(wings->playing && !wings->feathersOnly);
    const int left = FramesUntilState(State::Idle, 120);
    // The clip lasts 17/15 s, about 1.133 s. With 0.4 s gone, some 44 frames are left: 0.4 + 44 /
    // 60 = 1.133.
    EXPECT_NEAR(0.4f + static_cast<float>(left) / 60, 17.0f / 15, 0.05f);
    EXPECT_FALSE(body->isInvincible);
    kit->skillKit->EndSkillAura();
    Frames(1);
    EXPECT_FALSE(kit->stageDomain->IsActive()) << "neither the aura nor the concerto is on";
}

TEST_F(RobinOriginalMoves, ADashCancelsTheSkill) {
    body->energy = 20;
    Press(Action::Skill);
    Seconds(0.2f);
    Press(Action::Dash);
    EXPECT_EQ(kit->currentState, State::Dash);
    EXPECT_FALSE(kit->playingSkillIntro);
    EXPECT_GE(FramesUntilState(State::Idle, 30), 0);
    // The clip was cut short, so the way out through the dash has to restore both her
    // vulnerability and her gravity.
    EXPECT_FALSE(body->isInvincible);
    EXPECT_FLOAT_EQ(rb->gravityScale(), 7);
}

TEST_F(RobinOriginalMoves, SwitchedAwayDuringTheIntroSheFinishesItThenLeavesTheField) {
    body->energy = 20;
    Press(Action::Skill);
    Seconds(0.2f);
    Press(Action::SwitchNext);
    ASSERT_NE(manager->player.Get(), hero);
    // The height at the hand-over is the baseline: she stays within 0.5 of it during the intro and
    // is more than 50 above it afterwards.
    const float y = hero->transform()->position().y;
    Seconds(0.3f);
    EXPECT_TRUE(kit->playingSkillIntro) << "the intro goes on off the field";
    EXPECT_NEAR(hero->transform()->position().y, y, 0.5f);
    // 0.2 + 0.3 + 0.8 = 1.3 s, past the clip's end at about 1.133 s.
    Seconds(0.8f);
    EXPECT_FALSE(kit->playingSkillIntro);
    EXPECT_GT(hero->transform()->position().y, y + 50) << "parked above the field hero";
}

TEST_F(RobinOriginalMoves, AMissingStateAndARepeatedEffectKeyWarnOnce) {
    kit->walkAnimation = "没有这个状态";
    Key(Action::MoveRight, true);
    // About 18 frames of walking ask for the missing state, yet a single warning is expected.
    Seconds(0.3f);
    Key(Action::MoveRight, false);
    Frames(2);
    EXPECT_EQ(Warnings("知更鸟 Animator 中找不到状态："), 1);
    kit->effectDictionary.push_back(kit->effectDictionary.front());  // a second "冲击2"
    // The list was changed directly, so the kit has to be told that its lookup is stale before the
    // next spawn.
    kit->effectLookupDirty = true;
    kit->SpawnEffectAtEpivot(" 冲击2 ");
    kit->SpawnEffectAtEpivot("冲击2");
    EXPECT_EQ(Warnings("知更鸟特效 Key 重复，保留第一项："), 1);
    EXPECT_EQ(kit->ResolveImpactEffect(), kit->effectDictionary.front().effectTemplate.Get());
}

}  // namespace
