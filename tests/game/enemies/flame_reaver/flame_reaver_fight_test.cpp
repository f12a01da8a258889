// The boss's fight: the wake and entrance, the attack loop, stagger, the
// half-health stun, the charges and ultimates, the warning and the copy buff.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/team/player_input.h"
#include "flame_reaver_fixture.h"

namespace {
// Lists the states the counting test below treats as raising attackcount. Attack2, Dash and
// SplitAttack3 are left out, so passing through them does not move that test's tally.
bool CountsAsAttack(ReaverState s) {
    return s == ReaverState::Attack || s == ReaverState::Attack3 || s == ReaverState::SplitAttack ||
           s == ReaverState::SplitAttack2 || s == ReaverState::SingleCloneAttack;
}
}  // namespace

// The two distances bracket the wake range: at 41 the boss stays idle for half a second, at 30 a
// single step starts the entrance. Invincibility and the camera entry must both be gone once the
// entrance is over.
TEST_F(FlameReaverFixture, TheHeroComingNearWakesTheBossOnceWithMusicAndCameraFocus) {
    MakeBoss();
    PlaceHero(41);
    Seconds(0.5f);
    EXPECT_EQ(brain->currentState, ReaverState::Idle);
    EXPECT_LE(body->anger, 0);
    PlaceHero(30);
    Steps(1);
    ASSERT_EQ(brain->currentState, ReaverState::ShowUp);
    EXPECT_TRUE(body->isInvincible);
    EXPECT_TRUE(music->isPlaying());
    // This is an assertion rather than an expectation because the next line reads front(), which
    // needs a non-empty list.
    ASSERT_FALSE(camera->Tlist.empty());
    EXPECT_EQ(camera->Tlist.front().Get(), brain->transform());
    ASSERT_TRUE(RunUntil(ReaverState::Idle, 3));
    EXPECT_FALSE(body->isInvincible);
    EXPECT_TRUE(camera->Tlist.empty());
    for (int i = 0; i < 25 * 50; ++i) {  // 25 s: past the body's own 20 s of anger
        Steps(1);
        ASSERT_NE(brain->currentState, ReaverState::ShowUp) << "a second entrance after " << i << " steps";
    }
    // The loop has run 5 s longer than the body's own anger lasts, so a value still at 10 means it
    // is being kept up and has not simply run down.
    EXPECT_EQ(body->anger, 10);
}

// The first test shows the boss's entry leaving a list it has to itself. Here another target is
// set during the entrance, and afterwards the list holds two entries with that target first, so
// ending the entrance must not drop whatever happens to be in front.
TEST_F(FlameReaverFixture, ReleasingTheFocusLeavesAnotherTargetInFront) {
    MakeBoss();
    PlaceHero(30);
    Steps(1);
    sky::SceneObject* other = sky::SceneObject::Create("Other");
    camera->setTarget(other->transform());
    ASSERT_TRUE(RunUntil(ReaverState::Idle, 3));
    ASSERT_EQ(camera->Tlist.size(), 2u);
    EXPECT_EQ(camera->Tlist.front().Get(), other->transform());
}

TEST_F(FlameReaverFixture, WithoutAHeroOnTheFieldTheBossWaitsQuietly) {
    // Cleared before MakeBoss, which already runs a frame. The hero object still exists and is
    // placed within reach, so what keeps the boss idle is the manager's null player; restoring it
    // wakes the boss on the next step.
    manager->player = nullptr;
    MakeBoss();
    PlaceHero(5);
    Seconds(1);
    EXPECT_EQ(brain->currentState, ReaverState::Idle);
    EXPECT_EQ(Errors(), 0);
    manager->player = hero->gameObject();
    Steps(1);
    EXPECT_EQ(brain->currentState, ReaverState::ShowUp);
}

