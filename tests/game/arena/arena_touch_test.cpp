// The arena played as a player would on a phone, by touch alone, and the pause
// menu played by keyboard and mouse, both through the game's own host with
// recorded input that names the HUD's controls by their paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/options.h"
#include "content/content.h"
#include "content/scenes/arena_scene.h"
#include "engine/core/log.h"
#include "engine/storage/user_folders.h"
#include "tests/source_files.h"

namespace {

namespace fs = std::filesystem;

constexpr float kHeroStandsAt = -1.0f;  // the field hero's y on the arena floor
constexpr int kJumpFrame = 572;         // a few frames after the jump button's tap

struct ArenaPlay {
    int exitCode = -1;
    nlohmann::json summary;
    std::string settings;  // the settings file the run left in its data folder
};

ArenaPlay PlayArena(const std::string& platform, int frames, const std::string& input) {
    const fs::path folder = fs::temp_directory_path() /
                            ("skyrend-arena-touch-" + std::to_string(::getpid()) + "-" + std::to_string(frames));
    fs::remove_all(folder);
    fs::create_directories(folder);
    app::Options o;
    o.headless = true;
    o.platform = platform;
    o.scene = content::kArenaSceneName;
    o.frames = frames;
    o.seed = 1;
    o.inputFile = (test_files::SourceDir() / input).string();
    o.dataDir = (folder / "data").string();
    o.logFile = (folder / "run.log").string();
    sky::Log::ResetCounts();
    testing::internal::CaptureStdout();
    ArenaPlay r;
    r.exitCode = app::RunHeadless(o);
    r.summary = nlohmann::json::parse(testing::internal::GetCapturedStdout(), nullptr, false);
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "data", ec))
        if (entry.path().filename() == "settings.json") r.settings = test_files::ReadAll(entry.path());
    sky::UserFolders::Override({});
    fs::remove_all(folder);
    return r;
}

void ExpectCleanRun(const ArenaPlay& r) {
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_TRUE(r.summary.is_object());
    EXPECT_EQ(r.summary["errors"], 0);
    EXPECT_EQ(r.summary["warnings"], 0) << "every control the script names is found";
    EXPECT_EQ(r.summary["paused"], false);
    EXPECT_EQ(r.summary["locks"], 0);
}

// The keyboard is ignored on a phone: all of this comes from the stick and the
// on-screen buttons.
TEST(ArenaByTouch, TheStickAndButtonsMoveJumpAttackSwitchAndFell) {
    content::RegisterAll();
    const ArenaPlay r = PlayArena("phone", 3600, "content/input/arena_touch.input");
    ExpectCleanRun(r);
    EXPECT_EQ(r.summary["platform"], "phone");
    ASSERT_TRUE(r.summary["hero"].is_object());
    EXPECT_GE(r.summary["switches"].get<int>(), 1) << "the switch button";
    EXPECT_GT(r.summary["teamDamage"].get<double>(), 0);
    EXPECT_GT(r.summary["enemiesFallen"].get<int>(), 0);
}

TEST(ArenaByTouch, TheJumpButtonLiftsTheHeroOffTheFloor) {
    content::RegisterAll();
    const ArenaPlay start = PlayArena("phone", 2, "content/input/arena_touch.input");
    const ArenaPlay r = PlayArena("phone", kJumpFrame, "content/input/arena_touch.input");
    ExpectCleanRun(r);
    ASSERT_TRUE(r.summary["hero"].is_object());
    EXPECT_GT(r.summary["hero"]["x"].get<double>(), start.summary["hero"]["x"].get<double>()) << "moved right";
    EXPECT_GT(r.summary["hero"]["y"].get<double>(), kHeroStandsAt + 1) << "in the air";
}

TEST(ArenaPauseByKeyboardAndMouse, EscapeOpensTheSliderIsDraggedAndResumeCloses) {
    content::RegisterAll();
    const ArenaPlay r = PlayArena("desktop", 180, "content/input/arena_pause.input");
    ExpectCleanRun(r);
    const nlohmann::json settings = nlohmann::json::parse(r.settings, nullptr, false);
    ASSERT_TRUE(settings.is_object()) << "the drag saved the settings";
    EXPECT_EQ(settings["Settings.UISize"], 80) << "dragged to four fifths of the track";
}

}  // namespace
