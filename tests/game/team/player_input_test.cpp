/*
 * Tests the touch input, the parry gauge and the parry window. Touches are recorded as they come,
 * but their down and up edges appear on the next tick and last for one. A panel lock or a defeated
 * team clears what is held. The gauge is spent by parries and refilled by game time, while the
 * window expires by its own duration.
 */
#include "game/team/player_input.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "game/combat/attackdata.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/parry_property.h"
#include "team_fixture.h"

using Action = PlayerKeyBindings::Action;

class PlayerInputTest : public TeamFixture {
protected:
    PlayerInput* input = nullptr;
    void SetUp() override {
        TeamFixture::SetUp();
        input = MakeInput();
    }
};

TEST_F(PlayerInputTest, PressAndReleaseInOneFrameGiveBothEdgesOnTheNextStep) {
    // The second argument names the owner of the touch. After the release nothing is held, yet
    // both edges have to wait for the tick or a quick tap would be lost.
    input->SetTouch(Action::Dash, 11, true);
    input->SetTouch(Action::Dash, 11, false);
    EXPECT_FALSE(input->MobileHeld(Action::Dash));
    engine.Tick(0.02f);
    EXPECT_TRUE(input->MobileDown(Action::Dash));
    EXPECT_TRUE(input->MobileUp(Action::Dash));
    EXPECT_TRUE(PlayerKeyBindings::GetKeyDown(Action::Dash));
    engine.Tick(0.02f);
    EXPECT_FALSE(input->MobileDown(Action::Dash));
    EXPECT_FALSE(input->MobileUp(Action::Dash));
}

TEST_F(PlayerInputTest, TwoOwnersKeepAnActionHeldUntilTheLastLetsGo) {
    input->SetTouch(Action::Attack, 1, true);
    input->SetTouch(Action::Attack, 2, true);
    engine.Tick(0.02f);
    EXPECT_TRUE(input->MobileDown(Action::Attack));
    // One owner is left, so there is no up edge yet and the held time goes on counting.
    input->SetTouch(Action::Attack, 1, false);
    engine.Tick(0.02f);
    EXPECT_TRUE(input->MobileHeld(Action::Attack));
    EXPECT_FALSE(input->MobileUp(Action::Attack));
    EXPECT_GT(input->MobileAttackHeldSeconds(), 0.0f);
    input->SetTouch(Action::Attack, 2, false);
    engine.Tick(0.02f);
    EXPECT_FALSE(input->MobileHeld(Action::Attack));
    EXPECT_TRUE(input->MobileUp(Action::Attack));
    EXPECT_FLOAT_EQ(input->MobileAttackHeldSeconds(), 0.0f);
    EXPECT_GT(input->LastAttackInputTime(), 0.0f);
}

TEST_F(PlayerInputTest, TheLockClearsHeldFlagsAndEdgesAndRefusesPresses) {
    input->SetTouch(Action::Skill, 3, true);
    input->OnDashButtonDown();
    EXPECT_TRUE(input->Dash());
    // Clears the pressed flags at once, without waiting for a tick.
    GameplayPanelInputLock::Acquire();
    EXPECT_FALSE(input->abilityPressed);
    EXPECT_FALSE(input->dashPressed);
    input->SetTouch(Action::Skill, 3, true);
    input->OnAttackButtonDown();
    engine.Tick(0.02f);
    EXPECT_FALSE(input->MobileDown(Action::Skill));
    EXPECT_FALSE(input->attackPressed);
    for (Action a : PlayerKeyBindings::EditableActions()) EXPECT_FALSE(PlayerKeyBindings::GetKey(a));
    GameplayPanelInputLock::Release();
    engine.Tick(0.02f);
    // Unlocking does not bring the old touch back; it takes a new press.
    EXPECT_FALSE(input->MobileHeld(Action::Skill));
}

TEST_F(PlayerInputTest, InteractStaysAllowedBehindTheLockWhileADialogueRuns) {
    bool dialogue = true;
    // Reads the local by reference, so changing dialogue below changes the answer at once.
    PlayerKeyBindings::DialogueRunning = [&] { return dialogue; };
    MakeManager();
    GameplayPanelInputLock::Acquire();
    EXPECT_TRUE(PlayerKeyBindings::IsActionAllowed(Action::Interact));
    EXPECT_FALSE(PlayerKeyBindings::IsActionAllowed(Action::Attack));
    input->OninteractButtonDown();
    engine.Tick(0.02f);
    EXPECT_TRUE(input->Interact());
    EXPECT_TRUE(PlayerKeyBindings::GetKeyDown(Action::Interact));
    manager->gameStatus = true;  // the menu pause stops it again
    EXPECT_FALSE(PlayerKeyBindings::IsActionAllowed(Action::Interact));
    manager->gameStatus = false;
    dialogue = false;
    // The lock is still held, so with the dialogue over Interact is refused again.
    EXPECT_FALSE(input->Interact());
}

