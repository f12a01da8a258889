#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes/stage_flow_scenes.h"
#include "content/ui/stage_menu.h"
#include "engine/core/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/loading_scene_view.h"
#include "game/stages/manu.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scenes_manager.h"
#include "tests/game/stages/stage_test_support.h"

namespace {

using stages_test::StageWorld;
using stages_test::StepUntil;

// The game's own scenes: the title's start button leads through the loading
// scene into the stage select, and the managers of the title persist.
TEST(StageFlow, TheTitleStartsTheStageSelectThroughTheLoadingScene) {
    content::RegisterStageFlowScenes();
    StageWorld w;
    w.engine.Launch("登录界面");
    ASSERT_EQ(sky::Scenes::ActiveName(), "登录界面");
    ScenesManager* sm = ScenesManager::Instance.Get();
    PlayerDataManager* data = PlayerDataManager::instance.Get();
    ASSERT_TRUE(sm && data);
    w.engine.StepFrames(2);

    // The start button "开始游戏" sits 50 pixels below the centre of the screen: click it.
    sky::Vec2 start = sky::UI().ScreenSize() * 0.5f - sky::Vec2{0, 50};
    sky::Input::InjectMouseMove(start);
    sky::Input::InjectMouseButton(0, true);
    w.engine.Tick(1.0f / 60.0f);
    sky::Input::InjectMouseButton(0, false);
    w.engine.Tick(1.0f / 60.0f);
    ASSERT_TRUE(SceneLoading::IsLoading()) << "the click reached the start button";
    bool sawLoadingScene = false;
    bool barMoved = false;
    bool retryHidden = true;
    std::string destination, status;
    ASSERT_TRUE(StepUntil(w.engine, [&] {
        sawLoadingScene = sawLoadingScene || sky::Scenes::ActiveName() == SceneLoading::LoadingSceneName;
        if (LoadingSceneView* v = sky::FindObjectOfType<LoadingSceneView>()) {
            barMoved = barMoved || (v->progressBar && v->progressBar->value() > 0.5f);
            retryHidden = retryHidden && !v->retryButton->gameObject()->activeSelf();
            destination = v->destinationLabel->text;
            status = v->statusLabel->text;
        }
        return !SceneLoading::IsLoading();
    }));
    EXPECT_TRUE(sawLoadingScene);
    EXPECT_TRUE(barMoved);
    EXPECT_TRUE(retryHidden);
    EXPECT_EQ(destination, "前往  MainManu");
    EXPECT_EQ(status, "加载完成，即将进入");
    EXPECT_EQ(sky::Scenes::ActiveName(), "MainManu");
    EXPECT_EQ(ScenesManager::Instance.Get(), sm);
    EXPECT_EQ(PlayerDataManager::instance.Get(), data);
    EXPECT_EQ(sky::FindObjectsOfType<ScenesManager>().size(), 1u) << "the stage select's own copy removed itself";
    EXPECT_EQ(sky::FindObjectsOfType<PlayerDataManager>().size(), 1u);
    EXPECT_EQ(sky::FindObjectOfType<LoadingSceneView>(), nullptr);
}

TEST(StageFlow, TheRetryButtonAppearsOnAFailedLoadAndRunsItAgain) {
    content::RegisterStageFlowScenes();
    StageWorld w;
    w.engine.Launch("登录界面");
    ASSERT_TRUE(SceneLoading::Load("SampleScene"));
    LoadingSceneView* view = nullptr;
    ASSERT_TRUE(StepUntil(w.engine, [&] {
        view = sky::FindObjectOfType<LoadingSceneView>();
        return view && !view->destinationText().empty();
    }));
    auto blocker = sky::Scenes::LoadAsync("MainManu");  // holds the engine's one load
    blocker->allowSceneActivation = false;
    ASSERT_TRUE(StepUntil(w.engine, [] { return !SceneLoading::IsLoading(); }, 10));
    sky::Button* retry = view->retryButton.Get();
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->gameObject()->activeSelf());
    EXPECT_EQ(view->statusLabel->text, "加载未完成，请重试");
    retry->Press();
    EXPECT_TRUE(SceneLoading::IsLoading());
    EXPECT_EQ(SceneLoading::instance->destination, "SampleScene");
    EXPECT_TRUE(StepUntil(w.engine, [] { return !SceneLoading::IsLoading(); }, 10));
    blocker->allowSceneActivation = true;
    w.engine.StepFrames(3);
}

