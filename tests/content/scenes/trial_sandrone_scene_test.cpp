// "trial_sandrone" and "trial_sandrone_u6" played headless through the game's
// own host with their recorded input: the combo with the thrown sword, the
// gatling to an overheat, the flight, the squadron, the switch-out while
// firing (a switch back refused until she has left) and, at upgrade 6, the
// three eternal winding cycles off the field.
#include <gtest/gtest.h>

#include "content/content.h"
#include "content/scenes/trial_sandrone_scene.h"
#include "tests/content/scenes/recorded_trial.h"

namespace {

TEST(TrialSandrone, TheRecordedTrialPlaysTheWholeKitAndFiresOnAfterTheSwitch) {
    content::RegisterAll();
    const nlohmann::json s = recorded_trial::Play(content::kTrialSandroneSceneName, "trial_sandrone.input");
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["errors"], 0);
    const nlohmann::json& t = s["trial"];
    for (const char* clip : {"Attack1", "Attack2", "Special_Attack", "Special_Attack_Overheat", "Eskill", "Ult"})
        EXPECT_TRUE(recorded_trial::InOrder(t["anim"], {clip})) << clip << " in " << t["anim"].dump();
    EXPECT_GE(t["overheats"].get<int>(), 1);
    EXPECT_FLOAT_EQ(t["heatMax"].get<float>(), 100);
    EXPECT_GE(t["dronesSpawned"].get<int>(), 7);
    EXPECT_GE(t["swords"].get<int>(), 1);
    EXPECT_GT(t["offFieldSeconds"].get<float>(), 1);
    EXPECT_GE(t["enemiesKilled"].get<int>(), 1);
    // Out to 旅行者 and back: the switch pressed while she still fired was
    // refused, the one after she had overheated and left went through.
    EXPECT_EQ(s["switches"], 2);
}

TEST(TrialSandrone, AtUpgradeSixTheSupportRunsThroughItsThreeCycles) {
    content::RegisterAll();
    const nlohmann::json s = recorded_trial::Play(content::kTrialSandroneU6SceneName, "trial_sandrone_u6.input");
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["errors"], 0);
    const nlohmann::json& t = s["trial"];
    EXPECT_GE(t["overheats"].get<int>(), 3);
    EXPECT_GT(t["offFieldSeconds"].get<float>(), 12);
}

}  // namespace
