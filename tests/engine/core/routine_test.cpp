// Routines: every wait kind, nesting, handles, ownership and errors.
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

using namespace sky;

namespace {

// Starts coroutines on a Host component, ticks the engine by hand and checks how many frames pass,
// or which entries reach this log, before they end. Mark brackets a single wait with a start and a
// resume entry, and Host logs its own steps in the same list, which shows where in the frame a
// resume falls. A routine lives with the component that started it, and ends early when its object
// is destroyed or deactivated; a RoutineHandle lets a test ask whether it still runs.
std::vector<std::string> g_routineLog;

class Host : public Behaviour {
public:
    SKY_COMPONENT(Host)
    void FrameStep() override { g_routineLog.push_back("frame"); }
    void AfterFrameStep() override { g_routineLog.push_back("after"); }
    void PhysicsStep() override { g_routineLog.push_back("physics"); }
};

struct RoutineTest : ::testing::Test {
    // Members are initialised in the order of declaration, so the engine must stand above the
    // object and the component made in it.
    Engine engine;
    SceneObject* obj = SceneObject::Create("host");
    Host* host = obj->AddComponent<Host>();
    void SetUp() override { g_routineLog.clear(); }
    // Frames run until the routine ends; returns how many it took.
    int FramesUntilDone(const RoutineHandle& h, float dt, int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            engine.Tick(dt);
            if (!h.IsRunning()) return i;
        }
        // Tells a routine that outlasted the limit from any real frame count, which starts at 1.
        return -1;
    }
};

// Both parameters are taken by value: the coroutine frame keeps its own copies, which are still
// there after the caller's temporaries have gone.
Routine Mark(std::string label, WaitAwaiter wait) {
    g_routineLog.push_back(label + ":start");
    co_await wait;
    g_routineLog.push_back(label + ":resume");
}

TEST_F(RoutineTest, EachWaitKindResumesWhenItsConditionHolds) {
    struct Case {
        const char* name;
        // A function rather than a ready wait, so each wait is created in its own round, after the
        // time scale and the flags have been set.
        std::function<WaitAwaiter()> wait;
        float timeScale;
        int frames;  // frames of 0.1 s until the routine ends
    };
    bool flag = false;
    int frame = 0;
    // With frames of 0.1 s, 0.25 s is passed in the third frame (0.3). At half speed each frame
    // counts 0.05, so five are needed; real seconds ignore the scale and take three even at 0.
    const Case cases[] = {
        {"frame", [] { return Wait::Frame(); }, 1, 1},
        {"frames", [] { return Wait::Frames(3); }, 1, 3},
        {"seconds", [] { return Wait::Seconds(0.25f); }, 1, 3},
        {"seconds at half speed", [] { return Wait::Seconds(0.25f); }, 0.5f, 5},
        {"real seconds at scale 0", [] { return Wait::RealSeconds(0.25f); }, 0, 3},
        {"until", [&] { return Wait::Until([&] { return frame >= 4; }); }, 1, 4},
        {"while", [&] { return Wait::While([&] { return !flag; }); }, 1, 2},
        {"end of frame", [] { return Wait::EndOfFrame(); }, 1, 1},
        {"physics step", [] { return Wait::PhysicsStep(); }, 1, 1},
    };
    for (const auto& c : cases) {
        // A new engine for each case, so no time or object carries over from the row before.
        Engine local;
        auto* h = SceneObject::Create("h")->AddComponent<Host>();
        Time::SetTimeScale(c.timeScale);
        flag = false;
        frame = 0;
        RoutineHandle r = h->StartRoutine(Mark(c.name, c.wait()));
        int n = 0;
        // The limit lets a wait that never ends fail the comparison below instead of hanging the
        // test.
        while (r.IsRunning() && n < 50) {
            ++frame;
            // Set before the Tick, so the While condition already sees it during frame 2.
            if (frame == 2) flag = true;
            local.Tick(0.1f);
            ++n;
        }
        EXPECT_EQ(n, c.frames) << c.name;
    }
}

