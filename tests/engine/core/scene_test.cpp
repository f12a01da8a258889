// Scene loading: build list, held activation, progress, errors, persistence.
#include "engine/core/scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

using namespace sky;

namespace {

// Steps of all probes as "name:step", in call order. It is a global because probes are destroyed
// along with their scene, and their last entries must still be readable afterwards.
std::vector<std::string> g_sceneLog;

// Logs each lifecycle step under its object's name, so one list shows the order across several
// objects as well as within one.
class SceneProbe : public Behaviour {
public:
    SKY_COMPONENT(SceneProbe)
    void CreationStep() override { g_sceneLog.push_back(name() + ":create"); }
    void EnabledStep() override { g_sceneLog.push_back(name() + ":enable"); }
    void FirstFrameStep() override { g_sceneLog.push_back(name() + ":first"); }
    void DestroyedStep() override { g_sceneLog.push_back(name() + ":destroyed"); }
};

struct SceneTest : ::testing::Test {
    Engine engine;
    // The engine member is built before SetUp runs, so the scene calls here have one to work on.
    // The log is cleared again after the load: each test starts with "a" created and enabled, but
    // with its first-frame step still to come.
    void SetUp() override {
        g_sceneLog.clear();
        Scenes::Register("SceneA", [](Scene&) { SceneObject::Create("a")->AddComponent<SceneProbe>(); });
        // Registered with a path, unlike SceneA, so that the build list can be asked for both name
        // and path. The root gets its probe before the child exists, which fixes the order b, then
        // b-child in the log.
        Scenes::Register("SceneB", [](Scene&) {
            auto* root = SceneObject::Create("b");
            root->AddComponent<SceneProbe>();
            SceneObject::Create("b-child", root->transform())->AddComponent<SceneProbe>();
        }, "Assets/Stages/SceneB.scene");
        Scenes::Load("SceneA");
        g_sceneLog.clear();
    }
};

TEST_F(SceneTest, HeldActivationStopsAtNinetyPercentUntilAllowed) {
    auto op = Scenes::LoadAsync("SceneB");
    // Cleared before the first tick, so there is no frame in which the load may activate.
    op->allowSceneActivation = false;
    EXPECT_TRUE(Scenes::IsLoading());
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        engine.Tick(0.02f);
        progress.push_back(op->Progress());
    }
    EXPECT_EQ(progress.back(), 0.9f);
    // Equal neighbours are allowed, since a held load reports the same value frame after frame.
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "SceneA");
    op->allowSceneActivation = true;
    engine.Tick(0.02f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(Scenes::ActiveName(), "SceneB");
    EXPECT_FALSE(Scenes::IsLoading());
    // "a:first" comes from the first held tick. The rest belongs to the tick that activates: the
    // old scene is destroyed before the new one is built, and no "b:first" appears because that
    // step waits for a later tick.
    std::vector<std::string> expect{"a:first", "a:destroyed", "b:create", "b:enable", "b-child:create", "b-child:enable"};
    EXPECT_EQ(g_sceneLog, expect);
}

TEST_F(SceneTest, LoadThatCannotStartEndsAtOnceWithAnError) {
    LogCapture log;
    auto missing = Scenes::LoadAsync("Nowhere");
    // No tick has run yet, so a refused load must be finished on return. Code that waits on the
    // operation would otherwise wait for nothing.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->Failed());
    auto first = Scenes::LoadAsync("SceneB");
    // SceneA is a known scene; it is refused only because the load of SceneB is still under way.
    auto second = Scenes::LoadAsync("SceneA");
    EXPECT_TRUE(second->Failed());
    EXPECT_FALSE(first->Failed());
    // One error for the unknown name, one for the second load.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    engine.StepFrames(3, 0.02f);
    EXPECT_TRUE(first->IsDone());
}

