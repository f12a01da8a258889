// "trial_duz_transform" played headless through the game's own host with its
// recorded input: the hold into the Mingxin form, the air and ground chains,
// the hover, Mie and Ji, a held Feiguang, the timeout's end sequence, then the
// ultimate's transformation and its three-phase finisher.
#include <gtest/gtest.h>

#include "content/content.h"
#include "content/scenes/trial_duz_scene.h"
#include "tests/content/scenes/recorded_trial.h"

namespace {

TEST(TrialDuzTransform, TheRecordedTrialPlaysTheFormItsEndAndTheUltimateFinisher) {
    content::RegisterAll();
    const nlohmann::json s =
        recorded_trial::Play(content::kTrialDuzTransformSceneName, "trial_duz_transform.input");
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["errors"], 0);
    const nlohmann::json& t = s["trial"];
    for (const char* clip : {"叶瞬光a4", "叶瞬光specialattack1", "air 1", "air 2", "drop", "badao", "叶瞬光变身斩击"})
        EXPECT_TRUE(recorded_trial::InOrder(t["anim"], {"transform", clip})) << clip;
    EXPECT_TRUE(recorded_trial::InOrder(
        t["anim"], {"transform", "叶瞬光transformend", "叶瞬光ulttransform", "叶瞬光ult", "叶瞬光ult2", "叶瞬光ult3"}))
        << t["anim"].dump();
    EXPECT_GE(t["transformations"].get<int>(), 2);
    EXPECT_GE(t["ultPhasesCompleted"].get<int>(), 3);
    EXPECT_GE(t["endSequences"].get<int>(), 2);
    EXPECT_GT(t["afterimagesEmitted"].get<int>(), 0);
    EXPECT_GE(t["ringSwords"].get<int>(), 6);
    EXPECT_GT(t["rainSwords"].get<int>(), 0);
}

}  // namespace
