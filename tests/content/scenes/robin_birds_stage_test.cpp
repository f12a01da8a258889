// The birds stage played headless through the game's own host with its
// conductor's keys: three birds fly with the field hero, the skill kit buffs
// it, the enemies stand still under the hold, and the stage's spotlights
// colour its lit floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "content/scenes/robin_birds_stage.h"
#include "headless_scene_run.h"
#include "tests/png_golden.h"
#include "tests/source_files.h"

namespace {

namespace fs = std::filesystem;

// Pixels of the stage's lit floor (the left third of the frame, the band
// below the floor line) that the spotlights coloured: under the dim light
// alone the floor is a dark grey.
int TintedFloor(const png_golden::Picture& p) {
    int n = 0;
    for (int y = p.height * 78 / 100; y < p.height * 92 / 100; ++y)
        for (int x = 0; x < p.width / 3; ++x) {
            const unsigned char* c = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
            const int hi = std::max({c[0], c[1], c[2]}), lo = std::min({c[0], c[1], c[2]});
            n += hi - lo > 50 && hi > 150 ? 1 : 0;
        }
    return n;
}

TEST(RobinBirdsStage, BirdsFlyTheKitBuffsTheHoldFreezesAndTheStageLightsItsFloor) {
    HeadlessSceneRun run = PlayHeadlessScene(
        content::kRobinBirdsStageSceneName, "robin-birds", 240, [](app::Options& o, const fs::path& folder) {
            o.screenshot = (folder / "birds.png").string();
            o.inputFile = (test_files::SourceDir() / "content/input/robin_birds_stage.input").string();
        });
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.summary.is_object());
    EXPECT_EQ(run.summary["errors"], 0);
    const nlohmann::json& birds = run.summary["robinBirds"];
    EXPECT_EQ(birds["alive"], 3);
    EXPECT_EQ(birds["summons"], 1);
    EXPECT_EQ(birds["auraOn"], true);
    EXPECT_EQ(birds["concertoOn"], true);
    EXPECT_NEAR(birds["heroDamageBonus"].get<double>(), 1.1, 1e-4);
    EXPECT_EQ(birds["heroAttackBonus"], 0);  // no 知更鸟原 beside the kit: no attack snapshot
    EXPECT_GE(birds["frozenEnemies"].get<int>(), 1);
    EXPECT_EQ(birds["holds"], 1);
    EXPECT_EQ(birds["confetti"], 1);
    EXPECT_EQ(birds["stageShown"], true);
    const png_golden::Picture shot = png_golden::Read(run.folder / "birds.png").value_or(png_golden::Picture{});
    EXPECT_GT(TintedFloor(shot), 150);
    fs::remove_all(run.folder);
}

}  // namespace