TEST_F(SceneTest, SceneLoadedRaisedAfterCreationBeforeFirstFrameAndHandlersFailAlone) {
    LogCapture log;
    std::vector<std::string> seen;
    // Connected first, so its exception would keep the next handler from running if it were not
    // caught for each handler alone.
    auto t1 = Scenes::Loaded().Connect([&](Scene& s, LoadMode) {
        g_sceneLog.push_back("loaded " + s.name());
        throw std::runtime_error("handler broke");
    });
    auto t2 = Scenes::Loaded().Connect([&](Scene& s, LoadMode) { seen.push_back(s.name()); });
    Scenes::Load("SceneB");
    // Being the last entry, it shows that no first-frame step has run inside Load; that comes with
    // the tick below.
    EXPECT_EQ(g_sceneLog.back(), "loaded SceneB");
    EXPECT_EQ(seen, (std::vector<std::string>{"SceneB"}));
    EXPECT_TRUE(log.Contains("handler broke"));
    engine.Tick(0.02f);
    EXPECT_EQ(g_sceneLog.back(), "b-child:first");
    // The handlers capture by reference, and seen is a local: none may stay connected once the
    // test returns.
    Scenes::Loaded().Disconnect(t1);
    Scenes::Loaded().Disconnect(t2);
}

TEST_F(SceneTest, PersistentObjectsSurviveLoadsAndStayFindable) {
    auto* keeper = SceneObject::Create("keeper");
    keeper->SetTag("GameController");
    auto* child = SceneObject::Create("keeper-child", keeper->transform());
    Scenes::DontDestroyOnLoad(child);  // its root is kept
    // The handle tells one loaded scene from the next.
    int handle = Scenes::Active().handle();
    Scenes::Load("SceneB");
    EXPECT_NE(Scenes::Active().handle(), handle);
    EXPECT_EQ(FindWithTag("GameController"), keeper);
    EXPECT_EQ(FindObjectByName("keeper-child"), child);
    EXPECT_EQ(FindObjectByName("a"), nullptr);
    EXPECT_TRUE(keeper->IsPersistent());
    // Loading the same scene again replaces its objects. The keeper carries no probe, so the
    // search by type must come up with the new root "b".
    Scenes::Load("SceneB");
    EXPECT_EQ(FindObjectOfType<SceneProbe>()->name(), "b");
}

TEST_F(SceneTest, BuildListLooksUpByNamePathAndFileName) {
    EXPECT_TRUE(Scenes::CanLoad("SceneB"));
    EXPECT_TRUE(Scenes::CanLoad("Assets/Stages/SceneB.scene"));
    EXPECT_FALSE(Scenes::CanLoad(""));
    EXPECT_FALSE(Scenes::CanLoad("SceneC"));
    int b = Scenes::BuildIndexOf("SceneB");
    EXPECT_EQ(Scenes::PathAt(b), "Assets/Stages/SceneB.scene");
    EXPECT_EQ(Scenes::NameAt(b), "SceneB");
    // An index outside the list gives an empty name, not an error the caller has to catch.
    EXPECT_EQ(Scenes::NameAt(999), "");
    Scenes::Load("SceneB");
    EXPECT_EQ(Scenes::Active().buildIndex(), b);
}

TEST_F(SceneTest, BuilderThatThrowsStillEndsTheLoad) {
    LogCapture log;
    Scenes::Register("Broken", [](Scene&) {
        // Made before the throw, so the builder fails with the scene half built; the load must
        // still finish and make that scene the active one.
        SceneObject::Create("half")->AddComponent<SceneProbe>();
        throw std::runtime_error("builder broke");
    });
    auto op = Scenes::LoadAsync("Broken");
    engine.StepFrames(3, 0.02f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "Broken");
    EXPECT_TRUE(log.Contains("builder broke"));
}

