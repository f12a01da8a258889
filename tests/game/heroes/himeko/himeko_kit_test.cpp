// The gunner's kit: charges, the entry attack, the skill and its buff, the
// ultimate gate, the mech melee cycle, the slider, the fall into a walk and
// the OnHit energy.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/selectable.h"
#include "game/combat/creature_buffs.h"
#include "game/heroes/himeko/laser.h"
#include "tests/game/heroes/himeko/himeko_fixture.h"

namespace {

// Tests write charges, energy and counts straight into the kit and then press keys, so a gate is
// tried at its exact threshold without playing up to it.
class HimekoKit : public HimekoFixture {};

TEST_F(HimekoKit, WithoutChargesAHeldAttackIsANormalAttackAndASwitchInPlaysNoEntry) {
    kit->assistCharges = 0;
    Key(Action::Attack, true);
    bool special = false;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Gathered on every frame, since a special attack could start and end within the 1.2 s
        // hold and be missed by one check at the end.
        special = special || kit->currentState == State::SpecialAttack;
    }
    Key(Action::Attack, false);
    EXPECT_FALSE(special);
    EXPECT_GT(kit->tally.normalShots, 0);
    Frames(30);
    // Stands for a switch-in. With no charge to spend, the entry attack must not start and the
    // count must not drop below zero.
    kit->onreset();
    EXPECT_FALSE(kit->enteringAssist);
    Frames(2);
    EXPECT_FALSE(InAnimator("Skill5"));
    EXPECT_EQ(kit->assistCharges, 0);
}

TEST_F(HimekoKit, AHeldAttackWithAChargeSendsTheCrossingDrones) {
    kit->assistCharges = 2;
    Key(Action::Attack, true);
    // The key is let go only once the special attack has begun, because an early release would
    // make it a normal attack. One of the two charges pays for it.
    ASSERT_GE(FramesUntil(State::SpecialAttack, 80), 0);
    Key(Action::Attack, false);
    EXPECT_EQ(kit->assistCharges, 1);
    EXPECT_TRUE(InAnimator("Skill3"));
    EXPECT_EQ(kit->squadron.spawned, 2);
}

TEST_F(HimekoKit, AnEntryThatFindsAnotherClipEndsAfterAQuarterSecond) {
    kit->assistCharges = 1;
    kit->onreset();
    Frames(1);
    ASSERT_TRUE(InAnimator("Skill5"));
    // Takes the animator out of the entry clip by force, as an interruption would. The entry can
    // then no longer end with its clip, and a time limit must end it: still entering at 0.22 s,
    // over by 0.26 s.
    hero->GetComponent<sky::Animator>()->Play("Idle", 0, 0);
    Frames(11);  // 0.22 s
    EXPECT_TRUE(kit->enteringAssist);
    Frames(2);
    EXPECT_FALSE(kit->enteringAssist);
}

TEST_F(HimekoKit, SkillsAreFiveSecondsApartRefillTwoChargesAndRefreshTheBuff) {
    kit->assistCharges = 2;
    Press(Action::Skill);
    ASSERT_EQ(kit->currentState, State::Skill);
    EXPECT_EQ(kit->assistCharges, 3) << "min(2 + 2, 3)";
    const auto* buff = body->Buffs().Find(kit, 姬子启行::kAttackBuff, CreatureBuffStat::AttackFlat);
    ASSERT_NE(buff, nullptr);
    EXPECT_FLOAT_EQ(buff->value, 30);
    Seconds(2);
    Press(Action::Skill);
    EXPECT_NE(kit->currentState, State::Skill) << "still cooling down";
    Seconds(3);
    // Emptied so that the second refill shows its full two charges; from 3 the cap would hide it.
    kit->assistCharges = 0;
    Press(Action::Skill);
    ASSERT_EQ(kit->currentState, State::Skill);
    EXPECT_EQ(kit->assistCharges, 2);
    // A stacked buff would sum to 60. The remaining time checked next is back at the full 10 s,
    // although 5 s of the first buff had passed.
    EXPECT_FLOAT_EQ(body->Buffs().Sum(CreatureBuffStat::AttackFlat), 30) << "refreshed, not stacked";
    EXPECT_NEAR(body->Buffs().Remaining(kit, 姬子启行::kAttackBuff, CreatureBuffStat::AttackFlat), 10, 0.05f);
}

TEST_F(HimekoKit, TheUltimateNeedsAllOf120EnergyAndSpendsExactlyThat) {
    kit->ult_energy = 119.9f;
    Press(Action::Ultimate);
    EXPECT_NE(kit->currentState, State::Transform);
    kit->ult_energy = 125;  // the kit never holds more than 120
    // A change of zero adds nothing but still runs the clamp, which brings the 125 written above
    // down to 120.
    kit->ChangeUltEnergy(0);
    EXPECT_FLOAT_EQ(kit->ult_energy, 120);
    Press(Action::Ultimate);
    EXPECT_EQ(kit->currentState, State::Transform);
    EXPECT_FLOAT_EQ(kit->ult_energy, 0);
}

