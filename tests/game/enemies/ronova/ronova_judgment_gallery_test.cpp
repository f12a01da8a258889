// The judgment gallery under the game's own set-up: the cinematic plays with
// its programs and eye, and without the programs on the canvases' fallbacks.
#include "content/scenes/ronova_judgment_gallery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/ronova/ronova_judgment_spike.h"
#include "game/enemies/ronova/ronova_judgment_stage.h"
#include "tests/game/wiring/real_setup.h"

namespace {

// Plays a gallery scene for a given number of frames under the full game set-up and condenses the
// run into one plain record, which both tests then check. The watcher routes the log into a
// counter, finds the single judgment stage, and copies out what its renderers, back canvas and
// spikes show at that moment. Copying is needed because the stage is gone once the game closes.
struct JudgmentGalleryLook {
    int complaints = 0;
    bool backdrop = false, eye = false, iris = false;
    int spikes = 0, brokenSpikes = 0;
    int backPixels = 0;
};

JudgmentGalleryLook WatchJudgmentGallery(const char* scene, int frames) {
    JudgmentGalleryLook look;
    // The sink holds a reference to the local record, so it has to be taken off again before this
    // function returns.
    sky::Log::SetSink([&](const sky::LogLine& line) { look.complaints += line.level >= sky::LogLevel::Warning ? 1 : 0; });
    {
        // The inner block closes the game while the sink is still set, so a warning logged during
        // teardown counts as a complaint too.
        wiring::RealSetup game(scene, frames);
        EXPECT_TRUE(game.started());
        EXPECT_EQ(sky::Scenes::ActiveName(), scene);
        const std::vector<RonovaJudgmentStage*> stages = sky::FindObjectsOfType<RonovaJudgmentStage>();
        EXPECT_EQ(stages.size(), 1u);
        // With no stage the record keeps its defaults, so the run ends in failed checks and not in
        // a null access.
        if (!stages.empty()) {
            const RonovaJudgmentStage& s = *stages.front();
            look.backdrop = s.backdrop.Get() != nullptr;
            look.eye = s.eyeRenderer.Get() && s.eyeRenderer->enabled();
            look.iris = s.irisRenderer.Get() != nullptr;
            look.backPixels = s.BackPixelsDrawn();
            for (const sky::Ref<RonovaJudgmentSpike>& r : s.Spikes()) {
                ++look.spikes;
                look.brokenSpikes += r.Get() && r->Broken() ? 1 : 0;
            }
        }
    }
    sky::Log::SetSink(nullptr);
    return look;
}

TEST(RonovaJudgmentGallery, PlaysTheCinematicWithItsEyeAndSpikes) {
    const JudgmentGalleryLook look = WatchJudgmentGallery(content::kRonovaJudgmentGalleryScene, 340);
    EXPECT_EQ(look.complaints, 0);
    EXPECT_TRUE(look.backdrop);
    EXPECT_TRUE(look.eye) << "open by 5.6 s";
    EXPECT_TRUE(look.iris);
    EXPECT_EQ(look.spikes, 3);
    EXPECT_EQ(look.brokenSpikes, 1) << "four hits at 5 s";
}

TEST(RonovaJudgmentGallery, WithoutTheProgramsTheCanvasesDrawTheDarkness) {
    const JudgmentGalleryLook look = WatchJudgmentGallery(content::kRonovaJudgmentGalleryFallbackScene, 120);
    EXPECT_EQ(look.complaints, 0);
    EXPECT_FALSE(look.backdrop);
    EXPECT_FALSE(look.iris);
    EXPECT_TRUE(look.eye);
    EXPECT_GT(look.backPixels, 100000) << "the darkness fills the back canvas";
    // The static flag reads false after the run, although the stage in this scene was built
    // without its programs.
    EXPECT_FALSE(RonovaJudgmentStage::withholdShaders) << "only the gallery's own stage goes without";
}

}  // namespace