TEST_F(SceneTest, LaunchHooksRunInOrderBeforeAndAfterTheFirstScene) {
    std::vector<std::string> order;
    LaunchHooks::Add(LaunchPhase::BeforeFirstScene, "test.reset-a", [&] { order.push_back("a"); });
    LaunchHooks::Add(LaunchPhase::BeforeFirstScene, "test.reset-b", [&] {
        // The bool prints as 0 or 1: "b 0" means the scene's object did not exist yet when the
        // hook ran, "after 1" that it did.
        order.push_back("b " + std::to_string(FindObjectByName("b") != nullptr));
    });
    LaunchHooks::Add(LaunchPhase::AfterFirstScene, "test.after", [&] {
        order.push_back("after " + std::to_string(FindObjectByName("b") != nullptr));
    });
    Engine fresh;
    // Uses the SceneB registered in SetUp, before this engine was made.
    fresh.Launch("SceneB");
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b 0", "after 1"}));
    // The hooks above refer to the local order. Empty ones under the same names take their place,
    // so that no later launch writes to a list that is gone.
    LaunchHooks::Add(LaunchPhase::BeforeFirstScene, "test.reset-a", [] {});
    LaunchHooks::Add(LaunchPhase::BeforeFirstScene, "test.reset-b", [] {});
    LaunchHooks::Add(LaunchPhase::AfterFirstScene, "test.after", [] {});
}

TEST_F(SceneTest, AHookThatAddsHooksWhileTheyRunIsSafeAndTheNewOnesRunToo) {
    int added = 0, ran = 0;
    LaunchHooks::Add(LaunchPhase::BeforeFirstScene, "test.adder", [&] {
        // Enough new entries to move the list in memory under the running hook.
        for (int i = 0; i < 64; ++i)
            LaunchHooks::Add(LaunchPhase::BeforeFirstScene, "test.added-" + std::to_string(i), [&] { ++ran; });
        // Reads its captured reference after the list has grown, which works only if the running
        // hook stays alive while the list moves.
        ++added;
    });
    Engine fresh;
    fresh.Launch("SceneB");
    // The adder runs once although the list changed during its run, and each of the 64 new hooks
    // runs once in the same launch.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(ran, 64);
    LaunchHooks::Add(LaunchPhase::BeforeFirstScene, "test.adder", [] {});
    // Builds the same 64 names again to replace the hooks that refer to the local ran.
    for (int i = 0; i < 64; ++i) LaunchHooks::Add(LaunchPhase::BeforeFirstScene, "test.added-" + std::to_string(i), [] {});
}

}  // namespace

namespace {

TEST(SceneLoadInsideStepTest, LoadCalledFromAFrameStepReplacesTheSceneSafely) {
    class Loader : public Behaviour {
    public:
        SKY_COMPONENT(Loader)
        void FrameStep() override {
            // True in a single frame, so InsideB is loaded once. The loader is inside its own step
            // at that moment, and its scene is the one being replaced.
            if (Time::FrameCount() == 2) Scenes::Load("InsideB");
        }
    };
    Engine engine;
    Scenes::Register("InsideA", [](Scene&) {
        SceneObject::Create("loader")->AddComponent<Loader>();
        SceneObject::Create("other")->AddComponent<SceneProbe>();
    });
    Scenes::Register("InsideB", [](Scene&) { SceneObject::Create("b")->AddComponent<SceneProbe>(); });
    Scenes::Load("InsideA");
    g_sceneLog.clear();
    engine.StepFrames(3, 0.02f);
    EXPECT_EQ(Scenes::ActiveName(), "InsideB");
    EXPECT_EQ(FindObjectByName("loader"), nullptr);
    // Exactly one: the object beside the loader is neither missed nor destroyed twice.
    EXPECT_EQ(std::count(g_sceneLog.begin(), g_sceneLog.end(), "other:destroyed"), 1);
    // Only "b" is left, so nothing of InsideA lingers in the engine.
    EXPECT_EQ(engine.AliveObjectCount(), 1);
}

}  // namespace
