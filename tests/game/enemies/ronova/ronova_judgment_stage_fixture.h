#pragma once
// A judgment stage with a fixed seed under a main camera of the boss's
// framing (orthographic half height 15 at 16:9, at the origin), floor at
// y 0, with the eye's frame sequences and the effect library registered.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/effects/ronova_fx_library.h"
#include "content/effects/ronova_judgment_art.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/ronova/ronova_judgment_spike.h"
#include "game/enemies/ronova/ronova_judgment_stage.h"
#include "game/enemies/ronova/ronova_mask_library.h"

class JudgmentStageFixture : public ::testing::Test {
protected:
    using Stage = RonovaJudgmentStage;
    sky::Engine engine;
    sky::LogCapture log;
    sky::Camera* camera = nullptr;

    void SetUp() override {
        content::RegisterRonovaFx();
        content::RegisterRonovaJudgmentArt();
        sky::SceneObject* c = sky::SceneObject::Create("Main Camera");
        c->SetTag("MainCamera");
        camera = c->AddComponent<sky::Camera>();
        camera->orthographicSize = 15;
    }
    void TearDown() override {
        Stage::withholdShaders = false;
        RonovaMaskLibrary::cached.reset();
    }

    static std::vector<sky::Vec2> Lanes(int n, float width = 5.7f) {
        std::vector<sky::Vec2> out;
        for (int i = 0; i < n; ++i) out.push_back({-16 + 8.0f * static_cast<float>(i), width});
        return out;
    }
    Stage* Make(std::vector<sky::Vec2> lanes = Lanes(3), int seed = 5, Stage::Timeline t = {},
                float cameraSize = 15) {
        return Stage::Create(camera, 0, 0, 20, lanes, t, 10, seed, cameraSize, 0.4f);
    }
    // A copy of a canvas's pixels after the latest tick.
    static Stage::Pixels Copy(const Stage::Canvas& c) { return c.pixels ? *c.pixels : Stage::Pixels{}; }
    static bool Empty(const Stage::Canvas& c) {
        for (const sky::Color32& p : *c.pixels)
            if (p.a != 0) return false;
        return true;
    }
};
