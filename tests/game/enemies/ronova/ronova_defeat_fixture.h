#pragma once
// The Ronova fight of ronova_boss_fixture.h with what her defeat needs: an
// orthographic main camera under `Cameramain` with the director's brain, a
// virtual camera carrying a confiner over the arena, a sound manager, the
// defeat art and the impact-flash frames, and a boss at 0 health away.
#include <gtest/gtest.h>

#include "content/effects/impact_flash_frames.h"
#include "content/enemies/ronova_defeat_art.h"
#include "engine/audio/audio_clip.h"
#include "engine/cameras/camera_brain.h"
#include "engine/cameras/camera_components.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/render/camera.h"
#include "game/enemies/ronova/ronova_defeat_camera_offset.h"
#include "game/enemies/ronova/ronova_defeat_stage.h"
#include "game/render/cameramain.h"
#include "game/render/combat_impact_flash.h"
#include "game/render/sound_manager.h"
#include "tests/game/enemies/ronova/ronova_boss_fixture.h"

class RonovaDefeatFixture : public RonovaBossFixture {
protected:
    sky::Camera* camera = nullptr;
    sky::VirtualCamera* vcam = nullptr;
    sky::CameraConfiner2D* confiner = nullptr;
    SoundManager* sound = nullptr;

    void SetUp() override {
        RonovaBossFixture::SetUp();
        content::RegisterRonovaDefeatArt();
        content::RegisterImpactFlashFrames();
        CombatImpactFlash::ResetFrames();
        sound = sky::SceneObject::Create("Sound")->AddComponent<SoundManager>();
    }
    void TearDown() override {
        CombatImpactFlash::ResetFrames();
        SoundManager::ResetInstance();
        RonovaBossFixture::TearDown();
    }

    // The camera rig: the virtual camera exists before the controller looks for it.
    void MakeCameraRig(bool orthographic = true, sky::Vec2 boundsMin = {-22, -2}, sky::Vec2 boundsMax = {22, 22}) {
        sky::SceneObject* bounds = sky::SceneObject::Create("MainScene");
        bounds->SetTag("MainScene");
        bounds->transform()->SetPosition({(boundsMin.x + boundsMax.x) / 2, (boundsMin.y + boundsMax.y) / 2, 0});
        auto* box = bounds->AddComponent<sky::BoxCollider2D>();
        box->SetSize(boundsMax - boundsMin);
        box->SetEnabled(false);
        sky::SceneObject* shot = sky::SceneObject::Create("VirtualCamera");
        vcam = shot->AddComponent<sky::VirtualCamera>();
        vcam->lens.orthographicSize = 7.5f;
        vcam->lens.orthographic = orthographic;
        confiner = shot->AddComponent<sky::CameraConfiner2D>();
        confiner->boundingShape2D = box;
        sky::SceneObject* cam = sky::SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<sky::Camera>();
        camera->orthographic = orthographic;
        camera->orthographicSize = 7.5f;
        cam->AddComponent<sky::CameraBrain>();
        auto* controller = cam->AddComponent<Cameramain>();
        controller->virtualCameraObject = shot;
    }

    // The boss ready to die the cinematic way: her lance, spikes and sounds
    // (ten seconds long, so each one still sounds after one long frame).
    void ArmDefeat() {
        brain->defeatLance = content::RonovaDefeatLance();
        brain->defeatImpactFrames = content::RonovaDefeatImpactSpikes();
        static const sky::AudioClipPtr tone = sky::AudioClip::Create("RonovaDefeatTestTone", 441000, 1, 44100);
        brain->eyeChargeSound = brain->eyeReleaseSound = brain->judgmentPillarSound = brain->judgmentFlashSound = tone;
    }

    void Kill() { body->health = 0; }
    RonovaDefeatStage* Cinematic() const { return brain ? brain->defeatStage.Get() : nullptr; }
    int CountNamed(const std::string& name) {
        int n = 0;
        for (sky::Transform* t : engine.FindObjectsOfType<sky::Transform>(true))
            if (t->gameObject()->name() == name) ++n;
        return n;
    }
};