TEST_F(PlayerInputTest, ADefeatedTeamClearsEverything) {
    bool defeated = false;
    PlayerKeyBindings::IsTeamDefeated = [&] { return defeated; };
    input->SetTouch(Action::Jump, 4, true);
    defeated = true;
    // The defeat is noticed on the tick, which drops the touch before its down edge can appear.
    engine.Tick(0.02f);
    EXPECT_FALSE(input->spacePressed);
    EXPECT_FALSE(input->MobileDown(Action::Jump));
}

TEST_F(PlayerInputTest, NumberedButtonsIgnoreUnknownValues) {
    input->OnButtonClick(static_cast<int>(PlayerInput::Input::switchs));
    // 9 is no known button; it must leave the pressed switch button alone.
    input->OnButtonClick(9);
    EXPECT_TRUE(input->Switch());
    input->OnButtonUp(static_cast<int>(PlayerInput::Input::switchs));
    EXPECT_FALSE(input->Switch());
}

TEST_F(PlayerInputTest, ParryCostsAndTheFeedbackCrossing) {
    struct Row {
        float start;
        bool heavy;
        bool noAttack;
        float after;
        int plays;
    };
    // A heavy hit costs 20, a light one or a missing attack 10, and the gauge stops at 0. The
    // feedback plays once when the number of whole tens drops: 25 to 15 goes from two to one, 60
    // to 40 still plays once, and 5 to 0 has no ten to lose.
    const Row rows[] = {
        {15, true, false, 0, 1}, {15, false, false, 5, 1}, {25, false, false, 15, 1},
        {10, false, true, 0, 1}, {5, true, false, 0, 0},   {60, true, false, 40, 1},
    };
    sky::SceneObject* button = sky::SceneObject::Create(PlayerInput::kSwitchButtonName);
    sky::Image* image = button->AddComponent<sky::Image>();
    for (const Row& r : rows) {
        // Both values start equal, so only the parry cost counts as a change.
        input->ParryTime = input->lastParryValue = r.start;
        input->switchFeedbackPlays = 0;
        Attackdata attack;
        attack.selfhm = r.heavy ? Mainbehavier::hitmode::z重击 : Mainbehavier::hitmode::q轻击;
        PlayerInput::ConsumeParryFor(r.noAttack ? nullptr : &attack);
        EXPECT_FLOAT_EQ(input->ParryTime, r.after) << r.start;
        EXPECT_EQ(input->switchFeedbackPlays, r.plays) << r.start;
        // The button shows the share of a full gauge of 60: 40 left fills two thirds.
        EXPECT_FLOAT_EQ(image->fillAmount(), r.after / 60.0f);
    }
    EXPECT_FLOAT_EQ(PlayerInput::ParryCost(nullptr), 1.0f);
}

TEST_F(PlayerInputTest, TheGaugeRefillsOnPhysicsTimeOnly) {
    input->ParryTime = input->lastParryValue = 0;
    // The gauge gains 0.8 a second: 624 steps of 0.02 s give 9.984, and one more gives 10.
    engine.StepFrames(624, 0.02f);
    EXPECT_LT(input->ParryTime, 10.0f);
    engine.StepFrames(1, 0.02f);
    EXPECT_NEAR(input->ParryTime, 10.0f, 1e-3f);
    engine.StepFrames(3125, 0.02f);  // 75 s from empty in all
    EXPECT_NEAR(input->ParryTime, 60.0f, 0.01f);
    // Already full, so further steps must not lift it above 60.
    engine.StepFrames(10, 0.02f);
    EXPECT_FLOAT_EQ(input->ParryTime, 60.0f);

    input->ParryTime = 0;
    // A time scale of 0 stops game time, and the refill with it.
    sky::Time::SetTimeScale(0);
    engine.StepFrames(50, 0.02f);
    EXPECT_FLOAT_EQ(input->ParryTime, 0.0f);
    sky::Time::SetTimeScale(1);
    GameplayPanelInputLock::Acquire();  // the lock does not stop the refill
    engine.StepFrames(50, 0.02f);
    EXPECT_GT(input->ParryTime, 0.0f);
}

TEST_F(PlayerInputTest, AParryWindowLivesForItsDurationOfGameTime) {
    // Starts away from time 0, so a window that ignored its creation time would show.
    engine.StepFrames(250, 0.02f);  // game time 5
    float created = sky::Time::GameTime();
    ParryProperty* w = ParryProperty::CreateParryProperty({1, 2}, {3, 4}, 2, nullptr, 0.3f);
    EXPECT_FLOAT_EQ(w->creationTime, created);
    EXPECT_EQ(ParryProperty::GetCurrentParryProperty(), w);
    engine.StepFrames(14, 0.02f);  // 0.28 s later: still returned
    EXPECT_TRUE(ParryProperty::HasParryProperty());
    EXPECT_NEAR(w->GetRemainingTime(), 0.02f, 1e-3f);
    // Now 0.32 s old, past its 0.3 s.
    engine.StepFrames(2, 0.02f);
    EXPECT_FALSE(ParryProperty::HasParryProperty());
    EXPECT_TRUE(w->IsExpired());
    ParryProperty::CreateParryProperty({}, {}, 1, nullptr, 1);
    // This window had a whole second to run, so only the clearing can have removed it.
    ParryProperty::ClearParryProperty();
    EXPECT_EQ(ParryProperty::GetCurrentParryProperty(), nullptr);
}