// Draws the close-range choice 200 times by forcing the boss back into Walk and taking one step
// each time.
TEST_F(FlameReaverFixture, ACloseHeroDrawsAttack2OrAttack3WithEqualChance) {
    MakeBoss();
    WakeAndEnter(5);
    ASSERT_TRUE(RunUntil(ReaverState::Walk, 2.5f));
    Steps(1);
    EXPECT_TRUE(brain->currentState == ReaverState::Attack2 || brain->currentState == ReaverState::Attack3);
    int split = 0;
    for (int i = 0; i < 200; ++i) {
        // Ends the attack in progress and clears the rest left over from it, so that the single
        // step after entering Walk is enough for a fresh choice.
        body->StopAttacking();
        brain->attackRecoveryRemaining = 0;
        brain->SwitchState(ReaverState::Walk);
        Steps(1);
        split += brain->currentState == ReaverState::Attack2 ? 1 : 0;
    }
    // An even chance over 200 draws has a mean of 100 and a standard deviation of about 7, so the
    // limits of 70 and 130 lie more than four deviations out. They catch a lopsided choice without
    // demanding an exact split.
    EXPECT_GT(split, 70);
    EXPECT_LT(split, 130);
}

// Watches the loop from outside, step by step for at most 90 s, and counts entries into the
// counted states until the charge starts.
TEST_F(FlameReaverFixture, FiveCountedAttacksLeadToChargingAtTheNextIdle) {
    MakeBoss();
    WakeAndEnter(5);
    int counted = 0;
    ReaverState last = brain->currentState;
    for (int i = 0; i < 90 * 50 && brain->currentState != ReaverState::Charging; ++i) {
        Steps(1);
        // Compares with the previous step's state, so an attack lasting many steps counts once.
        // The variable last is updated at the end of the loop, which lets the check below see the
        // state the charge was entered from.
        if (brain->currentState != last && CountsAsAttack(brain->currentState)) ++counted;
        if (brain->currentState == ReaverState::Charging) { EXPECT_EQ(last, ReaverState::Idle); }
        last = brain->currentState;
    }
    ASSERT_EQ(brain->currentState, ReaverState::Charging);
    EXPECT_EQ(counted, 4);  // the count starts at 1
    // The count goes back to 0 here, not to its starting value of 1.
    EXPECT_EQ(brain->attackcount, 0);
}

// One row of the far-hero table: where the hero stands, the value forced into singleCloneChance,
// whether the boss gets a clone template, and the state its decision must lead to.
struct FarHeroCase {
    float heroX;
    float chance;
    bool withClone;
    ReaverState expected;
};

class FlameReaverFarHero : public FlameReaverFixture, public ::testing::WithParamInterface<FarHeroCase> {};

// Lets the boss walk until its ranged decision is due, then follows the chosen branch to its end:
// a dash must turn into Attack, a single clone attack must bring the boss back to Idle.
TEST_P(FlameReaverFarHero, AfterWalkingTheBossSendsACloneOrDashesIntoAnAttack) {
    const FarHeroCase c = GetParam();
    MakeBoss(0, c.withClone);
    brain->singleCloneChance = c.chance;
    WakeAndEnter(c.heroX);
    ASSERT_TRUE(RunUntil(ReaverState::Walk, 2.5f));
    // The extra 0.1 s is five steps of slack, because RunUntil moves in whole steps and the
    // decision falls due somewhere between two of them.
    ASSERT_TRUE(RunUntil(c.expected, brain->rangedDecisionDelay + 0.1f))
        << "state " << static_cast<int>(brain->currentState) << " at x " << brain->transform()->position().x;
    if (c.expected == ReaverState::Dash) {
        EXPECT_TRUE(RunUntil(ReaverState::Attack, 1.05f));
    } else {
        // Stops the test on a null clone, since the next line reads the clone's state through this
        // reference.
        ASSERT_NE(brain->singleAttackingClone.Get(), nullptr);
        const ReaverState cloneState = brain->singleAttackingClone->currentState;
        EXPECT_TRUE(cloneState == ReaverState::SplitAttack || cloneState == ReaverState::SplitAttack2);
        EXPECT_TRUE(RunUntil(ReaverState::Idle, 6.1f));
    }
}

// With the hero at 30, a chance of 1 sends the clone and a chance of 0 dashes. The last two rows
// keep the chance at 1 and still expect a dash: one because there is no template to copy, the
// other because a hero at 13 is too near for the clone.
INSTANTIATE_TEST_SUITE_P(Ranges, FlameReaverFarHero,
                         ::testing::Values(FarHeroCase{30, 1, true, ReaverState::SingleCloneAttack},
                                           FarHeroCase{30, 0, true, ReaverState::Dash},
                                           FarHeroCase{30, 1, false, ReaverState::Dash},
                                           FarHeroCase{13, 1, true, ReaverState::Dash}));

