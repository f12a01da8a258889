// "robin_stage_arena" played headless through the game's own host with its
// recorded input: the walk, the three-step combo, the charged attack, three
// birds on the held skill, the dash, a switch out to 旅行者 and back, the
// energy key and the ultimate with its self-switch, and the field dance.
#include <gtest/gtest.h>

#include "content/content.h"
#include "content/scenes/robin_stage_arena.h"
#include "tests/content/scenes/recorded_trial.h"

namespace {

TEST(RobinStageArena, TheRecordedRunPlaysTheWholeKitAndHandsTheFieldOverInTheAir) {
    content::RegisterAll();
    const nlohmann::json s = recorded_trial::Play(content::kRobinStageArenaSceneName, "robin_zhigengniao.input");
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["errors"], 0);
    EXPECT_EQ(s["warnings"], 0);
    const nlohmann::json& t = s["trial"];
    EXPECT_TRUE(recorded_trial::InOrder(t["anim"], {"知更鸟普攻", "知更鸟普攻2", "知更鸟普攻3", "知更鸟战技", "知更鸟战技2",
                                                    "知更鸟空中移动", "知更鸟空中待机", "知更鸟跳舞"}))
        << t["anim"].dump();
    for (int step = 0; step < 3; ++step) EXPECT_GE(t["comboSteps"][step].get<int>(), 1) << step;
    EXPECT_EQ(t["chargedWaves"], 6);
    EXPECT_GE(t["waves"].get<int>(), 7);  // the first step's wave and the six charged ones
    EXPECT_GE(t["notes"].get<int>(), 9);  // two volleys of three and the laser's three
    EXPECT_EQ(t["lasers"], 1);
    EXPECT_EQ(t["birdsSummoned"], 3);
    EXPECT_EQ(t["ultimates"], 1);
    EXPECT_EQ(t["selfSwitches"], 1);
    EXPECT_GT(t["performanceSeconds"].get<float>(), 30);  // the airborne concert on its atmosphere
    EXPECT_GT(t["damageDealt"].get<float>(), 0);
    EXPECT_GE(s["switches"].get<int>(), 4);  // out and back, the self-switch, and back to her
}

}  // namespace