TEST_F(HimekoKit, TheMechCyclesItsMeleeClipsAndItsSixthLeadsIntoTheNextMove) {
    ASSERT_NO_FATAL_FAILURE(Transform());
    EXPECT_EQ(kit->enhancementPoints, 3);
    const char* clips[] = {"机甲melee1", "机甲melee2", "机甲melee3", "机甲melee1", "机甲melee2", "机甲melee3"};
    for (int i = 0; i < 6; ++i) {
        // Each press waits for Idle, so every swing is a separate attack and the clip index wraps
        // after the third.
        ASSERT_GE(FramesUntil(State::Idle, 60), 0) << i;
        Press(Action::Attack);
        EXPECT_TRUE(InAnimator(clips[i])) << i;
    }
    EXPECT_EQ(kit->mechAttackCount, 6);
    ASSERT_GE(FramesUntil(State::SpecialAttack, 30), 0) << "points left: the missiles first";
    // This flag carries the end of the mech across the missile attack: SpecialAttack then leads to
    // EndTransform instead of back to Idle.
    EXPECT_TRUE(kit->finishAfterEnhancedAttack);
    EXPECT_EQ(kit->enhancementPoints, 0);
    ASSERT_GE(FramesUntil(State::EndTransform, 60), 0);
}

TEST_F(HimekoKit, WithoutPointsTheSixthMeleeGoesStraightToTheEndSkill) {
    ASSERT_NO_FATAL_FAILURE(Transform());
    // Five attacks already counted make the next press the sixth, the one that ends the mech.
    kit->mechAttackCount = 5;
    Press(Action::Attack);
    // Cleared after the press and before the swing ends. The direct route to the end skill shows
    // that the points are read when the swing finishes, not when it starts.
    kit->enhancementPoints = 0;
    ASSERT_GE(FramesUntil(State::EndTransform, 40), 0);
    EXPECT_FALSE(kit->finishAfterEnhancedAttack);
}

TEST_F(HimekoKit, AnAerialMechAttackDoesNotCount) {
    ASSERT_NO_FATAL_FAILURE(Transform());
    Key(Action::Jump, true);
    Frames(6);
    ASSERT_FALSE(body->OnGround);
    Press(Action::Attack);
    EXPECT_TRUE(InAnimator("机甲attack"));
    EXPECT_EQ(kit->mechAttackCount, 0);
    Key(Action::Jump, false);
}

TEST_F(HimekoKit, TheSliderShowsChargesInThirdsAndTheMechAttacksInSixths) {
    sky::SceneObject* widget = sky::SceneObject::Create("Slider");
    auto* slider = widget->AddComponent<sky::Slider>();
    kit->skillCooldownSlider = slider;
    for (int charges : {3, 2, 1, 0}) {
        kit->assistCharges = charges;
        Frames(1);
        EXPECT_NEAR(slider->value(), charges / 3.0f, 1e-5f) << charges;
    }
    // Only the flag is set, with no real transformation, so the slider is tested alone. It counts
    // down in both forms: 1 charge of 3 shows a third, and 4 attacks of 6 also leave a third. The
    // flag is put back before teardown.
    kit->transformed = true;
    for (int attacks = 0; attacks <= 6; ++attacks) {
        kit->mechAttackCount = attacks;
        Frames(1);
        EXPECT_NEAR(slider->value(), (6 - attacks) / 6.0f, 1e-5f) << attacks;
    }
    kit->transformed = false;
}

TEST_F(HimekoKit, FallingFromIdleWithInputEntersFallAndThenWalkInOneFrame) {
    hero->transform()->SetPosition(hero->transform()->position() + sky::Vec3{0, 4, 0});
    Key(Action::MoveRight, true);
    int frames = 0;
    while (kit->currentState == State::Idle && frames++ < 30) Frames(1);
    Key(Action::MoveRight, false);
    EXPECT_EQ(kit->currentState, State::Walk);
    // The loop stops at the first frame that is not Idle. Finding Walk with Fall as the last state
    // proves that both changes happened within that one frame.
    EXPECT_EQ(kit->lastState, State::Fall);
}

TEST_F(HimekoKit, OwnHitsFillTheUltimateAndADestroyedKitHearsNoMore) {
    Attackdata hit;
    hit.selfdamage = 1000;
    body->OnHit.Raise(hit);
    EXPECT_FLOAT_EQ(kit->ult_energy, 15);
    // Destroys the kit component alone, so the body lives on and can still raise OnHit. A
    // connection left behind would call into a dead kit. The frame that follows lets the
    // destruction take effect.
    sky::Destroy(kit);
    Frames(1);
    body->OnHit.Raise(hit);  // the destroyed kit's connection is gone
    EXPECT_TRUE(body->OnHit.Empty());
}

TEST_F(HimekoKit, AShotWithoutItsTemplateIsNotFiredAndTheGapIsLoggedOnce) {
    kit->bullets[2] = nullptr;
    const int before = Count<Laser>();
    kit->ShootLaser({1, 0}, {}, 1, 0);
    // The same shot twice: neither may create a laser, and the second must not log the gap again.
    kit->ShootLaser({1, 0}, {}, 1, 0);
    EXPECT_EQ(Count<Laser>(), before);
    int lines = 0;
    for (const sky::LogLine& l : log.Lines()) lines += l.text.find("bullets[2]") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