TEST_F(FlameReaverFixture, AnAttackWhoseClipNeverEndsItIsCutAfterTwelveSecondsButNotTheCharge) {
    // Has to come before MakeBoss, which reads the flag while building the animator controller.
    AttackClipsNeverStop();
    MakeBoss();
    brain->SwitchState(ReaverState::Attack);
    // 11.9 s is 595 steps, just short of the cut; the ten steps that follow bring the total to
    // 12.1 s, just past it. The charge is then held for 13 s to show that the same limit does not
    // apply to it.
    Seconds(11.9f);
    EXPECT_EQ(brain->currentState, ReaverState::Attack);
    EXPECT_TRUE(body->attacking);
    Seconds(0.2f);
    EXPECT_EQ(brain->currentState, ReaverState::Idle);
    EXPECT_FALSE(body->attacking);
    brain->SwitchState(ReaverState::Charging);
    Seconds(13);
    EXPECT_EQ(brain->currentState, ReaverState::Charging);
}

// Compares CanBeStaggered with a fixed set for each state value, so both a missing and an extra
// protection fail.
TEST_F(FlameReaverFixture, StaggerIsRefusedInExactlyTheProtectedStates) {
    MakeBoss();
    const std::set<ReaverState> protectedStates{ReaverState::Charging, ReaverState::GetStunk, ReaverState::Stay,
                                                ReaverState::ULT,      ReaverState::ShowUp,   ReaverState::ULT2,
                                                ReaverState::Staggered};
    // Walks the enum by number from 0 up to SingleCloneAttack. A state added after that one would
    // not be visited unless this bound moves with it.
    for (int s = 0; s <= static_cast<int>(ReaverState::SingleCloneAttack); ++s) {
        // Writes the field directly instead of calling SwitchState, so no entry code runs and the
        // answer depends on the state alone.
        brain->currentState = static_cast<ReaverState>(s);
        EXPECT_EQ(brain->CanBeStaggered(), !protectedStates.count(brain->currentState)) << "state " << s;
    }
}

TEST_F(FlameReaverFixture, AStaggerEndsInIdleWithTheRest) {
    MakeBoss();
    WakeAndEnter(5);
    body->staggerDuration = 0.5f;
    brain->SwitchState(ReaverState::Attack3);
    // A hundred points against the fixture's toughnessmax of 10, so one call is enough to break
    // the boss out of Attack3, which is not a protected state.
    body->AddStagger(100);
    EXPECT_EQ(brain->currentState, ReaverState::Staggered);
    ASSERT_TRUE(RunUntil(ReaverState::Idle, 1.5f));
    // RunUntil returns as soon as it sees Idle, so at most a step or two of the 2 s rest has run
    // off. The tolerance of 0.05 covers that.
    EXPECT_NEAR(brain->attackRecoveryRemaining, 2, 0.05f);
    EXPECT_TRUE(body->walkable);
    EXPECT_FALSE(body->attacking);
}

TEST_F(FlameReaverFixture, CrossingHalfHealthStunsOnceThenTheRecoveryAttackThenIdle) {
    MakeBoss();
    WakeAndEnter(5);
    // Exactly half, not below it: the threshold itself already counts as crossed.
    body->health = body->MaxHealth / 2;
    Steps(1);
    ASSERT_EQ(brain->currentState, ReaverState::GetStunk);
    EXPECT_TRUE(brain->halfhealth);
    // With the step above, this ends 4.92 s into the stun, before the recovery attack; the next
    // ten steps pass the 5 s mark, where its clip must be playing.
    Seconds(4.9f);
    EXPECT_EQ(brain->currentState, ReaverState::GetStunk);
    EXPECT_FALSE(Playing(盗火行者::kAttack3Anim));
    Seconds(0.2f);
    EXPECT_TRUE(Playing(盗火行者::kAttack3Anim));
    ASSERT_TRUE(RunUntil(ReaverState::Idle, 1.5f));
    // Health falls further below half and two more seconds pass. A check that looked at health
    // alone would stun the boss again here.
    body->health -= 100;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        ASSERT_NE(brain->currentState, ReaverState::GetStunk);
    }
}

