// The combo and the weapon links, in both ways of playing the actions: stars
// and energy once per strike, the trace link of the fourth step, links kept
// by a dash and buffered during an action, the air combo once per landing and
// the dash counter's follow-up.
#include <gtest/gtest.h>

#include "engine/physics/rigid_body_2d.h"
#include "tests/game/heroes/sirin/sirin_fixture.h"

namespace {

// Plays her combo, weapon links, air combo and dash counter twice, once per template, and expects
// the same result from both. Most tests press keys and step frames until a state or action
// appears; the first calls the hit frame directly. A link opened with false is the trace, mode 0,
// and one opened with true is the join, mode 1.
TEST_P(SirinBothModes, OneNormalStrikeOverManyFoesGrantsOnce) {
    for (float dx : {1.0f, 1.5f, 2.0f}) FoeAhead(dx);
    Frames(2);
    // The step is set by hand to match "Attack2", because no key press has moved the combo on.
    // With three foes in reach, a grant per foe would give 450 energy instead of 150.
    kit->comboStep = 2;
    const float energy = kit->ult_energy;
    kit->HandleHitFrame("Attack2", 0);
    EXPECT_FLOAT_EQ(kit->starEnergy, 340);
    EXPECT_FLOAT_EQ(kit->ult_energy, energy + 150);
}

TEST_P(SirinBothModes, TheFourthStepOpensTheTraceLinkEvenOnCooldown) {
    FoeAhead(1.5f);
    // A running cool-down, so that the zero below can only come from the link opening.
    kit->skillTimer = 5;
    for (int press = 0; press < 4; ++press) {
        Press(Action::Attack);
        ASSERT_GE(FramesUntilAction("Attack" + std::to_string(press + 1), 40), 0) << press;
        if (press < 3) Frames(12);  // the next press is buffered to the clip's end
    }
    EXPECT_TRUE(kit->traceReady);
    EXPECT_FLOAT_EQ(kit->skillTimer, 0) << "the link clears the cool-down";
    Seconds(0.8f);
    EXPECT_FALSE(kit->traceReady) << "unused, it closes";
    // Closing unused starts the cool-down afresh instead of bringing back the 5 s left before.
    EXPECT_GT(kit->skillTimer, 11);
}

TEST_P(SirinBothModes, SkillDuringAnAttackWaitsForItsEnd) {
    FoeAhead(1.5f);
    Press(Action::Attack);
    Frames(2);
    kit->OpenWeaponLink(false);
    Press(Action::Skill);
    EXPECT_EQ(kit->currentState, State::Attack);
    // The press is kept as a mode, and the same 0 turns up as skillMode once the attack has ended.
    EXPECT_EQ(kit->bufferedWeaponMode, 0);
    ASSERT_GE(FramesUntil(State::Skill, 60), 0);
    EXPECT_EQ(kit->skillMode, 0);
    Frames(1);
    EXPECT_EQ(Playing(), "Trace");
}

TEST_P(SirinBothModes, ADashKeepsAnOpenLink) {
    kit->OpenWeaponLink(true);
    Press(Action::Dash);
    ASSERT_GE(FramesUntil(State::Dash, 5), 0);
    Seconds(1.5f);
    EXPECT_TRUE(kit->joinReady) << "the window stopped counting";
    Press(Action::Skill);
    Frames(1);
    EXPECT_EQ(kit->currentState, State::Skill);
    EXPECT_EQ(kit->skillMode, 1);
}

TEST_P(SirinBothModes, TheAirComboGivesThreeStepsOncePerLanding) {
    Press(Action::Jump);
    Frames(3);
    std::vector<std::string> steps;
    // Seven presses against three steps: a second air combo before landing would append "Attack2"
    // again and fail the comparison.
    for (int press = 0; press < 7; ++press) {
        Press(Action::Attack);
        for (int i = 0; i < 13; ++i) {
            // Adds a name only when it differs from the last one, so a step lasting many frames is
            // listed once.
            if (kit->currentState == State::Attack && (steps.empty() || steps.back() != Playing()))
                steps.push_back(Playing());
            Frames(1);
        }
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"Attack2", "Attack3", "Attack4"}));
    ASSERT_GE(FramesUntil(State::Idle, 200), 0);
    Frames(2);
    EXPECT_FALSE(kit->airComboUsed) << "landing gives the air combo back";
}

TEST_P(SirinBothModes, ADashCounterWithABufferedPressGoesOnAtTheThirdStep) {
    FoeAhead(2);
    // Opens the counter's window by hand instead of playing out a perfect dodge.
    kit->perfectDodgeAttackRemaining = 1.5f;
    Key(Action::Attack, true);
    Frames(1);
    Key(Action::Attack, false);
    ASSERT_EQ(kit->currentState, State::CounterAttack);
    EXPECT_EQ(Playing(), "DashAttack");
    Frames(3);
    Press(Action::Attack);
    ASSERT_GE(FramesUntil(State::Attack, 60), 0);
    EXPECT_EQ(kit->comboStep, 3);
    Frames(1);
    EXPECT_EQ(Playing(), "Attack3");
}

// The suffix comes from the position in Values, so the templates must stay in this order for the
// names to fit.
INSTANTIATE_TEST_SUITE_P(Modes, SirinBothModes,
                         ::testing::Values(content::kSirinTemplate, content::kSirinFramesTemplate),
                         [](const auto& info) { return info.index == 0 ? "Animator" : "Frames"; });

}  // namespace
