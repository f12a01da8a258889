/*
 * Runs the effect gallery scenes for a set number of frames while a log sink collects the warnings
 * and counts the errors. With the library the log has to stay empty of both; without it each
 * warning must begin with the missing-library text.
 */
#include "content/scenes/ronova_fx_gallery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/enemies/ronova/ronova_effect.h"
#include "tests/game/wiring/real_setup.h"

namespace {

struct GalleryLog {
    std::vector<std::string> warnings;
    int errors = 0;
};

GalleryLog RunGallery(const char* scene, int frames) {
    GalleryLog log;
    sky::Log::SetSink([&](const sky::LogLine& line) {
        if (line.level == sky::LogLevel::Warning) log.warnings.push_back(line.text);
        if (line.level == sky::LogLevel::Error) ++log.errors;
    });
    {
        // The inner scope ends the game while the sink is still installed, so messages logged
        // during shutdown count too.
        wiring::RealSetup game(scene, frames);
        EXPECT_TRUE(game.started());
        EXPECT_EQ(sky::Scenes::ActiveName(), scene);
    }
    // The sink refers to the local log, so it is removed before the function returns.
    sky::Log::SetSink(nullptr);
    return log;
}

TEST(RonovaFxGallery, PlaysEveryShapeCleanly) {
    const GalleryLog log = RunGallery(content::kRonovaFxGalleryScene, 40);
    EXPECT_EQ(log.errors, 0);
    EXPECT_TRUE(log.warnings.empty()) << (log.warnings.empty() ? std::string() : log.warnings.front());
}

TEST(RonovaFxGallery, WithoutTheLibraryEachEffectWarnsOnce) {
    const GalleryLog log = RunGallery(content::kRonovaFxGalleryNoLibraryScene, 20);
    EXPECT_EQ(log.errors, 0);
    // 20 + 1 + 2 + 1 = 24.
    EXPECT_EQ(log.warnings.size(), 24u) << "twenty shapes, the domain burst's effect, the giant and the second crow, the dash storm";
    for (const std::string& w : log.warnings) EXPECT_EQ(w.rfind(RonovaEffect::kMissingLibraryWarning, 0), 0u) << w;
}

}  // namespace
