// The short Ronova fight's scripted minute, played headless through the
// game's own host: the boss opens with her domain, casts her whole phase-one
// rotation, enters phase two at half health, casts her phase-two moves, offers a
// lance orb that the hero collects, and dies in her defeat cinematic, which
// ends in the battle summary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/options.h"
#include "content/content.h"
#include "content/scenes/ronova_arena.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/storage/user_folders.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "tests/source_files.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRonovaMinuteFrames = 3600;

struct RonovaMinuteRun {
    int exitCode = -1;
    nlohmann::json summary, save;
    std::string log;
};

RonovaMinuteRun PlayTheRonovaMinute() {
    RonovaMinuteRun r;
    fs::path folder = fs::temp_directory_path() / ("skyrend-ronova-minute-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    app::Options o;
    o.headless = true;
    o.scene = content::kRonovaArenaShortScene;
    o.frames = kRonovaMinuteFrames;
    o.inputFile = (test_files::SourceDir() / "content/input/ronova_arena.input").string();
    o.dataDir = (folder / "data").string();
    o.logFile = (folder / "run.log").string();
    o.logLevel = "debug";  // the casts are debug lines
    sky::Log::ResetCounts();
    testing::internal::CaptureStdout();
    r.exitCode = app::RunHeadless(o);
    r.summary = nlohmann::json::parse(testing::internal::GetCapturedStdout(), nullptr, false);
    r.log = test_files::ReadAll(o.logFile);
    r.save = nlohmann::json::parse(test_files::ReadAll(folder / "data" / "playerdata.json"), nullptr, false);
    sky::UserFolders::Override({});
    fs::remove_all(folder);
    return r;
}

TEST(RonovaArenaMinute, TheBossCastsBothPhasesAndFallsBeforeTheMinuteIsOut) {
    content::RegisterAll();
    const RonovaMinuteRun r = PlayTheRonovaMinute();
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_TRUE(r.summary.is_object()) << "the run prints its one-line JSON summary";
    EXPECT_EQ(r.summary["errors"], 0);
    EXPECT_EQ(r.summary["warnings"], 0);
    EXPECT_EQ(r.log.find(RonovaBoss::kDefeatFallbackWarning), std::string::npos) << "her lance and the camera are there";
    EXPECT_NE(r.log.find("Ronova's defeat cinematic begins"), std::string::npos);
    for (const char* skill : {"R05Domain", "R01Crystal", "R02Feathers", "R03Cross", "R11SwordStorm", "R10Teleport"})
        EXPECT_NE(r.log.find(std::string("Ronova casts ") + skill), std::string::npos) << skill;
    const size_t phaseTwo = r.log.find("Ronova enters phase two");
    ASSERT_NE(phaseTwo, std::string::npos);
    EXPECT_NE(r.log.find("Ronova casts R07Judgment", phaseTwo), std::string::npos) << "the judgment ends her opening";
    // How far into phase two she gets depends on the heroes' damage; one of her own moves at least.
    bool phaseTwoMove = false;
    for (const char* skill : {"R08Birds", "R09Pillar", "R09Dash", "R12Orb", "R13Crows", "R14GiantCrow"})
        phaseTwoMove = phaseTwoMove || r.log.find(std::string("Ronova casts ") + skill, phaseTwo) != std::string::npos;
    EXPECT_TRUE(phaseTwoMove) << "a phase-two move";
    const nlohmann::json& ronova = r.summary["ronova"];
    ASSERT_TRUE(ronova.is_object());
    EXPECT_EQ(ronova["phaseTwoReached"], true);
    EXPECT_EQ(ronova["stage"], "Dead");
    EXPECT_GE(ronova["releasedCount"].get<int>(), 10);
    EXPECT_EQ(ronova["lanceOrbs"], 1);
    EXPECT_EQ(ronova["lanceStrikes"], 1) << "the hero walks to the orb and its lance strikes her";
    EXPECT_EQ(r.summary["summaryShown"], true);
    EXPECT_EQ(r.summary["enemiesAlive"], 0);
    ASSERT_TRUE(r.save.is_object()) << "the summary saved the stage";
    ASSERT_FALSE(r.save["clearedScenes"].empty());
    EXPECT_EQ(r.save["clearedScenes"][0]["sceneName"], content::kRonovaArenaShortScene);
    EXPECT_EQ(r.summary["heroesFallen"], 0);
    EXPECT_EQ(r.summary["enemiesFallen"], 1) << "the boss: the judgment's broken spikes are obstacles, no foes";
}

}  // namespace
