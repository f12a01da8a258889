// The cryo gunner on the field: heat and overheat with the fire intervals,
// the hold that starts the gatling, the skill's cooling, the thrown sword and
// a missing template.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "game/combat/projectiles/flying_sword.h"
#include "tests/game/heroes/sandrone/sandrone_fixture.h"

namespace {

class SandroneGatling : public SandroneFixture {
protected:
    // Frames of held fire until the gun overheats; -1 when it does not.
    int FramesToOverheat(int limit) {
        // Looks before it steps, so a gun that is already overheated gives 0, and the result is
        // the number of frames really stepped.
        for (int i = 0; i < limit; ++i) {
            if (kit->overheat) return i;
            Frames(1);
        }
        return -1;
    }
    // Frames from one shot to the next: the fire clock counts frame times.
    static int FramesPerShot(float interval) {
        // Adds up frame by frame as the fire clock does, because a division would hide the
        // rounding: 0.1 s is five frames of 0.02 s, but a float sum that ends just under 0.1 needs
        // a sixth.
        float t = 0;
        int frames = 0;
        while (t < interval) {
            t += kFrame;
            ++frames;
        }
        return frames;
    }
    // Shots of the gear gun over the given frames.
    int ShotsOver(int frames) {
        // Works on the difference, since the tally runs on from the shots fired earlier in the
        // test.
        const int before = kit->tally.gearShots;
        Frames(frames);
        return kit->tally.gearShots - before;
    }
};

struct HeatCase {
    int upgrade;
    float secondsTo100;
    float overheatedInterval;
};

class SandroneHeat : public SandroneGatling, public ::testing::WithParamInterface<HeatCase> {};

// 100 heat after 3.33 s (4.76 s with the valve), the shot on that frame still
// fired; then the slow overheated fire for 6 s, after which heat is back at 0.
TEST_P(SandroneHeat, HeatRisesToAnOverheatThatFiresSlowerForSixSeconds) {
    const HeatCase c = GetParam();
    Upgrade(c.upgrade);
    Foe(4);
    ASSERT_NO_FATAL_FAILURE(StartGatling());
    // Taken once the gatling is running, so shots from before the measured stretch do not count.
    const int entered = kit->tally.gearShots;
    const int frames = FramesToOverheat(400);
    ASSERT_GE(frames, 0);
    EXPECT_NEAR(frames * kFrame, c.secondsTo100, 0.05f);
    EXPECT_FLOAT_EQ(kit->heat, 桑多涅::MaxHeat);
    // At five frames per shot, the 167 frames to an overheat at level 0 make 33 shots. One either
    // way is allowed for where the stretch begins within an interval.
    EXPECT_NEAR(kit->tally.gearShots - entered, frames / FramesPerShot(0.1f), 1) << "a shot every 0.1 s";
    const int window = 150;  // 3 s of overheated fire
    EXPECT_NEAR(ShotsOver(window), window / FramesPerShot(c.overheatedInterval), 1);
    EXPECT_TRUE(InAnimator("Special_Attack_Overheat"));
    // The overheat runs on without fire: 3 s with the key held and 2.9 s without make 5.9 s, still
    // overheated; 0.15 s more passes the sixth second.
    Key(Action::Attack, false);
    Seconds(2.9f);
    EXPECT_TRUE(kit->overheat);
    Seconds(0.15f);
    EXPECT_FALSE(kit->overheat) << "6 s after it began";
    EXPECT_FLOAT_EQ(kit->heat, 0) << "an overheat that ends empties the gun";
}

// 100 heat in 3.333 s is 30 per second; 4.762 s is 21 per second, or 0.7 of that. Level 4 keeps
// the slower heating of level 1 and shortens the overheated interval from 0.3 s to 0.12 s.
INSTANTIATE_TEST_SUITE_P(Upgrades, SandroneHeat,
                         ::testing::Values(HeatCase{0, 3.333f, 0.3f}, HeatCase{1, 4.762f, 0.3f},
                                           HeatCase{4, 4.762f, 0.12f}));

TEST_F(SandroneGatling, TheFrameThatReaches100StillFires) {
    Foe(4);
    ASSERT_NO_FATAL_FAILURE(StartGatling());
    // One frame at 30 heat per second adds 0.6, enough to pass 100 on the very next step.
    kit->heat = 99.9f;
    // Longer than both the normal 0.1 s and the overheated 0.3 s, so the shot is due whichever
    // interval the frame uses.
    kit->timer = 0.5f;  // a shot is due
    const int before = kit->tally.gearShots;
    Frames(1);
    EXPECT_TRUE(kit->overheat);
    EXPECT_EQ(kit->tally.gearShots, before + 1);
    Key(Action::Attack, false);
}

TEST_F(SandroneGatling, HeatDoesNotCoolWhileIdle) {
    ASSERT_NO_FATAL_FAILURE(StartGatling());
    Frames(30);
    Key(Action::Attack, false);
    ASSERT_GE(FramesUntil(State::Idle, 60), 0);
    // Read only in Idle, since the gatling can go on heating until its clip has ended.
    const float heat = kit->heat;
    EXPECT_GT(heat, 0);
    Seconds(2);
    EXPECT_FLOAT_EQ(kit->heat, heat);
}

// The text in the first field only labels failures; the two flags decide how the hold begins.
struct HoldCase {
    const char* from;
    bool walking, swinging;
};

class SandroneHold : public SandroneGatling, public ::testing::WithParamInterface<HoldCase> {};

// 0.6 s of holding starts the gatling from Idle, Walk or a swing; letting go
// ends it at the end of its clip.
TEST_P(SandroneHold, HoldingAttackStartsTheGatlingAndLettingGoEndsItAtTheClipsEnd) {
    const HoldCase c = GetParam();
    if (c.walking) {
        Key(Action::MoveRight, true);
        ASSERT_GE(FramesUntil(State::Walk, 20), 0);
    }
    Key(Action::Attack, true);
    // Steps one frame to prove that the swing has begun. That frame belongs to the hold, so it is
    // added back when the 0.6 s is measured.
    if (c.swinging) {
        Frames(1);
        ASSERT_EQ(kit->currentState, State::Attack);
    }
    const int frames = FramesUntil(State::SpecialAttack, 60);
    EXPECT_NEAR((frames + (c.swinging ? 1 : 0)) * kFrame, 0.6f, 0.05f) << c.from;
    Key(Action::Attack, false);
    Key(Action::MoveRight, false);
    Frames(1);
    EXPECT_EQ(kit->currentState, State::SpecialAttack) << "the clip plays out";
    ASSERT_GE(FramesUntil(State::Idle, 40), 0);
    EXPECT_TRUE(hero->GetComponent<sky::Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime < 0.2f ||
                InAnimator("Idle"));
}

INSTANTIATE_TEST_SUITE_P(From, SandroneHold,
                         ::testing::Values(HoldCase{"Idle", false, false}, HoldCase{"Walk", true, false},
                                           HoldCase{"a swing", false, true}));

TEST_F(SandroneGatling, TheSkillWhileOverheatedEmptiesTheGunAndEndsTheOverheatAtTheNextTick) {
    ASSERT_NO_FATAL_FAILURE(StartGatling());
    kit->heat = 99.9f;
    Frames(1);
    ASSERT_TRUE(kit->overheat);
    Key(Action::Attack, false);
    Press(Action::Skill);
    ASSERT_EQ(kit->currentState, State::Skill);
    EXPECT_FLOAT_EQ(kit->heat, 0);
    EXPECT_TRUE(kit->flyMode);
    // The cool-down starts on entering the skill, not when the flight ends; one frame of 0.02 s
    // has already gone, leaving 3.98.
    EXPECT_NEAR(kit->skillCD, 4, 0.03f);
    // Entering the skill empties the heat at once, while the overheat itself is ended by the
    // following tick, hence the extra frame.
    Frames(1);
    EXPECT_FALSE(kit->overheat);
    EXPECT_FLOAT_EQ(kit->heat, 0);
}

TEST_F(SandroneGatling, TheFlightEndsAfterFiveSecondsAndTheSkillCoolsForFourOrThree) {
    for (int upgrade : {0, 3}) {
        Upgrade(upgrade);
        // Cleared by hand so that the second pass does not depend on how far the first one's
        // cool-down has run.
        kit->skillCD = 0;
        Press(Action::Skill);
        ASSERT_EQ(kit->currentState, State::Skill) << upgrade;
        EXPECT_NEAR(kit->skillCD, upgrade >= 3 ? 3 : 4, 0.03f) << "one frame counted already";
        EXPECT_TRUE(InAnimator("Eskill"));
        // Still flying after 4.9 s, no longer after 5.1 s, which brackets the five seconds.
        Seconds(4.9f);
        EXPECT_EQ(kit->currentState, State::Skill);
        Seconds(0.2f);
        EXPECT_NE(kit->currentState, State::Skill);
        EXPECT_FALSE(kit->flyMode);
        Seconds(1);
    }
}

// The second swing's sword: 3 above the nearest foe, hanging 0.5 s, then
// straight down; without a foe 2 x the facing ahead.
TEST_F(SandroneGatling, TheThrownSwordFallsStraightOntoTheNearestFoeOrAheadWithoutOne) {
    for (bool withFoe : {true, false}) {
        Mainbehavier* foe = withFoe ? Foe(5) : nullptr;
        // Sets the combo position and calls the clip event directly, so no swing has to be played.
        // Index 2 throws the sword; index 1, tried after the loop, does not.
        kit->attackIndex = 2;
        kit->Animtrigger(static_cast<int>(State::SpecialAttack));
        auto swords = sky::FindObjectsOfType<飞剑射弹>();
        ASSERT_EQ(swords.size(), 1u) << withFoe;
        const sky::Vec3 made = swords[0]->transform()->position();
        const sky::Vec3 at = hero->transform()->position();
        const float x = withFoe ? foe->transform()->position().x : at.x + 2 * body->direction;
        const float y = withFoe ? foe->transform()->position().y + 3 : at.y + 3;
        EXPECT_NEAR(made.x, x, 1e-3f);
        EXPECT_NEAR(made.y, y, 1e-3f);
        // 0.4 s lies inside the 0.5 s of hanging; 0.2 s later the sword has been falling for about
        // 0.1 s.
        Seconds(0.4f);
        EXPECT_NEAR(swords[0]->transform()->position().y, made.y, 1e-3f) << "it hangs";
        Seconds(0.2f);
        EXPECT_LT(swords[0]->transform()->position().y, made.y - 0.5f) << "then falls";
        EXPECT_NEAR(swords[0]->transform()->position().x, made.x, 1e-3f) << "straight down";
        // Both go before the next pass, which expects exactly one sword and no foe to aim at.
        sky::Destroy(swords[0]->gameObject());
        if (foe) sky::Destroy(foe->gameObject());
        Frames(1);
    }
    kit->attackIndex = 1;
    kit->Animtrigger(static_cast<int>(State::SpecialAttack));
    EXPECT_EQ(Count<飞剑射弹>(), 0) << "only the second swing throws";
    EXPECT_EQ(kit->tally.swords, 2);
}

TEST_F(SandroneGatling, TheComboPlaysThreeSwingsAndTheSecondThrowsTheSword) {
    Foe(5);
    for (const char* clip : {"Attack1", "Attack2", "Attack3"}) {
        // A further swing is taken once the running clip is past 0.8, or from Idle. The wait at
        // the bottom of the loop goes to 0.85, just beyond that point.
        ASSERT_TRUE(kit->currentState == State::Idle || kit->AnimaEnd(0.8f)) << clip;
        Press(Action::Attack);
        EXPECT_TRUE(InAnimator(clip)) << clip;
        while (!kit->AnimaEnd(0.85f)) Frames(1);
    }
    EXPECT_EQ(kit->tally.swords, 1);
    // The third swing closes the combo, so the index is back at 0 and the next attack starts from
    // the first clip.
    EXPECT_EQ(kit->attackIndex, 0);
}

TEST_F(SandroneGatling, AMissingTemplateFiresNothingAndIsLoggedOnceWhileTheGunHeatsOn) {
    kit->bladeScript[0] = nullptr;
    // The count from before serves as the baseline, so bullets that already exist do not matter.
    const int bullets = Count<NormalBullet>();
    ASSERT_NO_FATAL_FAILURE(StartGatling());
    Seconds(1);
    EXPECT_EQ(Count<NormalBullet>(), bullets);
    // A second at 30 heat per second gives about 30, so the gun heats as if it had fired.
    EXPECT_GT(kit->heat, 25);
    // The tally counts shots that are due, even when no bullet can be made: 50 frames at five per
    // shot are 10, less one for the start. All of these attempts share a single log line.
    EXPECT_GE(kit->tally.gearShots, 50 / FramesPerShot(0.1f) - 1);
    EXPECT_EQ(LogLines("bladeScript[0]"), 1);
    Key(Action::Attack, false);
    // Empties the other three slots too. The throw, Skill3 and the drone launch below then have to
    // return quietly, with one line logged for each slot.
    for (size_t i = 1; i < 4; ++i) kit->bladeScript[i] = nullptr;
    kit->attackIndex = 2;
    kit->Animtrigger(static_cast<int>(State::SpecialAttack));
    kit->Skill3();
    EXPECT_EQ(kit->squadron.SendDrawn(*kit, {0, 3}, {1, 0}), nullptr);
    for (const char* entry : {"bladeScript[1]", "bladeScript[2]", "bladeScript[3]"}) EXPECT_EQ(LogLines(entry), 1);
}

}  // namespace
