// Golden frames of a few painted effects with the game's artwork: a spike
// erupting, a feather in flight with its trail, an orb wave riding the ground
// and a giant crow diving. A mismatch leaves the frame and a diff as PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "tests/game/enemies/ronova/ronova_fx_fixture.h"
#include "tests/png_golden.h"

namespace {

namespace fs = std::filesystem;
using Shape = RonovaEffect::Shape;

// Sets a small fixed screen, camera and background colour, on which the stored pictures depend:
// changing one of them changes all four frames.
class RonovaGoldenFrames : public RonovaFxFixture {
protected:
    fs::path outDir;
    void SetUp() override {
        RonovaFxFixture::SetUp();
        // The process id keeps test processes that run at the same time from overwriting each
        // other's pictures.
        outDir = fs::temp_directory_path() / ("skyrend-ronova-golden-" + std::to_string(::getpid()));
        sky::Rendering().SetScreenSize(120, 80);
        auto* eye = sky::SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<sky::Camera>();
        camera->orthographicSize = 2.5f;
        camera->backgroundColor = {0.33f, 0.3f, 0.36f, 1};
    }
    ::testing::AssertionResult Shows(const std::string& name) {
        // The tick brings the posed scene to the screen before it is written out, so a test has to
        // finish moving and advancing its effect before it calls Shows.
        engine.Tick(1.0f / 60.0f);
        const fs::path actual = outDir / (name + ".png");
        fs::create_directories(outDir);
        sky::Rendering().screen().WritePng(actual.string());
        return png_golden::Matches(actual, "ronova/" + name + ".png", outDir);
    }
    // Takes the effect through a full charge to its release, in that order, so a test can start
    // from the released state.
    RonovaEffect* Released(Shape shape, sky::Vec2 size, sky::Vec2 at) {
        RonovaEffect* fx = Make(shape, size, at);
        fx->BeginCharge();
        fx->SetCharge(1);
        fx->Release();
        return fx;
    }
};

TEST_F(RonovaGoldenFrames, ASpikeErupting) {
    Released(Shape::Crystal, {1.2f, 2.4f}, {0, -0.6f})->Advance(0.1f, 1);
    EXPECT_TRUE(Shows("crystal_erupting"));
}

TEST_F(RonovaGoldenFrames, AFeatherInFlight) {
    RonovaEffect* fx = Released(Shape::Feather, {2.4f, 0.9f}, {-2.5f, -0.5f});
    // The flight goes in short steps so that a trail can build up along the path: twelve moves of
    // (0.25, 0.05) end at (0.5, 0.1) after 0.3 s. The direction has the slope of that path, 0.05 /
    // 0.25 = 0.2.
    for (int i = 1; i <= 12; ++i) {
        fx->transform()->SetPosition({-2.5f + 0.25f * static_cast<float>(i), -0.5f + 0.05f * static_cast<float>(i), 0});
        fx->SetDirection({1, 0.2f});
        fx->Advance(0.025f, 1);
    }
    EXPECT_TRUE(Shows("feather_flight"));
}

TEST_F(RonovaGoldenFrames, AnOrbWaveRidingTheGround) {
    // Unlike Released, this sets no charge and gives the direction before the release, so the wave
    // is heading right from the start.
    RonovaEffect* fx = Make(Shape::OrbWave, {2.4f, 1.6f}, {-2.5f, -1.4f});
    fx->BeginCharge();
    fx->SetDirection({3, 0});
    fx->Release();
    fx->SetBirdTravel(1);
    // Steps of 0.135 units in 0.045 s make 3 units per second, which agrees with the direction
    // given above; the wave ends at x -0.61.
    for (int i = 1; i <= 14; ++i) {
        fx->transform()->SetPosition({-2.5f + 0.135f * static_cast<float>(i), -1.4f, 0});
        fx->Advance(0.045f, 1);
    }
    EXPECT_TRUE(Shows("orb_wave_ground"));
}

TEST_F(RonovaGoldenFrames, AGiantCrowDiving) {
    RonovaEffect* fx = Released(Shape::Crow, {4.4f, 3}, {0, 0.2f});
    // Both calls get the same downward vector, so the bird's travel and the effect's direction
    // agree.
    fx->SetBirdTravel(0.5f, {1, -0.7f});
    fx->SetDirection({1, -0.7f});
    fx->Advance(0.3f, 1);
    EXPECT_TRUE(Shows("giant_crow_dive"));
}

}  // namespace