TEST_F(RoutineTest, ScaledSecondsFreezeAtTimeScaleZero) {
    RoutineHandle r = host->StartRoutine(Mark("s", Wait::Seconds(0.1f)));
    Time::SetTimeScale(0);
    // Three real seconds pass, yet the wait of 0.1 s makes no progress; one frame at scale 1 then
    // completes it.
    engine.StepFrames(30, 0.1f);
    EXPECT_TRUE(r.IsRunning());
    Time::SetTimeScale(1);
    EXPECT_EQ(FramesUntilDone(r, 0.1f), 1);
}

TEST_F(RoutineTest, WaitsResumeAtTheirPointOfTheFrame) {
    engine.Tick(0.02f);  // past the first-frame step
    g_routineLog.clear();
    // The start order differs from the expected resume order, so the result comes from the kind of
    // wait and not from who started first.
    host->StartRoutine(Mark("end", Wait::EndOfFrame()));
    host->StartRoutine(Mark("phys", Wait::PhysicsStep()));
    host->StartRoutine(Mark("next", Wait::Frame()));
    // Drops the start entries, which StartRoutine wrote while running each routine up to its wait.
    g_routineLog.clear();
    engine.Tick(0.02f);
    std::vector<std::string> expect{"physics", "phys:resume", "frame", "next:resume", "after", "end:resume"};
    EXPECT_EQ(g_routineLog, expect);
}

TEST_F(RoutineTest, FirstPassRunsInsideStartAndResumeKeepsStartOrder) {
    host->StartRoutine(Mark("a", Wait::Frame()));
    host->StartRoutine(Mark("b", Wait::Frame()));
    EXPECT_EQ(g_routineLog, (std::vector<std::string>{"a:start", "b:start"}));
    g_routineLog.clear();
    engine.Tick(0.0f);
    // Takes out the host's own steps, leaving only the resumes to compare.
    std::erase(g_routineLog, "frame");
    std::erase(g_routineLog, "after");
    EXPECT_EQ(g_routineLog, (std::vector<std::string>{"a:resume", "b:resume"}));
}

// The coroutine keeps the reference, not a copy, so the counter must outlive the routine.
Routine Inner(int& steps) {
    ++steps;
    co_await Wait::Frame();
    ++steps;
}
Routine Outer(int& steps) {
    co_await Inner(steps);
    ++steps;
    co_await Wait::Frame();
    ++steps;
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    int steps = 0;
    RoutineHandle r = host->StartRoutine(Outer(steps));
    EXPECT_EQ(steps, 1);
    engine.Tick(0);
    // One frame resumes Inner, which makes 2 and ends; Outer goes on in the same frame and makes 3
    // before its own wait.
    EXPECT_EQ(steps, 3);
    engine.Tick(0);
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(r.IsRunning());
}