TEST_F(FlameReaverFixture, TheHalfHealthChargeFloatsSummonsSplitClonesAndBreaksAfterFourLosses) {
    MakeBoss();
    WakeAndEnter(5);
    // Set by hand so that the charge takes its half-health form while the boss's health is still
    // full, which keeps the stun of the crossing itself out of this test.
    brain->halfhealth = true;
    const float startY = brain->transform()->position().y;
    brain->SwitchState(ReaverState::Charging);
    // At 1.9 s the boss has already risen more than 2 units but no clone is out yet, so the
    // summoning begins after the rise.
    Seconds(1.9f);
    EXPECT_GT(brain->transform()->position().y, startY + 2);
    EXPECT_TRUE(ActiveClones().empty());
    EXPECT_EQ(camera->Tlist.front().Get(), brain->transform());
    int lost = 0;
    std::set<int> killed;
    for (int i = 0; i < 8 * 50 && brain->currentState == ReaverState::Charging; ++i) {
        Steps(1);
        for (盗火行者* clone : ActiveClones()) {
            auto* cloneBody = clone->gameObject()->GetComponent<Enemy>();
            // Skips clones that are already dead and those killed before. Remembering the instance
            // ids makes lost a count of different clones, even if a dead one is still listed on
            // the next step.
            if (cloneBody->health <= 0 || killed.count(clone->GetInstanceID())) continue;
            EXPECT_TRUE(clone->currentState == ReaverState::SplitAttack ||
                        clone->currentState == ReaverState::SplitAttack2);
            // The split clones appear at the hero's x, which WakeAndEnter set to 5, and not at the
            // boss.
            EXPECT_NEAR(clone->transform()->position().x, 5, 0.1f);
            cloneBody->health = 0;
            killed.insert(clone->GetInstanceID());
            ++lost;
        }
    }
    // The loop ends as soon as the boss leaves Charging, so exactly four means the fourth loss
    // broke the charge and no fifth was needed.
    EXPECT_EQ(lost, 4);
    EXPECT_EQ(brain->currentState, ReaverState::GetStunk);
    EXPECT_TRUE(camera->Tlist.empty());
}

TEST_F(FlameReaverFixture, TheChargeBeforeHalfHealthEndsInUlt2WithClonesFromAlternatingSides) {
    MakeBoss();
    WakeAndEnter(5);
    const float startY = brain->transform()->position().y;
    brain->SwitchState(ReaverState::Charging);
    Seconds(1.9f);
    const float y = brain->transform()->position().y;
    // Before half health the rise is small: between 0.4 and 1.05 units in the same 1.9 s in which
    // the half-health charge climbs more than 2.
    EXPECT_GT(y, startY + 0.4f);
    EXPECT_LT(y, startY + 1.05f);
    // The fixture's charge clips carry no events, so the test sends the trigger that finishes the
    // charge itself.
    brain->AnimTrigger(ReaverState::Charging);
    ASSERT_EQ(brain->currentState, ReaverState::ULT2);
    EXPECT_TRUE(body->isInvincible);
    std::vector<float> sides;
    // Holds the side the next clone will use. When brain->count changes during a step, a clone was
    // sent with the old value, which is why the position is worked out from this copy: with the
    // hero at 5, a count of 1 gives x 6 and a count of -1 gives x 4.
    float count = brain->count;
    for (int i = 0; i < 150 && brain->currentState == ReaverState::ULT2; ++i) {
        Steps(1);
        if (brain->count == count) continue;
        const float expectedX = 5 + count;
        bool found = false;
        for (盗火行者* clone : ActiveClones())
            found |= clone->currentState == ReaverState::SplitAttack3 &&
                     std::fabs(clone->transform()->position().x - expectedX) < 0.05f;
        EXPECT_TRUE(found) << "no clone at " << expectedX << " after " << i << " steps";
        EXPECT_LE(brain->statetimer, 2.0f);
        sides.push_back(count);
        count = brain->count;
    }
    EXPECT_EQ(sides, (std::vector<float>{1, -1, 1, -1, 1}));
    ASSERT_TRUE(RunUntil(ReaverState::Idle, 1.5f));
    EXPECT_FALSE(body->isInvincible);
    // Ending the ultimate has to give the body its gravity back, or the boss would stay in the
    // air.
    EXPECT_NE(body->rb->gravityScale(), 0);
}

