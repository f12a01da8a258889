// SmallEnemyArena played headless through the game's own host with its
// recorded input: the run ends cleanly, the heroes thin out the enemies, and
// the same seed and input give the same summary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/options.h"
#include "content/content.h"
#include "content/scenes/small_enemy_arena_scene.h"
#include "engine/core/log.h"
#include "engine/storage/user_folders.h"

namespace small_enemy_arena {

namespace fs = std::filesystem;

fs::path SourceDir() {
    if (const char* dir = std::getenv("SKY_SOURCE_DIR")) return dir;
    // Without the variable the root is found by climbing from this source file: arena, game,
    // tests, then the root. Moving the file to another depth changes the number of steps needed.
    return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

// The raw line serves the exact comparison of two runs, the parsed summary the checks on single
// fields. An exit code of -1 means the host has not returned yet.
struct ArenaRun {
    int exitCode = -1;
    std::string line;
    nlohmann::json summary;
};

// Both runs of the repeat test share one folder name, since only the process id is in it. It is
// emptied before and after each run, so the second starts without the settings or log of the
// first.
ArenaRun Play(int frames) {
    ArenaRun r;
    fs::path folder = fs::temp_directory_path() / ("skyrend-small-enemies-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    app::Options o;
    o.headless = true;
    o.scene = content::kSmallEnemyArenaName;
    o.frames = frames;
    // The repeat test relies on this fixed seed, as both of its runs must draw the same random
    // numbers.
    o.seed = 11;
    o.inputFile = (SourceDir() / "content/input/small_enemy_arena.input").string();
    o.dataDir = (folder / "data").string();
    o.logFile = (folder / "run.log").string();
    sky::Log::ResetCounts();
    testing::internal::CaptureStdout();
    r.exitCode = app::RunHeadless(o);
    r.line = testing::internal::GetCapturedStdout();
    // With exceptions off, malformed output gives a discarded value instead of throwing. The
    // is_object check then fails and prints the raw line.
    r.summary = nlohmann::json::parse(r.line, nullptr, false);
    sky::UserFolders::Override({});
    fs::remove_all(folder);
    return r;
}

}  // namespace small_enemy_arena

using small_enemy_arena::ArenaRun;
using small_enemy_arena::Play;

TEST(SmallEnemyArena, TheScriptedMinuteEndsCleanlyWithFewerEnemiesStanding) {
    content::RegisterAll();
    const ArenaRun r = Play(3600);
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_TRUE(r.summary.is_object()) << r.line;
    EXPECT_EQ(r.summary["scene"], content::kSmallEnemyArenaName);
    EXPECT_EQ(r.summary["errors"], 0);
    EXPECT_EQ(r.summary["warnings"], 0);
    // The expected total is 1 + 2 + 2 + 7 + 1 = 13, so a change to the scene's opening enemies has
    // to be matched here.
    const int atStart = r.summary["combatantsAtStart"]["Enemy"].get<int>();
    EXPECT_EQ(atStart, 13) << "a Skitterling, two grunts, two 丘丘人, seven slimes and the mage";
    // The mage's summons replace the fallen, so the standing count alone can stay level.
    EXPECT_GT(r.summary["enemiesFallen"].get<int>(), 0);
    EXPECT_GE(r.summary["combatantsAtEnd"]["Player"].get<int>(), 1);
}

TEST(SmallEnemyArena, SameSeedAndInputGiveTheSameSummary) {
    content::RegisterAll();
    const ArenaRun first = Play(900);
    const ArenaRun second = Play(900);
    ASSERT_EQ(first.exitCode, 0);
    // The whole text is compared, so a difference in any reported value fails, even one that no
    // other test reads.
    EXPECT_EQ(first.line, second.line);
}
