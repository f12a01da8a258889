// "trial_sirin_ult" as the game builds it: its recorded run (the cues, the
// presentation's counters, the enemies still between the pause and the
// resume) and, in the scene drawn only on request as headless runs draw it,
// the snapshot against the frame drawn without her and shrunk to 180 rows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/content.h"
#include "content/scenes/trial_sirin_ult_scene.h"
#include "engine/core/engine.h"
#include "engine/core/run_report.h"
#include "engine/core/scene_object.h"
#include "engine/render/graphics.h"
#include "engine/render/render_module.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/user_folders.h"
#include "game/heroes/sirin/sirin_ult_presentation.h"
#include "tests/content/scenes/recorded_trial.h"

namespace {

namespace fs = std::filesystem;

TEST(TrialSirinUltRun, TheRecordedPressPlaysThePresentationOnceWithTheEnemiesHeld) {
    content::RegisterAll();
    const nlohmann::json s = recorded_trial::Play(content::kTrialSirinUltSceneName, "trial_sirin_ult.input", 240);
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["errors"], 0);
    EXPECT_EQ(s["warnings"], 0);
    const nlohmann::json& t = s["trial"];
    EXPECT_EQ(t["cues"], nlohmann::json::parse(R"(["Enter","Portal","Mirror","Prepare","Cut","Finish"])"));
    EXPECT_EQ(t["captures"], 1);
    EXPECT_EQ(t["snapshotSize"], nlohmann::json::parse("[320,180]"));
    EXPECT_EQ(t["shatters"], 1);
    EXPECT_EQ(t["cutCalls"], 1);
    EXPECT_GE(t["clears"].get<int>(), 1);
    // From the press (frame 12) to the shatter, 1.7 + 0.76 s later.
    EXPECT_NEAR(t["enemiesFrozenFrames"].get<int>(), 148, 2);
    ASSERT_EQ(t["enemiesAtPause"].size(), 2u);
    EXPECT_EQ(t["enemiesAtPause"], t["enemiesAtResume"]);
}

class TrialSirinUltDrawn : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("skyrend-sirin-ult-" + std::to_string(::getpid()));
    std::unique_ptr<sky::Engine> engine;
    SirinUltPresentation* show = nullptr;

    void SetUp() override {
        content::RegisterAll();
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        sky::UserFolders::Override(folder / "data");
        sky::RunReport::Clear();
        engine = std::make_unique<sky::Engine>();
        engine->Launch(content::kTrialSirinUltSceneName);
        sky::Rendering().SetRenderOnRequest(true);
        show = sky::FindObjectOfType<SirinUltPresentation>();
    }
    void TearDown() override {
        engine.reset();
        sky::RunReport::Clear();
        sky::UserFolders::Override({});
        fs::remove_all(folder);
    }
    void Drawn() {
        sky::Rendering().RequestFrame();
        engine->Tick(1.0f / 60.0f);
    }
    void HideHer(bool hidden) {
        for (auto* r : show->gameObject()->GetComponentsInChildren<sky::SpriteRenderer>()) r->forceRenderingOff = hidden;
        if (sky::SceneObject* p = show->portal.Get()) p->SetActive(!hidden);
    }
    // The screen as it stands, shrunk to 320 x 180 the way a blit shrinks it.
    std::shared_ptr<sky::Texture> Shrunk() {
        auto target = sky::RenderTexture::Create(320, 180, sky::RenderTextureFormat::RGBA8, "reference");
        sky::Graphics::Blit(sky::Rendering().CaptureScreen(), *target);
        auto out = sky::Texture::Create(320, 180, "reference");
        target->ReadPixels({0, 0, 320, 180}, *out, 0, 0);
        return out;
    }
};

// The pixelated entities are drawn in the frame's after-update steps: on a
// frame nobody asked to see they would show the picture of the last drawn one.
TEST_F(TrialSirinUltDrawn, TheSnapshotIsTheFrameWithoutHerShrunkAndTheTargetsComeBack) {
    ASSERT_NE(show, nullptr);
    show->PauseEnemies();
    show->OpenPortal();
    for (int i = 0; i < 6; ++i) Drawn();
    HideHer(true);
    Drawn();
    const std::shared_ptr<sky::Texture> reference = Shrunk();
    HideHer(false);
    Drawn();
    engine->Tick(1.0f / 60.0f);

    auto pooled = sky::RenderTexture::GetTemporary(320, 180, sky::RenderTextureFormat::RGBA8);
    sky::RenderTexture::ReleaseTemporary(pooled);
    auto previous = sky::RenderTexture::Create(4, 4, sky::RenderTextureFormat::RGBA8, "previous");
    sky::Graphics::SetActiveTarget(previous);
    show->Reveal();
    engine->Tick(1.0f / 60.0f);
    EXPECT_EQ(sky::Graphics::activeTarget(), previous);
    sky::Graphics::SetActiveTarget(nullptr);
    EXPECT_EQ(sky::RenderTexture::GetTemporary(320, 180, sky::RenderTextureFormat::RGBA8), pooled)
        << "the capture's temporary target went back to the pool";

    ASSERT_TRUE(show->snapshot);
    ASSERT_EQ(show->snapshot->width(), 320);
    ASSERT_EQ(show->snapshot->height(), 180);
    int differing = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            const sky::Color32 a = show->snapshot->GetPixel32(x, y), b = reference->GetPixel32(x, y);
            differing += std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8;
        }
    EXPECT_EQ(differing, 0);
    for (auto* r : show->gameObject()->GetComponentsInChildren<sky::SpriteRenderer>()) {
        if (r->gameObject()->name() != "西琳贴图") continue;
        EXPECT_FALSE(r->forceRenderingOff) << "her figure is drawn again";
    }
}

}  // namespace
