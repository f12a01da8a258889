// The frame order and the lifecycle of objects and components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

using namespace sky;

namespace {

// Shared by the components, modules and routines here, so one list shows how their steps
// interleave. Creating objects already writes to it, which is why many tests clear it again before
// the frame they check.
std::vector<std::string> g_lifecycleLog;

class Recorder : public Behaviour {
public:
    SKY_COMPONENT(Recorder)
    Recorder() = default;
    // Receives the arguments given to AddComponent, so the label is set before the creation step
    // logs it.
    explicit Recorder(std::string l) : label(std::move(l)) {}
    std::string label = "r";
    void CreationStep() override { g_lifecycleLog.push_back(label + ":create"); }
    void EnabledStep() override { g_lifecycleLog.push_back(label + ":enable"); }
    void FirstFrameStep() override { g_lifecycleLog.push_back(label + ":first"); }
    void PhysicsStep() override { g_lifecycleLog.push_back(label + ":physics"); }
    void FrameStep() override { g_lifecycleLog.push_back(label + ":frame"); }
    void AfterFrameStep() override { g_lifecycleLog.push_back(label + ":after"); }
    void DisabledStep() override { g_lifecycleLog.push_back(label + ":disable"); }
    void DestroyedStep() override { g_lifecycleLog.push_back(label + ":destroyed"); }
};

class Early : public Recorder {
public:
    SKY_COMPONENT(Early)
    using Recorder::Recorder;
    // Lower numbers run first; -100 puts it ahead of a Recorder, which keeps the default order.
    int ExecutionOrder() const override { return -100; }
};

struct LifecycleTest : ::testing::Test {
    Engine engine;
    void SetUp() override { g_lifecycleLog.clear(); }
};

TEST_F(LifecycleTest, OneFrameWithTwoPhysicsStepsRunsStepsInOrder) {
    auto* o = SceneObject::Create("a");
    o->AddComponent<Recorder>("a");
    // Adding to an active object runs creation and enabling at once; the first-frame step waits
    // for the next Tick.
    EXPECT_EQ(g_lifecycleLog, (std::vector<std::string>{"a:create", "a:enable"}));
    g_lifecycleLog.clear();
    engine.Tick(0.04f);
    // 0.04 s holds two physics steps of 0.02 s. The first-frame step comes before both, and the
    // frame steps follow once.
    EXPECT_EQ(g_lifecycleLog, (std::vector<std::string>{"a:first", "a:physics", "a:physics", "a:frame", "a:after"}));
}

// Records each point of the frame that modules see.
class RecordingModule : public EngineModule {
public:
    void PollInput() override { g_lifecycleLog.push_back("input"); }
    void PhysicsSimulate(float) override { g_lifecycleLog.push_back("simulate"); }
    void UIEvents() override { g_lifecycleLog.push_back("ui"); }
    void Animate(float, float) override { g_lifecycleLog.push_back("animate"); }
    void CameraDirector(float) override { g_lifecycleLog.push_back("director"); }
    void PresentPrep(float, float) override { g_lifecycleLog.push_back("present"); }
    void Render() override { g_lifecycleLog.push_back("render"); }
    void EndOfFrame() override { g_lifecycleLog.push_back("end"); }
};

class Full : public Recorder {
    SKY_COMPONENT(Full)
    SKY_METHODS()

public:
    using Recorder::Recorder;
    void Due() { g_lifecycleLog.push_back(label + ":invoke"); }
    void LateAfterFrameStep() override { g_lifecycleLog.push_back(label + ":late"); }
};
SKY_DEFINE_METHODS(Full, Recorder, SKY_METHOD(Full, Due))

TEST_F(LifecycleTest, WholeFrameOrderAcrossModulesRoutinesAndDelayedCalls) {
    engine.Module<RecordingModule>();
    auto* f = SceneObject::Create("f")->AddComponent<Full>("f");
    // Uses up the first-frame step without any physics, so f:first does not show in the frame that
    // is compared.
    engine.Tick(0.0f);
    f->Invoke("Due", 0.01f);
    // The lambda is called at once and its closure is gone before the coroutine resumes, so it
    // captures nothing and reaches only the global log.
    f->StartRoutine([]() -> Routine {
        co_await Wait::Frame();
        g_lifecycleLog.push_back("routine");
        co_await Wait::EndOfFrame();
        g_lifecycleLog.push_back("end-routine");
    }());
    g_lifecycleLog.clear();
    engine.Tick(0.04f);
    // Each physics step is followed by its own simulate, so the pair appears twice for 0.04 s.
    // After the frame steps come waiting routines, then delayed calls; a routine that waits for
    // the end of the frame resumes after rendering and before the module's EndOfFrame.
    std::vector<std::string> expect{"input",    "f:physics", "simulate", "f:physics", "simulate", "ui",
                                    "f:frame",  "routine",   "f:invoke", "animate",   "director", "f:after",
                                    "f:late",   "present",   "render",   "end-routine", "end"};
    EXPECT_EQ(g_lifecycleLog, expect);
}

TEST_F(LifecycleTest, TimeScaleWrittenInAFrameActsFromTheNextFrame) {
    class Slow : public Behaviour {
    public:
        SKY_COMPONENT(Slow)
        std::vector<float> deltas;
        void FrameStep() override {
            deltas.push_back(Time::DeltaTime());
            Time::SetTimeScale(0.5f);
        }
    };
    auto* s = SceneObject::Create("s")->AddComponent<Slow>();
    engine.StepFrames(2, 0.1f);
    // The first frame sets the scale to 0.5 but keeps its own delta of 0.1; the second sees 0.1 *
    // 0.5 = 0.05.
    EXPECT_EQ(s->deltas, (std::vector<float>{0.1f, 0.05f}));
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
}

TEST_F(LifecycleTest, FrameDeltaIsCappedAndThePhysicsStepsWithIt) {
    SceneObject::Create("a")->AddComponent<Recorder>("a");
    g_lifecycleLog.clear();
    engine.Tick(5.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 3.0f);
    // 5 s is cut to a third of a second, and 0.3333 / 0.02 = 16.67 gives 16 whole steps instead of
    // 250.
    EXPECT_EQ(std::count(g_lifecycleLog.begin(), g_lifecycleLog.end(), "a:physics"), 16);
}

TEST_F(LifecycleTest, ExecutionOrderRunsLowerFirstAndTiesKeepCreationOrder) {
    SceneObject::Create("a")->AddComponent<Recorder>("a");
    SceneObject::Create("e")->AddComponent<Early>("e");
    SceneObject::Create("b")->AddComponent<Recorder>("b");
    engine.Tick(0.0f);
    g_lifecycleLog.clear();
    engine.Tick(0.0f);
    // e was created second but comes first in each step. The order applies within a step: the
    // three frame steps finish before the first after-frame step.
    EXPECT_EQ(g_lifecycleLog, (std::vector<std::string>{"e:frame", "a:frame", "b:frame", "e:after", "a:after", "b:after"}));
}

TEST_F(LifecycleTest, ObjectCreatedMidFrameStartsBeforeItsFirstStepAndDestroyedMidFrameStops) {
    class Spawner : public Behaviour {
    public:
        SKY_COMPONENT(Spawner)
        Ref<SceneObject> victim;
        void FrameStep() override {
            if (Time::FrameCount() == 2) {
                SceneObject::Create("late")->AddComponent<Recorder>("late");
                Destroy(victim.Get());
            }
        }
    };
    auto* victim = SceneObject::Create("v");
    victim->AddComponent<Recorder>("v");
    SceneObject::Create("s")->AddComponent<Spawner>()->victim = victim;
    engine.Tick(0.02f);  // frame 1
    g_lifecycleLog.clear();
    engine.Tick(0.02f);  // frame 2: spawn and destroy during frame steps
    // v was created before the spawner, so its frame step has run by the time it is destroyed; its
    // after-frame step is dropped. late is created and enabled at once but gets no frame or
    // after-frame step until the next frame.
    std::vector<std::string> expect{"v:physics", "v:frame", "late:create", "late:enable", "v:disable", "v:destroyed"};
    EXPECT_EQ(g_lifecycleLog, expect);
    g_lifecycleLog.clear();
    engine.Tick(0.02f);
    EXPECT_EQ(g_lifecycleLog, (std::vector<std::string>{"late:first", "late:physics", "late:frame", "late:after"}));
}

// Each step walks only the classes that define it. A class that names itself
// to the engine through SKY_COMPONENT is listed for its own steps; one that does
// not (it inherits another class's declaration), or whose step the check cannot
// see, gets every step.
class ListedAfterOnly : public Behaviour {
public:
    SKY_COMPONENT(ListedAfterOnly)
    std::string label = "a";
    void AfterFrameStep() override { g_lifecycleLog.push_back(label + ":after"); }
};
// Has no SKY_COMPONENT of its own and inherits the one of ListedAfterOnly, whose own steps do not
// include the frame step; u:frame in the log shows that it still gets one.
class ListedUnmarked : public ListedAfterOnly {
public:
    void FrameStep() override { g_lifecycleLog.push_back(label + ":frame"); }
};
class ListedPrivate : public Behaviour {
    SKY_COMPONENT(ListedPrivate)
private:
    // Overrides the step from a private section; it must still be found, and the mask check below
    // expects the physics bit.
    void PhysicsStep() override { g_lifecycleLog.push_back("p:physics"); }
};
class ListedCallsBase : public Behaviour {
public:
    SKY_COMPONENT(ListedCallsBase)
    void FrameStep() override {
        Behaviour::FrameStep();
        g_lifecycleLog.push_back("c:frame");
    }
};
// Adds a listed component mid-step and destroys another.
class ListedSpawner : public Behaviour {
public:
    SKY_COMPONENT(ListedSpawner)
    Ref<SceneObject> victim;
    void FrameStep() override {
        if (Time::FrameCount() != 2) return;
        SceneObject::Create("late")->AddComponent<ListedAfterOnly>()->label = "late";
        Destroy(victim.Get());
    }
};

TEST_F(LifecycleTest, StepListsHoldTheClassesThatDefineEachStepInOrder) {
    SceneObject::Create("r")->AddComponent<Recorder>("r");
    SceneObject::Create("a")->AddComponent<ListedAfterOnly>();
    SceneObject::Create("u")->AddComponent<ListedUnmarked>()->label = "u";
    SceneObject::Create("p")->AddComponent<ListedPrivate>();
    SceneObject::Create("c")->AddComponent<ListedCallsBase>();
    SceneObject* victim = SceneObject::Create("v");
    victim->AddComponent<ListedAfterOnly>()->label = "v";
    SceneObject::Create("s")->AddComponent<ListedSpawner>()->victim = victim;
    EXPECT_EQ(StepsDefinedBy<ListedAfterOnly>(), kAfterFrameStepBit);
    // Recorder overrides eight steps, but the mask holds just the three that repeat during play.
    EXPECT_EQ(StepsDefinedBy<Recorder>(), kPhysicsStepBit | kFrameStepBit | kAfterFrameStepBit);
    EXPECT_EQ(StepsDefinedBy<ListedPrivate>(), kPhysicsStepBit);
    EXPECT_EQ(StepsDefinedBy<ListedCallsBase>(), kFrameStepBit);
    engine.Tick(0.02f);  // frame 1: first-frame steps
    g_lifecycleLog.clear();
    engine.Tick(0.02f);  // frame 2: late is added and v destroyed during the frame steps
    // v loses its after-frame step because it was destroyed during the frame steps, and late,
    // added in the same phase, waits for the next frame. u shows twice: with its own frame step
    // and with the after-frame step it inherits.
    EXPECT_EQ(g_lifecycleLog, (std::vector<std::string>{"r:physics", "p:physics", "r:frame", "u:frame", "c:frame",
                                                        "r:after", "a:after", "u:after"}));
    g_lifecycleLog.clear();
    engine.Tick(0.02f);
    EXPECT_EQ(g_lifecycleLog, (std::vector<std::string>{"r:physics", "p:physics", "r:frame", "u:frame", "c:frame",
                                                        "r:after", "a:after", "u:after", "late:after"}));
}

TEST_F(LifecycleTest, NoPhysicsStepAtTimeScaleZero) {
    SceneObject::Create("a")->AddComponent<Recorder>("a");
    engine.Tick(0.02f);
    Time::SetTimeScale(0);
    g_lifecycleLog.clear();
    // At scale 1 each of these frames would hold about five physics steps; at 0 the physics clock
    // gets nothing while the frame steps still run once per frame.
    engine.StepFrames(5, 0.1f);
    for (const auto& l : g_lifecycleLog) EXPECT_NE(l, "a:physics");
    EXPECT_EQ(std::count(g_lifecycleLog.begin(), g_lifecycleLog.end(), "a:frame"), 5);
}

TEST_F(LifecycleTest, CopyUnderInactiveParentInitialisesOnlyWhenActivated) {
    auto* tmpl = SceneObject::Create("t");
    tmpl->AddComponent<Recorder>("t");
    auto* parent = SceneObject::Create("p");
    parent->SetActive(false);
    g_lifecycleLog.clear();
    // The copy is active itself but sits under an inactive parent, so its steps wait; activating
    // the parent starts them.
    SceneObject* copy = Instantiate(*tmpl, parent->transform());
    EXPECT_TRUE(g_lifecycleLog.empty());
    EXPECT_EQ(copy->name(), "t(Clone)");
    parent->SetActive(true);
    EXPECT_EQ(g_lifecycleLog, (std::vector<std::string>{"t:create", "t:enable"}));
}

TEST_F(LifecycleTest, CreationStepRunsInsideInstantiateBeforeItReturns) {
    auto* tmpl = SceneObject::Create("t");
    tmpl->AddComponent<Recorder>("t");
    g_lifecycleLog.clear();
    Instantiate(*tmpl, Vec3{1, 2, 0});
    EXPECT_EQ(g_lifecycleLog, (std::vector<std::string>{"t:create", "t:enable"}));
}

TEST_F(LifecycleTest, DisabledComponentCreatesAtFirstEnable) {
    auto* o = SceneObject::Create("a");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    r->SetEnabled(false);
    // The object is active from here on, but the component is still disabled, so creation waits
    // for SetEnabled(true).
    o->SetActive(true);
    EXPECT_TRUE(g_lifecycleLog.empty());
    r->SetEnabled(true);
    EXPECT_EQ(g_lifecycleLog, (std::vector<std::string>{"r:create", "r:enable"}));
}

TEST_F(LifecycleTest, StaleRefReadsNullButKeepsItsMapEntry) {
    auto* o = SceneObject::Create("a");
    Ref<SceneObject> ref(o);
    uint32_t slot = ref.RawSlot();
    // The handle serves as a map key, so its hash and equality must not change when the object
    // dies; otherwise the entry could not be found again below.
    std::unordered_map<Ref<SceneObject>, int> ledger{{ref, 7}};
    Destroy(o);
    EXPECT_FALSE(ref.Alive());  // null from the call on
    // Flushes the destroyed object, which frees its slot for the next one.
    engine.Tick(0.0f);
    auto* again = SceneObject::Create("b");
    Ref<SceneObject> fresh(again);
    EXPECT_EQ(fresh.RawSlot(), slot);  // the slot is reused...
    EXPECT_NE(fresh, ref);             // ...the identity is not
    EXPECT_FALSE(ref.Alive());
    EXPECT_EQ(ledger.at(ref), 7);
    EXPECT_EQ(ledger.count(fresh), 0u);
}

TEST_F(LifecycleTest, DestroyInsideCreationStepStopsLaterSteps) {
    class SelfDestroy : public Recorder {
    public:
        SKY_COMPONENT(SelfDestroy)
        using Recorder::Recorder;
        void CreationStep() override {
            Recorder::CreationStep();
            // Called before the object's enable step, which is then skipped; no disable step is
            // logged either, but the destroyed step still runs.
            Destroy(gameObject());
        }
    };
    SceneObject::Create("a")->AddComponent<SelfDestroy>("a");
    engine.Tick(0.02f);
    EXPECT_EQ(g_lifecycleLog, (std::vector<std::string>{"a:create", "a:destroyed"}));
}

}  // namespace