TEST_F(RoutineTest, WaitDoneAndWaitLoadFollowTheirTarget) {
    RoutineHandle slow = host->StartRoutine(Mark("slow", Wait::Frames(3)));
    // The handle is passed as a parameter and not captured: the lambda object is a temporary that
    // dies after this statement, while parameters live in the coroutine frame.
    RoutineHandle after = host->StartRoutine([](RoutineHandle other) -> Routine {
        co_await Wait::Done(other);
        g_routineLog.push_back("after-slow");
    }(slow));
    engine.StepFrames(2, 0);
    EXPECT_TRUE(after.IsRunning());
    engine.Tick(0);
    EXPECT_FALSE(slow.IsRunning());
    EXPECT_FALSE(after.IsRunning());  // started later, so it sees the end in the same sweep

    Scenes::Register("RoutineTarget", [](Scene&) {});
    // The load would otherwise take the host away, and its waiting routine with it.
    Scenes::DontDestroyOnLoad(obj);
    auto op = Scenes::LoadAsync("RoutineTarget");
    RoutineHandle waiting = host->StartRoutine([](std::shared_ptr<SceneLoadOperation> o) -> Routine {
        co_await Wait::Load(o);
    }(op));
    engine.StepFrames(2, 0);  // the load activates at the end of the second frame
    EXPECT_TRUE(op->IsDone());
    // The load finished after this frame's check of the wait, so the routine notices it one frame
    // later.
    EXPECT_TRUE(waiting.IsRunning());
    engine.Tick(0);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(RoutineTest, StopsOnDeactivationAndByHandleButNotOnDisable) {
    RoutineHandle a = host->StartRoutine(Mark("a", Wait::Frames(100)));
    RoutineHandle b = host->StartRoutine(Mark("b", Wait::Frames(100)));
    host->SetEnabled(false);
    engine.Tick(0);
    EXPECT_TRUE(a.IsRunning());
    host->StopRoutine(b);
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(a.IsRunning());
    obj->SetActive(false);
    EXPECT_FALSE(a.IsRunning());
    // Reactivating does not bring back a routine that deactivation ended.
    obj->SetActive(true);
    engine.StepFrames(3, 0);
    EXPECT_FALSE(a.IsRunning());
}

TEST_F(RoutineTest, RoutineOnAnotherObjectOutlivesItsCaller) {
    auto* other = SceneObject::Create("manager")->AddComponent<Host>();
    RoutineHandle r = other->StartRoutine(Mark("rain", Wait::Frames(2)));
    // The routine belongs to the component on manager, so the death of this object does not touch
    // it.
    Destroy(obj);
    engine.Tick(0);
    EXPECT_TRUE(r.IsRunning());
    engine.Tick(0);
    EXPECT_FALSE(r.IsRunning());
    EXPECT_EQ(std::count(g_routineLog.begin(), g_routineLog.end(), "rain:resume"), 1);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    RoutineHandle r = host->StartRoutine(Mark("a", Wait::Frames(2)));
    Destroy(obj);
    // The wait of two frames would be over by now, so zero resume entries means it was ended, not
    // just late.
    engine.StepFrames(3, 0);
    EXPECT_FALSE(r.IsRunning());
    EXPECT_EQ(std::count(g_routineLog.begin(), g_routineLog.end(), "a:resume"), 0);
}

Routine Throws(bool inner) {
    co_await Wait::Frame();
    // The co_return is never reached, but it is what makes the lambda a coroutine; without it the
    // throw would happen in the plain call, before anything was awaited.
    if (inner) co_await [] () -> Routine { throw std::runtime_error("inner broke"); co_return; }();
    throw std::runtime_error("broke");
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLoggedWithItsComponent) {
    LogCapture log;
    RoutineHandle bad = host->StartRoutine(Throws(false));
    RoutineHandle badNested = host->StartRoutine(Throws(true));
    RoutineHandle good = host->StartRoutine(Mark("good", Wait::Frames(2)));
    engine.StepFrames(2, 0);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_FALSE(badNested.IsRunning());
    EXPECT_FALSE(good.IsRunning());
    EXPECT_EQ(std::count(g_routineLog.begin(), g_routineLog.end(), "good:resume"), 1);
    EXPECT_TRUE(log.Contains("broke (Host on host)"));
    EXPECT_TRUE(log.Contains("inner broke"));
    // One error for each failing routine: the nested exception passes through the outer routine
    // and is logged once.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(RoutineTest, ThrowingConditionEndsItsRoutineWithOneError) {
    LogCapture log;
    RoutineHandle r = host->StartRoutine(Mark("u", Wait::Until([]() -> bool { throw std::runtime_error("bad"); })));
    // Five frames but one error, so the routine ends at the first throw and its condition is not
    // tried again.
    engine.StepFrames(5, 0);
    EXPECT_FALSE(r.IsRunning());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedWithAWarning) {
    LogCapture log;
    obj->SetActive(false);
    RoutineHandle r = host->StartRoutine(Mark("x", Wait::Frame()));
    EXPECT_FALSE(r.IsRunning());
    // Calling Mark only creates the routine; its body begins when StartRoutine runs it, so a
    // refused start leaves not even a start entry.
    EXPECT_TRUE(g_routineLog.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
