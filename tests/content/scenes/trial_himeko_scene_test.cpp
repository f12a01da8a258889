// "trial_himeko" played headless through the game's own host with its
// recorded input: the combo, the skill, the drone strike, the entry attack,
// the mech, its six melee attacks and the end skill's explosion in ink.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/options.h"
#include "content/content.h"
#include "content/scenes/trial_himeko_scene.h"
#include "engine/core/log.h"
#include "engine/storage/user_folders.h"

namespace {

namespace fs = std::filesystem;

fs::path HimekoTrialSourceDir() {
    if (const char* dir = std::getenv("SKY_SOURCE_DIR")) return dir;
    return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

nlohmann::json PlayHimekoTrial() {
    fs::path folder = fs::temp_directory_path() / ("skyrend-trial-himeko-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    app::Options o;
    o.headless = true;
    o.scene = content::kTrialHimekoSceneName;
    o.frames = 3600;
    o.seed = 1;
    o.inputFile = (HimekoTrialSourceDir() / "content/input/trial_himeko.input").string();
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

// The states in the given order, each found after the one before.
bool InOrder(const nlohmann::json& anim, const std::vector<std::string>& wanted) {
    size_t at = 0;
    for (const std::string& w : wanted) {
        while (at < anim.size() && anim[at] != w) ++at;
        if (at == anim.size()) return false;
    }
    return true;
}

TEST(TrialHimeko, TheRecordedTrialPlaysTheWholeKitThroughTheMechToItsInkExplosion) {
    content::RegisterAll();
    const nlohmann::json s = PlayHimekoTrial();
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["errors"], 0);
    const nlohmann::json& t = s["trial"];
    for (const char* clip : {"Attack1", "Attack2", "Skill4", "Skill3", "Skill5"})
        EXPECT_TRUE(InOrder(t["anim"], {clip})) << clip;
    EXPECT_TRUE(InOrder(t["anim"], {"Skill", "Skill2", "机甲melee1", "机甲melee2", "机甲melee3", "机甲skill2"}))
        << t["anim"].dump();
    EXPECT_GE(t["dronesSpawned"].get<int>(), 2);
    EXPECT_EQ(t["transformations"], 1);
    EXPECT_GE(t["mechMelee"].get<int>(), 6);
    EXPECT_EQ(t["endSkillLasers"], 3);
    EXPECT_EQ(t["riftsExploded"], 3);
    EXPECT_EQ(t["impactPath"], "ink");
    EXPECT_GE(t["enemiesKilled"].get<int>(), 1);
}

}  // namespace
