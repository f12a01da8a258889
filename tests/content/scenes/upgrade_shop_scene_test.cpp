// The upgrade shop and the slanted roster pieces as a player meets them: a
// headless run of the stage select that buys 白厄's first level with the mouse
// (the settings file and the save file are read back), and the golden frame of
// "RosterVisualsSample" (tests/golden/ui/, SKY_UPDATE_GOLDEN=1 rewrites it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/options.h"
#include "content/content.h"
#include "content/scenes/roster_visuals_sample.h"
#include "engine/core/log.h"
#include "engine/storage/user_folders.h"
#include "tests/png_golden.h"
#include "tests/source_files.h"

namespace {

namespace fs = std::filesystem;

// Plays the real headless host inside a temporary folder named after the process id, then judges
// the run by what it leaves behind. Play fills the options, runs the host and parses the captured
// standard output into summary, so a test reads summary after Play returns. The settings and save
// files are read back from the same folder, and parsing is told not to throw: a broken or absent
// file gives a discarded value.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

class UpgradeShopScene : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("skyrend-shop-" + std::to_string(::getpid()));
    void SetUp() override {
        content::RegisterAll();
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    void TearDown() override { fs::remove_all(folder); }

    int Play(const std::string& scene, int frames, const std::string& input, const std::string& picture) {
        app::Options o;
        o.headless = true;
        o.platform = "desktop";
        o.scene = scene;
        o.frames = frames;
        o.seed = 1;
        o.screenshot = (folder / picture).string();
        if (!input.empty()) o.inputFile = (test_files::SourceDir() / input).string();
        o.dataDir = (folder / "data").string();
        o.logFile = (folder / (picture + ".log")).string();
        // Counting restarts here, so lines logged by SetUp or an earlier run are not charged to
        // this one.
        sky::Log::ResetCounts();
        // The host's summary arrives on standard output, and the whole captured text has to parse
        // as one JSON document.
        testing::internal::CaptureStdout();
        int code = app::RunHeadless(o);
        summary = nlohmann::json::parse(testing::internal::GetCapturedStdout(), nullptr, false);
        sky::UserFolders::Override({});
        return code;
    }
    nlohmann::json summary;
};

TEST_F(UpgradeShopScene, TheMouseBuysTheFirstLevelOf白厄InTheStageSelect) {
    // The temporary stream closes at the end of this statement, so the save is complete on disk
    // before the game opens it.
    std::ofstream(folder / "data" / "playerdata.json") << R"({"clearedScenes":[],"heroLevels":[],"gameCurrency":100})";
    ASSERT_EQ(Play("MainManu", 180, "content/input/shop_buy.input", "shop.png"), 0);
    EXPECT_EQ(summary["errors"], 0);
    EXPECT_EQ(summary["warnings"], 0) << "every click finds its button";
    nlohmann::json settings = ReadJson(folder / "data" / "settings.json");
    EXPECT_EQ(settings["HeroUpgrade.白厄.Level"], 1);
    // The first level costs 60, so the starting 100 leaves 40 in the save.
    EXPECT_EQ(ReadJson(folder / "data" / "playerdata.json")["gameCurrency"], 100 - 60);
}

TEST_F(UpgradeShopScene, TheRosterVisualsSampleMatchesItsGoldenFrame) {
    ASSERT_EQ(Play(content::kRosterVisualsSampleSceneName, 30, "", "roster_visuals.png"), 0);
    EXPECT_EQ(summary["errors"], 0);
    EXPECT_TRUE(png_golden::Matches(folder / "roster_visuals.png", "ui/roster_visuals.png", folder));
}

}  // namespace
