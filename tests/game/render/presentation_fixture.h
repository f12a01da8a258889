/*
 * Gives presentation tests a fresh scene and a way to step time through it. SetUp() clears static
 * state first and then creates the objects, and TearDown() clears the same state again. Derived
 * fixtures that override SetUp() call this one before adding their own objects. The camera rig is
 * optional and is added by a separate call, and nothing advances until Frame() or Frames() ticks
 * the engine.
 */
#pragma once
// A tiny battle scene for the presentation classes: a game manager tagged
// "GameController", a hero on the field, the hit-feedback service and a camera
// rig (main camera with the controller, a virtual camera with noise).
#include <gtest/gtest.h>

#include "engine/cameras/camera_components.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/render/attack_sense.h"
#include "game/render/cameramain.h"
#include "game/render/presentation_links.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/parry_property.h"
#include "game/team/team_combat_context.h"

class PresentationFixture : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    gamemanager* manager = nullptr;
    AttackSense* sense = nullptr;
    sky::SceneObject* hero = nullptr;
    // These three stay null until AddCameraRig() runs or a derived fixture fills them in.
    sky::VirtualCamera* vcam = nullptr;
    sky::CameraNoise* noise = nullptr;
    Cameramain* controller = nullptr;

    void SetUp() override {
        // These four are static and not owned by the engine, so a new engine does not reset them.
        // They are cleared before any object is created that could read them.
        GameplayPanelInputLock::ForceResetForPlayMode();
        PresentationLinks::Reset();
        TeamCombatContext::CurrentTargetOf = nullptr;
        ParryProperty::ClearParryProperty();
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        hero = sky::SceneObject::Create("Hero");
        manager->player = hero;
        sense = sky::SceneObject::Create("Feedback")->AddComponent<AttackSense>();
    }
    // Runs while the engine and its objects still exist, since members are destroyed only after
    // TearDown() returns.
    void TearDown() override {
        GameplayPanelInputLock::ForceResetForPlayMode();
        PresentationLinks::Reset();
        TeamCombatContext::CurrentTargetOf = nullptr;
        ParryProperty::ClearParryProperty();
    }

    // The camera rig: the virtual camera exists before the controller looks for it.
    void AddCameraRig(float size = 6) {
        sky::SceneObject* shot = sky::SceneObject::Create("VirtualCamera");
        vcam = shot->AddComponent<sky::VirtualCamera>();
        vcam->lens.orthographicSize = size;
        noise = shot->AddComponent<sky::CameraNoise>();
        sky::SceneObject* cam = sky::SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<sky::Camera>();
        controller = cam->AddComponent<Cameramain>();
        controller->virtualCameraObject = shot;
    }

    void Frame(float dt = 0.02f) { engine.Tick(dt); }
    // Passes n * dt seconds of unscaled time: 50 frames at the default step are one second.
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
    // Imitates opening a menu. The zero is written last, so nothing that cancelling the effects
    // does to the time scale can undo the pause.
    void MenuPause() {
        manager->gameStatus = true;
        sense->CancelTimeEffectsForPause();
        sky::Time::SetTimeScale(0);
    }
};
