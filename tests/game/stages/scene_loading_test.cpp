/*
 * Drives scene changes from the request, through the loading scene and its progress view, to the
 * destination and the completion callback. Most tests start in a registered menu scene, call
 * SceneLoading::Load and tick the engine until the loader is idle again, checking scenes, texts
 * and callbacks on the way. The loader is a shared instance that outlives scene changes, while the
 * view belongs to the loading scene and goes away with it. Failure cases check that the loader
 * ends idle and accepts another load. The last tests cover the progress arithmetic and the menu's
 * choice of the next scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/stages/loading_scene_view.h"
#include "game/stages/manu.h"
#include "game/stages/scene_loading.h"
#include "tests/game/stages/stage_test_support.h"

namespace {

using stages_test::StageWorld;
using stages_test::StepUntil;

class SceneLoadingTest : public ::testing::Test {
protected:
    // The scenes have to be registered before the menu can be loaded by name.
    void SetUp() override {
        stages_test::RegisterTestScenes();
        sky::Scenes::Load("StagesMenu");
    }
    bool Idle() { return !SceneLoading::IsLoading(); }
    // Looks the view up afresh on each call, because a scene change destroys it. The result is
    // null while no view exists, so waiting conditions test it before use.
    LoadingSceneView* View() { return sky::FindObjectOfType<LoadingSceneView>(); }
    StageWorld w;
};

TEST_F(SceneLoadingTest, GoesThroughTheLoadingSceneAndRunsTheCompletionOnce) {
    int completions = 0;
    std::vector<std::string> scenesSeen;
    // Starts from a frozen game to show that Load itself puts the time scale back to 1.
    sky::Time::SetTimeScale(0.0f);
    ASSERT_TRUE(SceneLoading::Load("StagesFight", std::nullopt, [&] {
        ++completions;
        EXPECT_EQ(sky::Scenes::ActiveName(), "StagesFight");
        EXPECT_TRUE(SceneLoading::IsLoading()) << "the transition ends after its completion";
    }));
    EXPECT_EQ(sky::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(SceneLoading::IsLoading());
    ASSERT_TRUE(SceneLoading::instance.Alive());
    EXPECT_EQ(SceneLoading::instance->gameObject()->name(), "SceneLoading");
    // The condition doubles as a recorder: it notes the active scene at each check and keeps it
    // only when it differs from the last one, so the list holds the path and not one entry per
    // frame.
    ASSERT_TRUE(StepUntil(w.engine, [&] {
        if (scenesSeen.empty() || scenesSeen.back() != sky::Scenes::ActiveName())
            scenesSeen.push_back(sky::Scenes::ActiveName());
        return Idle();
    }));
    EXPECT_EQ(scenesSeen, (std::vector<std::string>{"StagesMenu", "加载场景", "StagesFight"}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(SceneLoading::instance->completed) << "the completion is not kept";
    EXPECT_TRUE(SceneLoading::instance.Alive()) << "the loader survives scene changes";
}

TEST_F(SceneLoadingTest, TheBarFillsSmoothlyAndNeverMovesBack) {
    ASSERT_TRUE(SceneLoading::Load("StagesFight"));
    // The view can exist before it is bound to a destination, so its text has to be filled as well
    // before the labels are read.
    ASSERT_TRUE(StepUntil(w.engine, [&] { return View() && !View()->destinationText().empty(); }));
    EXPECT_EQ(View()->destinationText(), "前往  StagesFight");
    EXPECT_EQ(View()->statusText(), "正在加载场景…");
    float last = 0;
    int frames = 0;
    bool monotonic = true;
    std::string finalStatus;
    // The sampling ends when the view is gone, so the values kept are the last ones it showed
    // before the destination replaced it. The result is not checked here; the active scene is
    // checked at the end instead.
    StepUntil(w.engine, [&] {
        LoadingSceneView* v = View();
        if (!v) return true;
        monotonic = monotonic && v->DisplayedProgress() >= last;
        last = v->DisplayedProgress();
        finalStatus = v->statusText();
        ++frames;
        return false;
    });
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(last, 1.0f);
    EXPECT_EQ(finalStatus, "加载完成，即将进入");
    EXPECT_GE(frames, 24) << "2.5 per second: at least 0.4 s at 60 frames a second";
    EXPECT_EQ(sky::Scenes::ActiveName(), "StagesFight");
}

TEST_F(SceneLoadingTest, RunsOnRealTimeEvenWhileTheGameIsFrozen) {
    bool done = false;
    ASSERT_TRUE(SceneLoading::Load("StagesFight", std::nullopt, [&] { done = true; }));
    ASSERT_TRUE(StepUntil(w.engine, [&] {
        // Load sets the scale to 1, so a single freeze beforehand would prove nothing; it is set
        // to 0 again at each check.
        sky::Time::SetTimeScale(0.0f);  // a hit pause or a menu freezing the game mid-load
        return Idle();
    }));
    EXPECT_TRUE(done);
    EXPECT_EQ(sky::Scenes::ActiveName(), "StagesFight");
}

TEST_F(SceneLoadingTest, ALoadingSceneWithoutItsViewStopsTheTransitionWithAnError) {
    // Scene registrations outlive a single test. Restoring the view in a destructor also covers
    // the early return of a failed ASSERT, which would otherwise leave later tests with an empty
    // loading scene.
    struct RestoreView {
        ~RestoreView() {
            sky::Scenes::Register(SceneLoading::LoadingSceneName,
                                  [](sky::Scene&) { sky::SceneObject::Create("View")->AddComponent<LoadingSceneView>(); });
        }
    } restore;
    sky::Scenes::Register(SceneLoading::LoadingSceneName, [](sky::Scene&) { sky::SceneObject::Create("Empty"); });
    sky::LogCapture log;
    ASSERT_TRUE(SceneLoading::Load("StagesFight"));
    EXPECT_TRUE(StepUntil(w.engine, [&] { return Idle(); }));
    EXPECT_TRUE(log.Contains("加载场景缺少 LoadingSceneView。"));
    // The transition stops where it failed: the loading scene stays active and the destination is
    // not entered.
    EXPECT_EQ(sky::Scenes::ActiveName(), SceneLoading::LoadingSceneName);
    EXPECT_TRUE(SceneLoading::Load("StagesFight")) << "the next load is accepted";
}

// Empty and blank names, the loading scene itself by name and by path, and a scene that is not
// registered are refused. Each refusal logs the name as it was given and starts no transition. A
// registered scene given by its full path is accepted.
TEST_F(SceneLoadingTest, RefusesScenesThatCannotLoad) {
    const char* cases[] = {"", "   ", "加载场景", "Assets/Scenes/加载场景.scene", "NoSuchScene"};
    for (const char* scene : cases) {
        sky::LogCapture log;
        EXPECT_FALSE(SceneLoading::CanLoad(scene)) << scene;
        EXPECT_FALSE(SceneLoading::Load(scene)) << scene;
        EXPECT_TRUE(log.Contains(std::string("场景未加入构建列表，无法加载：") + scene)) << scene;
        EXPECT_FALSE(SceneLoading::IsLoading());
    }
    EXPECT_TRUE(SceneLoading::CanLoad("Assets/Scenes/StagesFight.scene"));
}

TEST_F(SceneLoadingTest, ASecondLoadDuringATransitionChangesNothing) {
    int first = 0, second = 0;
    ASSERT_TRUE(SceneLoading::Load("StagesFight", sky::Vec2{1, 2}, [&] { ++first; }));
    // One tick puts the first load under way. The refused call must then leave its destination,
    // spawn position and callback untouched.
    w.engine.Tick(1.0f / 60.0f);
    EXPECT_FALSE(SceneLoading::Load("StagesLast", sky::Vec2{9, 9}, [&] { ++second; }));
    EXPECT_EQ(SceneLoading::instance->destination, "StagesFight");
    EXPECT_EQ(SceneLoading::instance->spawnPosition, (sky::Vec2{1, 2}));
    ASSERT_TRUE(StepUntil(w.engine, [&] { return Idle(); }));
    EXPECT_EQ(sky::Scenes::ActiveName(), "StagesFight");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// A spawn position is requested, but there is no game manager to place a hero with. The arrival
// must skip that step and still run the completion.
TEST_F(SceneLoadingTest, AnArrivalWithoutAGameManagerStillCompletes) {
    bool done = false;
    ASSERT_TRUE(SceneLoading::Load("StagesLast", sky::Vec2{3, 4}, [&] { done = true; }));
    ASSERT_TRUE(StepUntil(w.engine, [&] { return Idle(); }));
    EXPECT_TRUE(done);
}

// The exception must not escape the engine's tick. Its text goes to the log, the stored callback
// is dropped and the loader becomes idle, so a load of another scene is accepted afterwards.
TEST_F(SceneLoadingTest, AFailingCompletionStillLeavesTheLoaderReady) {
    sky::LogCapture log;
    ASSERT_TRUE(SceneLoading::Load("StagesFight", std::nullopt, [] { throw std::runtime_error("boom"); }));
    ASSERT_TRUE(StepUntil(w.engine, [&] { return Idle(); }));
    EXPECT_FALSE(SceneLoading::instance->completed);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_TRUE(SceneLoading::Load("StagesLast"));
}

TEST_F(SceneLoadingTest, ADestinationThatCannotBeginShowsTheErrorAndRetryRunsTheSameLoad) {
    int completions = 0;
    ASSERT_TRUE(SceneLoading::Load("StagesFight", sky::Vec2{5, 6}, [&] { ++completions; }));
    // Waits until the loading scene is up and its view bound. Taking the engine any earlier could
    // hold up the loading scene itself instead of the destination.
    ASSERT_TRUE(StepUntil(w.engine, [&] { return View() && !View()->destinationText().empty(); }));
    // Another load already holds the engine, so the destination's load cannot begin.
    auto blocker = sky::Scenes::LoadAsync("StagesLast");
    // Without permission to activate, this load stays pending and keeps the engine occupied for as
    // long as the test needs.
    blocker->allowSceneActivation = false;
    sky::LogCapture log;
    ASSERT_TRUE(StepUntil(w.engine, [&] { return Idle(); }, 10)) << "a failed load never sticks";
    EXPECT_EQ(View()->statusText(), "加载未完成，请重试");
    EXPECT_TRUE(View()->retryShown());
    EXPECT_GE(log.Count(sky::LogLevel::Error), 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(SceneLoading::instance->destination, "StagesFight");

    // Retrying while the engine is still held fails the same way and stays ready.
    View()->Retry();
    EXPECT_TRUE(SceneLoading::IsLoading());
    ASSERT_TRUE(StepUntil(w.engine, [&] { return Idle(); }, 10));
    EXPECT_TRUE(View()->retryShown());

    // Letting the blocker finish activates its scene and removes the loading view, so the next
    // retry goes through SceneLoading directly. The destination and callback survived both failed
    // attempts: the retry still reaches StagesFight, and the completion runs once in total.
    blocker->allowSceneActivation = true;
    ASSERT_TRUE(StepUntil(w.engine, [&] { return sky::Scenes::ActiveName() == "StagesLast"; }));
    SceneLoading::Retry();
    ASSERT_TRUE(StepUntil(w.engine, [&] { return Idle(); }));
    EXPECT_EQ(sky::Scenes::ActiveName(), "StagesFight");
    EXPECT_EQ(completions, 1);
}

// Nobody called Load here, so the loading scene has no destination of its own and falls back to
// the preview one.
TEST_F(SceneLoadingTest, OpeningTheLoadingSceneDirectlyGoesToThePreviewDestination) {
    sky::Scenes::Load(SceneLoading::LoadingSceneName);
    ASSERT_TRUE(StepUntil(w.engine, [&] { return sky::Scenes::ActiveName() == "实战模拟区"; }));
    EXPECT_TRUE(StepUntil(w.engine, [&] { return Idle(); }));
}

TEST(LoadingSceneView, SetProgressKeepsTheLargestFiniteValue) {
    sky::Engine engine;
    auto* v = sky::SceneObject::Create("V")->AddComponent<LoadingSceneView>();
    // Binding to a path shows only the scene's name, without folders or extension.
    v->Bind("Assets/Scenes/蒙德.scene");
    EXPECT_EQ(v->destinationText(), "前往  蒙德");
    EXPECT_EQ(v->percentageText(), "0%");
    struct Case {
        float in;
        float shown;
        const char* percent;
    };
    // The cases run in order on one view, each building on the value before it. NaN, infinity and
    // the smaller 0.2 leave 0.376 in place, while the finite 1.7 is cut to 1. Percentages are
    // rounded down, so 0.999 shows 99% and only a full bar shows 100%.
    const Case cases[] = {
        {0.376f, 0.376f, "37%"}, {NAN, 0.376f, "37%"},        {0.2f, 0.376f, "37%"},
        {INFINITY, 0.376f, "37%"}, {0.999f, 0.999f, "99%"}, {1.7f, 1.0f, "100%"},
    };
    for (const Case& c : cases) {
        v->SetProgress(c.in);
        EXPECT_FLOAT_EQ(v->DisplayedProgress(), c.shown) << c.in;
        EXPECT_EQ(v->percentageText(), c.percent) << c.in;
    }
    EXPECT_EQ(v->statusText(), "加载完成，即将进入");
    v->Bind("StagesFight");
    EXPECT_EQ(v->DisplayedProgress(), 0.0f) << "each binding starts at 0";
}

TEST(SceneLoadingProgress, NormalizeMapsTheHeldLoadToAFullBar) {
    // The raw progress is divided by 0.9, the value at which a load waits for activation: 0.45 /
    // 0.9 = 0.5. Results are held between 0 and 1, and NaN gives 0.
    const float cases[][2] = {{0, 0}, {0.45f, 0.5f}, {0.9f, 1}, {1, 1}, {-1, 0}, {NAN, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(SceneLoading::NormalizeProgress(c[0]), c[1]) << c[0];
}

TEST_F(SceneLoadingTest, ManuPicksTheNextBuildListSceneOrTheFirst) {
    // Other tests of this process may have added scenes, so the cases are read off the list.
    int loadingIndex = sky::Scenes::BuildIndexOf(SceneLoading::LoadingSceneName);
    // The loading scene must not be first, because a case below uses the scene just before it. The
    // check after this one makes sure that the menu's next scene is an ordinary one.
    ASSERT_GT(loadingIndex, 0);
    int menuIndex = sky::Scenes::BuildIndexOf("StagesMenu");
    ASSERT_NE(menuIndex + 1, loadingIndex);
    struct Case {
        std::string active;
        std::string expect;
    };
    const Case cases[] = {
        {"StagesMenu", sky::Scenes::PathAt(menuIndex + 1)},
        {sky::Scenes::NameAt(loadingIndex - 1), sky::Scenes::PathAt(0)},      // the next one is the loading scene
        {sky::Scenes::NameAt(sky::Scenes::Count() - 1), sky::Scenes::PathAt(0)},  // the last scene
    };
    for (const Case& c : cases) {
        sky::Scenes::Load(c.active);
        EXPECT_EQ(Manu::NextScenePath(), c.expect) << c.active;
    }
}

// The handler is called by its name, as a string. The test starts in the menu scene, so the next
// one in the build list is StagesFight.
TEST_F(SceneLoadingTest, TheStartButtonLoadsTheNextScene) {
    Manu* start = sky::FindObjectOfType<Manu>();
    ASSERT_NE(start, nullptr);
    start->CallByName("startgame");
    EXPECT_TRUE(SceneLoading::IsLoading());
    ASSERT_TRUE(StepUntil(w.engine, [&] { return Idle(); }));
    EXPECT_EQ(sky::Scenes::ActiveName(), "StagesFight");
}

}  // namespace
