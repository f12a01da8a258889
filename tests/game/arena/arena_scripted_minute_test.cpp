// The arena's scripted minute, played headless through the game's own host:
// the recorded input attacks, switches heroes, dashes and uses an ultimate,
// enemies fall, and every 120th frame is written as a picture of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/options.h"
#include "content/content.h"
#include "content/scenes/arena_scene.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/storage/user_folders.h"
#include "game/heroes/phainon/phainon.h"
#include "game/heroes/traveler/traveler.h"
#include "tests/source_files.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 3600; // one minute at the headless 60 frames per second
constexpr int kEvery = 120;

using test_files::ReadAll;
using test_files::SourceDir;

struct MinuteRun {
    int exitCode = -1;
    nlohmann::json summary;
    std::string log;
    std::vector<std::string> frames; // the written pictures, in frame order
};

MinuteRun PlayTheMinute() {
    MinuteRun r;
    fs::path folder = fs::temp_directory_path() / ("skyrend-arena-minute-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    app::Options o;
    o.headless = true;
    o.scene = content::kArenaSceneName;
    o.frames = kFrames;
    o.inputFile = (SourceDir() / "content/input/arena_minute.input").string();
    o.framesOutDir = (folder / "frames").string();
    o.every = kEvery;
    o.dataDir = (folder / "data").string();
    o.logFile = (folder / "run.log").string();
    o.logLevel = "debug";  // the animator states are debug lines
    sky::Log::ResetCounts(); // the summary counts the lines of the whole process
    testing::internal::CaptureStdout();
    r.exitCode = app::RunHeadless(o);
    r.summary = nlohmann::json::parse(testing::internal::GetCapturedStdout(), nullptr, false);
    r.log = ReadAll(o.logFile);
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(o.framesOutDir))
        if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    std::sort(pictures.begin(), pictures.end());
    for (const fs::path& p : pictures)
        r.frames.push_back(ReadAll(p));
    sky::UserFolders::Override({});
    // SKY_KEEP_ARENA_RUN keeps the log and the pictures to look at.
    if (!std::getenv("SKY_KEEP_ARENA_RUN")) fs::remove_all(folder);
    return r;
}

// Whether the log holds "Arena: <hero> plays <state>" for one of the states.
bool Played(const std::string& log, const std::string& hero, const std::vector<std::string>& states) {
    for (const std::string& s : states)
        if (log.find("Arena: " + hero + " plays " + s + "\n") != std::string::npos) return true;
    return false;
}

// One test, one run: the minute is the expensive part (most of it drawing the
// frames), and each test of the suite runs in a process of its own.
TEST(ArenaScriptedMinute, TheHeroesAttackSwitchDashUseAnUltimateAndEnemiesFall) {
    content::RegisterAll();
    for (const std::string& name : content::ArenaHeroNames())
        ASSERT_TRUE(sky::Templates::Has(name)) << "the roster's hero " << name << " has no template";
    const MinuteRun r = PlayTheMinute();
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_TRUE(r.summary.is_object()) << "the run prints its one-line JSON summary";
    EXPECT_EQ(r.summary["scene"], content::kArenaSceneName);
    EXPECT_EQ(r.summary["frames"], kFrames);
    // Dash slow motion, hit pauses and the parries' strong feedback hold the
    // scaled clock back a little.
    EXPECT_GT(r.summary["gameTime"].get<double>(), 57.5);
    EXPECT_LE(r.summary["gameTime"].get<double>(), 60.01);
    EXPECT_EQ(r.summary["errors"], 0);
    EXPECT_EQ(r.summary["warnings"], 0) << "the input file is read without a bad line";

    const std::string& log = r.log;
    const std::string attack = 旅行者::kAttackStatePrefix;
    EXPECT_TRUE(Played(log, "旅行者", {旅行者::kWalkState})) << "a walk";
    EXPECT_TRUE(Played(log, "旅行者", {旅行者::kJumpState})) << "a jump";
    EXPECT_TRUE(Played(log, "旅行者", {attack + "1", attack + "2", attack + "3"})) << "attacks";
    EXPECT_TRUE(
        Played(log, "白厄", {白厄::kAttack2, 白厄::kAttack3, 白厄::kStab, 白厄::kSmash, 白厄::kSpin}));
    const size_t first = log.find("Arena: 旅行者 takes the field");
    const size_t second = log.find("Arena: 白厄 takes the field");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos) << "the switch to the second hero";
    EXPECT_LT(first, second);
    EXPECT_NE(log.find("Arena: 旅行者 takes the field", second), std::string::npos) << "and back";
    EXPECT_TRUE(Played(log, "旅行者", {旅行者::kDashState}) || Played(log, "白厄", {白厄::kDash}))
        << "a dash";
    EXPECT_TRUE(Played(log, "旅行者", {旅行者::kUltState}) || Played(log, "白厄", {白厄::kTransform}))
        << "an ultimate, on energy earned in the fight";
    EXPECT_NE(log.find("falls in wave 1"), std::string::npos);
    EXPECT_GT(r.summary["enemiesFallen"].get<int>(), 0) << "the scene reports its falls";
    ASSERT_TRUE(r.summary["heroes"].is_array());
    EXPECT_EQ(r.summary["heroes"].size(), content::ArenaHeroNames().size());
    EXPECT_NE(log.find("Arena: wave 2 begins"), std::string::npos);

    ASSERT_EQ(r.frames.size(), static_cast<size_t>(kFrames / kEvery));
    EXPECT_NE(r.frames.front(), r.frames.back()) << "the pictures show the fight moving";
}

} // namespace