// World-space vertical extent of a named UI rect.
void VerticalSpanOf(const std::string& name, float& low, float& high) {
    sky::SceneObject* o = sky::FindObjectByName(name);
    ASSERT_NE(o, nullptr) << name;
    sky::Vec3 corners[4];
    o->GetComponent<sky::RectTransform>()->GetWorldCorners(corners);
    low = corners[0].y;
    high = corners[1].y;
}

// How many stage rows the list cuts through its bottom or top edge: at rest a
// row is either wholly in view or wholly out of it.
int RowsCutByTheList(float listLow, float listHigh) {
    int cut = 0;
    for (const content::StageEntry& entry : content::StageEntries()) {
        float low = 0, high = 0;
        VerticalSpanOf("Stage_" + entry.sceneName, low, high);
        const bool inside = low >= listLow - 0.01f && high <= listHigh + 0.01f;
        const bool outside = high <= listLow + 0.01f || low >= listHigh - 0.01f;
        if (!inside && !outside) ++cut;
    }
    return cut;
}

// More stages than fit: the list is clipped above the buttons at the panel's
// foot, and a stage chosen with the keys below the fold is scrolled into view.
TEST(StageFlow, TheStageListStaysAboveTheFootButtonsAndScrollsToTheSelectedStage) {
    content::RegisterStageFlowScenes();
    StageWorld w;
    w.engine.Launch("MainManu");
    w.engine.StepFrames(2);
    float listLow = 0, listHigh = 0, shopLow = 0, shopHigh = 0, lastLow = 0, lastHigh = 0;
    VerticalSpanOf("StageList", listLow, listHigh);
    VerticalSpanOf("ShopButton", shopLow, shopHigh);
    EXPECT_GT(listLow, shopHigh) << "the list ends above the shop button";
    const std::string last = "Stage_" + content::StageEntries().back().sceneName;
    VerticalSpanOf(last, lastLow, lastHigh);
    ASSERT_LT(lastLow, listLow) << "the fixture needs a last stage below the fold";
    EXPECT_EQ(RowsCutByTheList(listLow, listHigh), 0) << "scrolled to the top";

    sky::EventSystem::current()->SetSelectedGameObject(sky::FindObjectByName(last));
    w.engine.StepFrames(1);
    VerticalSpanOf(last, lastLow, lastHigh);
    EXPECT_GE(lastLow, listLow - 0.01f);
    EXPECT_LE(lastHigh, listHigh + 0.01f);
    EXPECT_EQ(RowsCutByTheList(listLow, listHigh), 0) << "scrolled to the last stage";

    // The wheel moves the list by whole rows: one notch up and back down.
    const sky::Vec2 overList{60, (listLow + listHigh) * 0.5f};  // the list spans x 14 to 182
    for (float notch : {1.0f, -1.0f}) {
        float before = 0, after = 0, unused = 0;
        VerticalSpanOf(last, before, unused);
        sky::Input::InjectMouseMove(overList);
        sky::Input::InjectWheel({0, notch});
        w.engine.StepFrames(2);
        VerticalSpanOf(last, after, unused);
        EXPECT_GT(std::abs(after - before), 1.0f) << "the notch of " << notch << " scrolled the list";
        EXPECT_EQ(RowsCutByTheList(listLow, listHigh), 0) << "after a wheel notch of " << notch;
    }
}

}  // namespace