namespace {

TEST(ModuleTest, ModuleThatThrowsLosesOnlyItsOwnPartOfTheFrame) {
    class Broken : public EngineModule {
    public:
        // Animate comes after the frame steps and before the after-frame steps, so the throw hits
        // the middle of the frame and a:after shows that the rest went on.
        void Animate(float, float) override { throw std::runtime_error("animator broke"); }
    };
    Engine engine;
    LogCapture log;
    engine.Module<Broken>();
    auto* r = SceneObject::Create("a")->AddComponent<Recorder>("a");
    g_lifecycleLog.clear();
    engine.Tick(0.02f);
    EXPECT_EQ(g_lifecycleLog.back(), "a:after");
    EXPECT_TRUE(log.Contains("animator broke"));
    (void)r;
}

}  // namespace

namespace {

TEST(TeardownTest, EndingAContextRunsTheEndStepsOfWhatIsStillAlive) {
    g_lifecycleLog.clear();
    {
        Engine engine;
        auto* kept = SceneObject::Create("kept");
        kept->AddComponent<Recorder>("kept");
        Scenes::DontDestroyOnLoad(kept);
        SceneObject::Create("plain")->AddComponent<Recorder>("plain");
        // Cleared inside the scope, so the log holds only what the end of the Engine adds.
        g_lifecycleLog.clear();
    }
    // Teardown goes in two passes: both components are disabled before either is destroyed. The
    // object marked DontDestroyOnLoad comes last in each pass, although it was created first.
    std::vector<std::string> expect{"plain:disable", "kept:disable", "plain:destroyed", "kept:destroyed"};
    EXPECT_EQ(g_lifecycleLog, expect);
}

}  // namespace
