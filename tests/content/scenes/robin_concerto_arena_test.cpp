// "robin_concerto_arena" played headless through the game's own host with its
// recorded input: the two ground attacks, the air volleys, two hovers, the
// skill with its stage domain, the dash, a switch out to 旅行者 and back.
#include <gtest/gtest.h>

#include "content/content.h"
#include "content/scenes/robin_concerto_arena.h"
#include "tests/content/scenes/recorded_trial.h"

namespace {

TEST(RobinConcertoArena, TheRecordedRunPlaysHerDovesWingsAndSkill) {
    content::RegisterAll();
    const nlohmann::json s = recorded_trial::Play(content::kRobinConcertoArenaSceneName, "robin_original.input", 1500);
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["errors"], 0);
    EXPECT_EQ(s["warnings"], 0);
    const nlohmann::json& r = s["robinOriginal"];
    EXPECT_TRUE(recorded_trial::InOrder(r["anim"], {"知更鸟普攻", "知更鸟普攻2", "知更鸟普攻", "原装知更鸟展开羽翼",
                                                    "原装知更鸟扇动羽翼", "知更鸟战技"}))
        << r["anim"].dump();
    EXPECT_GE(r["firstAttacks"].get<int>(), 3);
    EXPECT_GE(r["secondAttacks"].get<int>(), 1);
    EXPECT_EQ(r["airVolleys"], 2);
    EXPECT_EQ(r["doves"].get<int>(), 3 * r["volleys"].get<int>());
    EXPECT_EQ(r["hovers"], 2);
    EXPECT_EQ(r["skills"], 1);
    EXPECT_EQ(r["dashes"], 1);
    EXPECT_GT(r["domainPulses"].get<int>(), 0);
    EXPECT_GT(r["damageDealt"].get<float>(), 0);
    EXPECT_FLOAT_EQ(r["ultEnergy"].get<float>(), 1000) << "the energy key; the ultimate waits";
    EXPECT_GE(s["switches"].get<int>(), 2);
    EXPECT_GT(s["audio"]["voicesStarted"].get<int>(), 0);
}

}  // namespace
