// "trial_sirin" and its frame-mode twin played headless through the game's own
// host with the recorded input: the combo and its Trace, the air combo, the
// full charge into Join, both counters, the normal skill, the ultimate and a
// switch out and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "content/scenes/trial_sirin_scene.h"
#include "tests/content/scenes/recorded_trial.h"

namespace {

class TrialSirin : public ::testing::TestWithParam<const char*> {};

TEST_P(TrialSirin, TheRecordedTrialPlaysTheWholeKit) {
    content::RegisterAll();
    const nlohmann::json s = recorded_trial::Play(GetParam(), "trial_sirin.input");
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["errors"], 0);
    EXPECT_EQ(s["warnings"], 0);
    EXPECT_EQ(s["switches"], 2);
    const nlohmann::json& t = s["trial"];
    const std::vector<std::vector<std::string>> sequences = {
        {"Attack1", "Attack2", "Attack3", "Attack4", "Trace"},
        {"Jump", "Attack2", "Attack3", "Attack4"},
        {"Charge", "ChargeEnd", "Join"},
        {"Parry", "ParryAttack"},
        {"Dash", "DashAttack"},
        {"Skill", "SkillEnd"},
        {"Ult"},
    };
    for (const auto& sequence : sequences) EXPECT_TRUE(recorded_trial::InOrder(t["anim"], sequence)) << t["anim"].dump();
    EXPECT_GE(t["chargesSecondStage"].get<int>(), 1);
    EXPECT_EQ(t["domainStrikes"], 1);
    if (std::string(GetParam()) == content::kTrialSirinSceneName) {
        // Her clips give the cues: the ultimate ran through the mirror presentation.
        EXPECT_EQ(t["captures"], 1);
        EXPECT_EQ(t["snapshotSize"][1], 180);
        EXPECT_EQ(t["shatters"], 1);
        EXPECT_GT(t["enemiesFrozenFrames"].get<int>(), 0);
    }
    EXPECT_GT(t["burnTicks"].get<int>(), 0);
    EXPECT_EQ(t["joinStrikes"], 1);
    EXPECT_GE(t["enemiesKilled"].get<int>(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, TrialSirin,
                         ::testing::Values(content::kTrialSirinSceneName, content::kTrialSirinFramesSceneName),
                         [](const auto& info) { return info.index == 0 ? "Animator" : "Frames"; });

}  // namespace
