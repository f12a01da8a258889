#pragma once
// A fresh engine with the team services at their launch state, an overlay HUD
// canvas of the given screen size and the input singleton, stepped at 60 Hz
// with injected touches.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "game/team/player_input.h"
#include "game/team/team_launch_resets.h"
#include "game/ui/joystick.h"

class TouchHudFixture : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    sky::SceneObject* hud = nullptr;
    PlayerInput* input = nullptr;

    void MakeHud(sky::Vec2 screen) {
        ResetTeamServices();
        sky::UI().SetScreenSize(screen);
        hud = sky::SceneObject::Create("HUD");
        hud->AddComponent<sky::RectTransform>();
        hud->AddComponent<sky::Canvas>()->UpdateRoot(screen);
        input = sky::SceneObject::Create("PlayerInput")->AddComponent<PlayerInput>();
    }
    void TearDown() override {
        sky::Input::SetPlatformOverride(std::nullopt);
        Joystick::instance = nullptr;
        ResetTeamServices();
    }
    void Frame() { engine.Tick(1.0f / 60); }
    void Touch(int finger, sky::TouchPhase phase, sky::Vec2 at) {
        sky::Input::InjectTouch(finger, phase, at);
        Frame();
    }
};
