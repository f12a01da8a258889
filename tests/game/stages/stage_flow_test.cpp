#include <gtest/gtest.h>

#include "content/scenes/stage_flow_scenes.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/stages/loading_scene_view.h"
#include "game/stages/manu.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scenes_manager.h"
#include "tests/game/stages/stage_test_support.h"

namespace {

using stages_test::StageWorld;
using stages_test::StepUntil;

// The game's own scenes: the menu's start button leads through the loading
// scene into the first stage, and the managers of the menu persist.
TEST(StageFlow, TheMenuStartsTheFirstStageThroughTheLoadingScene) {
    content::RegisterStageFlowScenes();
    StageWorld w;
    w.engine.Launch("MainManu");
    ASSERT_EQ(sky::Scenes::ActiveName(), "MainManu");
    ScenesManager* sm = ScenesManager::Instance.Get();
    PlayerDataManager* data = PlayerDataManager::instance.Get();
    ASSERT_TRUE(sm && data);
    w.engine.StepFrames(2);

    Manu* start = sky::FindObjectOfType<Manu>();
    ASSERT_NE(start, nullptr);
    start->CallByName("startgame");
    bool sawLoadingScene = false;
    ASSERT_TRUE(StepUntil(w.engine, [&] {
        sawLoadingScene = sawLoadingScene || sky::Scenes::ActiveName() == SceneLoading::LoadingSceneName;
        return !SceneLoading::IsLoading();
    }));
    EXPECT_TRUE(sawLoadingScene);
    EXPECT_EQ(sky::Scenes::ActiveName(), "SampleScene");
    EXPECT_EQ(ScenesManager::Instance.Get(), sm);
    EXPECT_EQ(PlayerDataManager::instance.Get(), data);
    EXPECT_EQ(sky::FindObjectsOfType<ScenesManager>().size(), 1u) << "the stage's own copy removed itself";
    EXPECT_EQ(sky::FindObjectsOfType<PlayerDataManager>().size(), 1u);
    EXPECT_EQ(sky::FindObjectOfType<LoadingSceneView>(), nullptr);
}

}  // namespace
