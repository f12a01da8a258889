/*
 * Injects keys, steps frames of 0.02 s and checks what the hero body makes of them: press and hold
 * answers, hold timers, movement axes and facing. The body is the manager's player and is made
 * controllable only after its first frame, which also finds the camera anchor and sets
 * Initialized.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/team/controlable.h"
#include "game/team/player_key_bindings.h"
#include "team_fixture.h"
#include "tests/game/hero_melee_parts.h"

namespace {

using Action = PlayerKeyBindings::Action;

class ControlableInputTest : public TeamFixture {
protected:
    Controlable* body = nullptr;

    void SetUp() override {
        TeamFixture::SetUp();
        MakeManager();
        body = MakeControlableHero();
        manager->player = body->gameObject();
        engine.Tick(0.02f);
        body->isControlable = true;
    }
    void Key(Action a, bool down) { sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(a), down); }
    void Frames(int n) { engine.StepFrames(n, 0.02f); }
};

// The two answers swap over: the press frame attacks without holding, and after 31 frames, 0.62 s,
// the body holds without attacking. Release sets the timer back to 0.
TEST_F(ControlableInputTest, HeldAttackCountsAfterTheThresholdButNotOnAPressFrame) {
    Key(Action::Attack, true);
    Frames(1);
    EXPECT_TRUE(body->IsAttacking());
    EXPECT_FALSE(body->IsHoldingAttack());
    Frames(30);  // past 0.6 s held
    EXPECT_TRUE(body->IsHoldingAttack());
    EXPECT_FALSE(body->IsAttacking());
    Key(Action::Attack, false);
    Frames(1);
    EXPECT_FALSE(body->IsHoldingAttack());
    EXPECT_FLOAT_EQ(body->attackHoldTime, 0);
}

TEST_F(ControlableInputTest, NothingCountsWhileNotControllable) {
    Key(Action::Skill, true);
    Key(Action::Jump, true);
    Frames(40);
    EXPECT_TRUE(body->IsHoldingAbility());
    EXPECT_TRUE(body->IsHoldingJump());
    EXPECT_TRUE(body->IsPressingJumping());
    // Both keys stay down, so losing control alone must clear the hold timers.
    body->isControlable = false;
    Frames(1);
    EXPECT_FLOAT_EQ(body->eHoldTime, 0);
    EXPECT_FLOAT_EQ(body->spaceHoldTime, 0);
    EXPECT_FALSE(body->IsAbility());
    EXPECT_FALSE(body->IsPressingJumping());
}

TEST_F(ControlableInputTest, FirstFrameFindsTheCameraAnchor) {
    ASSERT_TRUE(body->CameraPoint());
    EXPECT_EQ(body->CameraPoint()->name(), "CMP");
    EXPECT_EQ(body->Initialized, 1);
}

TEST_F(ControlableInputTest, HorizontalKeysTurnABodyThatMayTurn) {
    body->turnaroundable = true;
    Key(Action::MoveLeft, true);
    Frames(1);
    EXPECT_FLOAT_EQ(body->HM, -1);
    EXPECT_FLOAT_EQ(body->HM2, -1);
    EXPECT_FLOAT_EQ(body->direction, -1);
    // Facing shows as the sign of the x scale, so a turn to the left makes it negative.
    body->FacetoToInput();
    EXPECT_LT(body->transform()->localScale().x, 0);
}

}  // namespace
