// "trial_sandrone" and "trial_sandrone_u6" played headless through the game's
// own host with their recorded input: the combo with the thrown sword, the
// gatling to an overheat, the flight, the squadron, the switch-out while
// firing (a switch back refused until she has left) and, at upgrade 6, the
// three eternal winding cycles off the field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/options.h"
#include "content/content.h"
#include "content/scenes/trial_sandrone_scene.h"
#include "engine/core/log.h"
#include "engine/storage/user_folders.h"

namespace {

namespace fs = std::filesystem;

fs::path SandroneTrialSourceDir() {
    if (const char* dir = std::getenv("SKY_SOURCE_DIR")) return dir;
    return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

nlohmann::json PlaySandroneTrial(const char* scene, const char* input) {
    fs::path folder = fs::temp_directory_path() / (std::string("skyrend-") + scene + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    app::Options o;
    o.headless = true;
    o.scene = scene;
    o.frames = 3600;
    o.seed = 1;
    o.inputFile = (SandroneTrialSourceDir() / "content/input" / input).string();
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

bool Played(const nlohmann::json& anim, const std::string& clip) {
    for (const auto& a : anim)
        if (a == clip) return true;
    return false;
}

TEST(TrialSandrone, TheRecordedTrialPlaysTheWholeKitAndFiresOnAfterTheSwitch) {
    content::RegisterAll();
    const nlohmann::json s = PlaySandroneTrial(content::kTrialSandroneSceneName, "trial_sandrone.input");
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["errors"], 0);
    const nlohmann::json& t = s["trial"];
    for (const char* clip : {"Attack1", "Attack2", "Special_Attack", "Special_Attack_Overheat", "Eskill", "Ult"})
        EXPECT_TRUE(Played(t["anim"], clip)) << clip << " in " << t["anim"].dump();
    EXPECT_GE(t["overheats"].get<int>(), 1);
    EXPECT_FLOAT_EQ(t["heatMax"].get<float>(), 100);
    EXPECT_GE(t["dronesSpawned"].get<int>(), 7);
    EXPECT_GE(t["swords"].get<int>(), 1);
    EXPECT_GT(t["offFieldSeconds"].get<float>(), 1);
    EXPECT_GE(t["enemiesKilled"].get<int>(), 1);
}

TEST(TrialSandrone, AtUpgradeSixTheSupportRunsThroughItsThreeCycles) {
    content::RegisterAll();
    const nlohmann::json s = PlaySandroneTrial(content::kTrialSandroneU6SceneName, "trial_sandrone_u6.input");
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["errors"], 0);
    const nlohmann::json& t = s["trial"];
    EXPECT_GE(t["overheats"].get<int>(), 3);
    EXPECT_GT(t["offFieldSeconds"].get<float>(), 12);
}

}  // namespace