TEST_F(FlameReaverFixture, ACopysUltimateBonusIsPermanentAndOverwrittenByTheNextUltimate) {
    MakeBoss();
    WakeAndEnter(5);
    brain->halfhealth = true;
    盗火行者* copy = brain->ClonePool.front().Get();
    auto* copyBody = copy->gameObject()->GetComponent<Enemy>();
    // The bonus is ten attack per recyclecount: 2 gives 20 here, and 3 gives 30 further down.
    copy->recyclecount = 2;
    brain->SwitchState(ReaverState::ULT);
    // The trigger during the boss's ULT is what sends this pooled copy into its own ULT. The test
    // holds the front of the pool and expects that very copy to be used.
    brain->AnimTrigger(ReaverState::ULT2);
    ASSERT_EQ(copy->currentState, ReaverState::ULT);
    EXPECT_FLOAT_EQ(copyBody->ATK(), copyBody->UnbuffedAttack() + 20);
    Seconds(3);
    EXPECT_FALSE(copy->gameObject()->activeSelf());  // back in the pool, bonus kept
    brain->SwitchState(ReaverState::Charging);        // removes only the boss's own buff
    EXPECT_FLOAT_EQ(copyBody->ATK(), copyBody->UnbuffedAttack() + 20);
    copy->recyclecount = 3;
    // Activated by hand rather than through the boss, so that the same copy performs the second
    // ultimate. The result must be 30 and not 50: the new bonus replaces the old one instead of
    // adding to it.
    copy->gameObject()->SetActive(true);
    copy->SwitchState(ReaverState::ULT);
    EXPECT_FLOAT_EQ(copyBody->ATK(), copyBody->UnbuffedAttack() + 30);
}

// The gauge value to put into ParryTime and the name of the sign's template that it must bring up.
struct WarningCase {
    float gauge;
    const char* effect;
};

class FlameReaverWarning : public FlameReaverFixture, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(FlameReaverWarning, OpensTheWindowSixUnitsAheadAndShowsTheSignTheGaugeAllows) {
    PlayerInput* input = sky::SceneObject::Create("Input")->AddComponent<PlayerInput>();
    MakeBoss();
    input->ParryTime = GetParam().gauge;
    // Facing left puts the window on the negative side, so the check is for x minus 6; a position
    // that ignored direction would fail.
    body->direction = -1;
    brain->Warning();
    const ParryProperty* window = ParryProperty::GetCurrentParryProperty();
    ASSERT_NE(window, nullptr);
    const sky::Vec3 at = brain->transform()->position();
    EXPECT_NEAR(window->Position.x, at.x - 6, 1e-4f);
    EXPECT_NEAR(window->EnemyPosition.x, at.x, 1e-4f);
    EXPECT_EQ(window->Strength, 10);
    EXPECT_FLOAT_EQ(window->Duration, 0.4f);
    EXPECT_EQ(window->t.Get(), brain->transform());
    // An instance bears its template's name with "(Clone)" added, so TestFxReady is looked up as
    // TestFxReady(Clone) and the template itself cannot match.
    const std::string copyName = std::string(GetParam().effect) + "(Clone)";
    EXPECT_NE(sky::FindObjectByName(copyName), nullptr);
    // 17 steps: the sign must have vanished by then, a little before the window's own 0.4 s are
    // over.
    Seconds(0.34f);
    EXPECT_EQ(sky::FindObjectByName(copyName), nullptr);
}

// A gauge of 10 shows the ready sign and 9.5 the short one, so the limit lies above 9.5 and no
// higher than 10.
INSTANTIATE_TEST_SUITE_P(Gauge, FlameReaverWarning,
                         ::testing::Values(WarningCase{10, "TestFxReady"}, WarningCase{9.5f, "TestFxShort"}));

TEST_F(FlameReaverFixture, ASoundIndexOutsideTheListPlaysNothingAndWarnsOnce) {
    MakeBoss();
    // One usable clip and one empty slot. Index 2 is past the end, -1 is before the start and 1 is
    // inside the list but null; each call must add one warning. Index 0 adds none, so the total
    // stays at three.
    brain->SoundEffects = {sky::AudioClip::Create("Slash", 100, 1, 44100), nullptr};
    auto warnings = [this] { return log.Count(sky::LogLevel::Warning); };
    const int before = warnings();
    for (int i : {2, -1, 1}) {
        const int had = warnings();
        brain->PlaySound(i);
        EXPECT_EQ(warnings(), had + 1) << "index " << i;
    }
    brain->PlaySound(0);
    EXPECT_EQ(warnings(), before + 3);
}
