// "older_heroes_arena" played headless through the game's own host with its
// recorded input: KeQing, Venti, Traveler and the fire swordsman each use
// their skill and ultimate, and the team switches through all four.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/options.h"
#include "content/content.h"
#include "content/scenes/older_arena_scene.h"
#include "engine/core/log.h"
#include "engine/storage/user_folders.h"

namespace {

namespace fs = std::filesystem;

fs::path OlderHeroesSourceDir() {
    if (const char* dir = std::getenv("SKY_SOURCE_DIR")) return dir;
    return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

nlohmann::json PlayOlderHeroesArena() {
    fs::path folder = fs::temp_directory_path() / ("skyrend-older-heroes-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    app::Options o;
    o.headless = true;
    o.scene = content::kOlderHeroesArenaSceneName;
    o.frames = 5400;
    o.seed = 1;
    o.inputFile = (OlderHeroesSourceDir() / "content/input/older_heroes_arena.input").string();
    o.dataDir = (folder / "data").string();
    o.logFile = (folder / "run.log").string();
    sky::Log::ResetCounts();
    testing::internal::CaptureStdout();
    const int code = app::RunHeadless(o);
    const std::string line = testing::internal::GetCapturedStdout();
    sky::UserFolders::Override({});
    fs::remove_all(folder);
    EXPECT_EQ(code, 0);
    return nlohmann::json::parse(line, nullptr, false);
}

TEST(OlderHeroesArena, TheRecordedRunUsesEveryHerosSkillAndUltimateAndSwitchesThroughAll) {
    content::RegisterAll();
    const nlohmann::json s = PlayOlderHeroesArena();
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["errors"], 0);
    EXPECT_EQ(s["warnings"], 0);
    const nlohmann::json& t = s["trial"];
    EXPECT_GE(t["switches"].get<int>(), 4);
    EXPECT_GE(t["enemiesKilled"].get<int>(), 1);
    for (const char* hero : {"KeQing(Clone)", "Venti(Clone)", "OlderTraveler(Clone)", "NewBehaviourScript(Clone)"}) {
        SCOPED_TRACE(hero);
        EXPECT_GE(t["skills"].value(hero, 0), 2);
        EXPECT_GE(t["ultimates"].value(hero, 0), 1);
    }
}

}  // namespace
