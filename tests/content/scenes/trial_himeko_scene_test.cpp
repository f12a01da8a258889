// "trial_himeko" played headless through the game's own host with its
// recorded input: the combo, the skill, the drone strike, the entry attack,
// the mech, its six melee attacks and the end skill's explosion in ink.
#include <gtest/gtest.h>

#include "content/content.h"
#include "content/scenes/trial_himeko_scene.h"
#include "tests/content/scenes/recorded_trial.h"

namespace {

TEST(TrialHimeko, TheRecordedTrialPlaysTheWholeKitThroughTheMechToItsInkExplosion) {
    content::RegisterAll();
    const nlohmann::json s = recorded_trial::Play(content::kTrialHimekoSceneName, "trial_himeko.input");
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["errors"], 0);
    const nlohmann::json& t = s["trial"];
    for (const char* clip : {"Attack1", "Attack2", "Skill4", "Skill3", "Skill5"})
        EXPECT_TRUE(recorded_trial::InOrder(t["anim"], {clip})) << clip;
    EXPECT_TRUE(recorded_trial::InOrder(
        t["anim"], {"Skill", "Skill2", "机甲melee1", "机甲melee2", "机甲melee3", "机甲skill2"}))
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
