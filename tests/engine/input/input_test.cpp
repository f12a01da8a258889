/*
 * Checks the state Input shows in each frame. Injected events wait in a queue and change nothing
 * until the next engine tick takes them in, so the tests inject, run a frame and then read. Small
 * components record what is visible inside physics steps and focus notices, where the test body
 * cannot look. The state belongs to the engine in use, and a test that makes a new one starts with
 * fresh input.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace sky;

namespace {

// The three answers about one key in one frame. The default comparison lets a single check cover
// them all and catch an edge that should not be there.
struct Edges {
    bool held, down, up;
    bool operator==(const Edges&) const = default;
};
Edges Read(KeyCode k) { return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)}; }

// Counts the press as every physics step of the frame sees it.
class PhysicsReader : public Behaviour {
public:
    SKY_COMPONENT(PhysicsReader)
    int downsSeen = 0;
    // Adds one for each physics step that sees the press, so the sum is the number of steps in the
    // frame, not the number of presses.
    void PhysicsStep() override { downsSeen += Input::GetKeyDown(KeyCode::Space) ? 1 : 0; }
};

class FocusListener : public Behaviour {
public:
    SKY_COMPONENT(FocusListener)
    std::vector<std::string> heard;
    // Starts as true, so the test can pass only if the notice arrived and found the key already
    // released.
    bool spaceHeldWhenTold = true;
    void FocusChanged(bool f) override {
        heard.push_back(f ? "focus" : "blur");
        spaceHeldWhenTold = Input::GetKey(KeyCode::Space);
    }
    // Shares the list with the focus notices, which shows the order between the two kinds.
    void PauseChanged(bool p) override { heard.push_back(p ? "pause" : "resume"); }
};

struct InputTest : ::testing::Test {
    Engine engine;
    void Frame(float dt = 1.0f / 60.0f) { engine.Tick(dt); }
};

}  // namespace

TEST_F(InputTest, KeyEdgesLastOneFrameAndHeldLastsUntilRelease) {
    Input::InjectKey(KeyCode::A, true);
    EXPECT_EQ(Read(KeyCode::A), (Edges{false, false, false}));  // nothing before the poll
    Frame();
    EXPECT_EQ(Read(KeyCode::A), (Edges{true, true, false}));
    Frame();
    EXPECT_EQ(Read(KeyCode::A), (Edges{true, false, false}));
    Input::InjectKey(KeyCode::A, true);  // a repeat while held is no new press
    Frame();
    EXPECT_EQ(Read(KeyCode::A), (Edges{true, false, false}));
    Input::InjectKey(KeyCode::A, false);
    Frame();
    // The up edge comes in the first frame where the key is no longer held.
    EXPECT_EQ(Read(KeyCode::A), (Edges{false, false, true}));
    Frame();
    EXPECT_EQ(Read(KeyCode::A), (Edges{false, false, false}));
}

TEST_F(InputTest, PressAndReleaseInOneFrameGiveBothEdges) {
    Input::InjectKey(KeyCode::Space, true);
    Input::InjectKey(KeyCode::Space, false);
    Frame();
    // Held shows the state at the end of the frame, so it is false even though the press edge is
    // there.
    EXPECT_EQ(Read(KeyCode::Space), (Edges{false, true, true}));
    EXPECT_TRUE(Input::GetKeyDown(32));
}

TEST_F(InputTest, EveryPhysicsStepOfAFrameSeesTheSamePress) {
    // Frame time and the physics steps it should hold: 0.01 is too short for one, 0.02 makes one
    // and 0.04 two.
    struct Case {
        float frameTime;
        int physicsSteps;
    };
    for (Case c : {Case{0.01f, 0}, Case{0.02f, 1}, Case{0.04f, 2}}) {
        // A new engine for each case, so that no time left over from the last one adds a physics
        // step.
        Engine fresh;
        auto* reader = SceneObject::Create("reader")->AddComponent<PhysicsReader>();
        fresh.Tick(0.0f);  // past the first-frame step
        Input::InjectKey(KeyCode::Space, true);
        fresh.Tick(c.frameTime);
        EXPECT_EQ(reader->downsSeen, c.physicsSteps) << c.frameTime;
        // Long enough for physics steps to run, so an edge that lingered would raise the count. In
        // the 0.01 case this also shows that a press in a frame without a physics step is not
        // saved up for a later one.
        fresh.Tick(0.04f);
        EXPECT_EQ(reader->downsSeen, c.physicsSteps) << "the edge is gone a frame later";
    }
}

TEST_F(InputTest, MouseButtonsShareTheKeyState) {
    Input::InjectMouseButton(0, true);
    Input::InjectMouseButton(1, true);
    Input::InjectMouseMove({12, 34});
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    // 323 is the number of Mouse0: the button can be read as a key, by number or by name.
    EXPECT_TRUE(Input::GetKeyDown(323));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(2));
    // A button number out of range, above or below, reads as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_EQ(Input::MousePosition(), (Vec2{12, 34}));
    EXPECT_TRUE(Input::AnyKey());
}

TEST_F(InputTest, WheelAxisSumsOneFrameAndResets) {
    Input::InjectWheel({0, -1});
    Input::InjectWheel({0.5f, -2});
    Frame();
    // The axis is the vertical part of the frame's sum: -1 + -2 = -3.
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), -3.0f);
    EXPECT_EQ(Input::MouseScrollDelta(), (Vec2{0.5f, -3}));
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    LogCapture log;
    // An axis name that is not known reads as 0 and leaves one warning.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(InputTest, FocusLossReleasesEverythingBeforeComponentsHear) {
    auto* listener = SceneObject::Create("l")->AddComponent<FocusListener>();
    Input::InjectKey(KeyCode::Space, true);
    Input::InjectMouseButton(0, true);
    Input::InjectTouch(3, TouchPhase::Began, {1, 1});
    // Two frames, so that the press edges are over and the inputs are plainly held when focus
    // goes.
    Frame();
    Frame();
    Input::InjectFocus(false);
    Input::InjectFocus(false);  // no change, no second notice
    Frame();
    EXPECT_FALSE(Input::HasFocus());
    // No release was injected: losing focus makes one, with the same up edge that a real release
    // gives.
    EXPECT_EQ(Read(KeyCode::Space), (Edges{false, false, true}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    // The cancelled touch stays listed for this one frame so that readers can see how it ended;
    // the next frame has none.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(listener->spaceHeldWhenTold);
    Input::InjectFocus(true);
    // Both changes fall in one frame and cancel out, yet each is announced, as the list below
    // shows.
    Input::InjectPause(true);
    Input::InjectPause(false);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"blur", "focus", "pause", "resume"}));
    EXPECT_FALSE(Input::IsPaused());
}

TEST_F(InputTest, TouchPhasesFollowTheFrames) {
    Input::InjectTouch(0, TouchPhase::Began, {10, 10});
    Input::InjectTouch(5, TouchPhase::Began, {50, 50});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The index is a place in the list, not the finger: finger 5 is at index 1 here and moves to 0
    // once finger 0 is gone.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 5);
    Input::InjectTouch(0, TouchPhase::Moved, {14, 13});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The way moved since the last frame: 14 - 10 = 4 and 13 - 10 = 3.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{4, 3}));
    // A finger that is down but sent nothing this frame counts as stationary, not as still
    // beginning.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Input::InjectTouch(0, TouchPhase::Ended, {14, 13});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
}

TEST_F(InputTest, TapWithinOneFrameShowsBeganThenEnded) {
    Input::InjectTouch(2, TouchPhase::Began, {1, 2});
    Input::InjectTouch(2, TouchPhase::Ended, {1, 2});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // A touch has one phase per frame, unlike a key with its two edges, so the end waits for the
    // next frame and the start is not lost.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, BadInjectionsAreIgnoredWithAWarning) {
    LogCapture log;
    Input::InjectTouch(-1, TouchPhase::Began, {});
    Input::InjectKey(static_cast<KeyCode>(500), true);
    // 65 is the character code of 'A' but not the number of KeyCode::A, so a raw character cast to
    // a key presses nothing.
    Input::InjectKey(static_cast<KeyCode>(65), true);
    Input::InjectTouch(9, TouchPhase::Moved, {});  // never began
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_FALSE(Input::GetKey(500));
    EXPECT_FALSE(Input::GetKey(-3));
    EXPECT_GE(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: logged, default touch
}

TEST_F(InputTest, TypedTextLastsOneFrameAndIsBounded) {
    Input::InjectText("ab");
    Input::InjectText("你好");
    Frame();
    EXPECT_EQ(Input::InputString(), "ab你好");
    Frame();
    EXPECT_EQ(Input::InputString(), "");
    // Sends 100 * 100 = 10000 bytes, well over the bound of 4096.
    for (int i = 0; i < 100; ++i) Input::InjectText(std::string(100, 'x'));
    Frame();
    EXPECT_LE(Input::InputString().size(), 4096u);
    // The bound must cut the text short, not throw all of it away.
    EXPECT_GT(Input::InputString().size(), 0u);
}

TEST_F(InputTest, ConsumedPressIsHiddenForTheRestOfTheFrame) {
    Input::InjectKey(KeyCode::Escape, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // Takes back only the press edge: no other key went down, so AnyKeyDown turns false as well,
    // while the key still counts as held.
    Input::ConsumeKeyDown(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, PlatformOverrideAndCursorState) {
    EXPECT_TRUE(Input::IsDesktop());
    Input::SetPlatformOverride(Input::ParsePlatform("phone"));
    EXPECT_TRUE(Input::IsPhone());
    EXPECT_FALSE(Input::IsConsole());
    Input::SetPlatformOverride(Platform::Console);
    EXPECT_TRUE(Input::IsConsole());
    // An unknown name gives an empty result, not some default platform.
    EXPECT_FALSE(Input::ParsePlatform("tablet"));
    Input::SetCursorLock(CursorLockMode::Locked);
    Input::SetCursorVisible(false);
    EXPECT_EQ(Input::CursorLock(), CursorLockMode::Locked);
    EXPECT_FALSE(Input::CursorVisible());
    // Becomes the engine in use although the fixture's is still alive; the platform override and
    // cursor state set above stay behind with the old one.
    Engine other;  // a fresh context starts over
    EXPECT_TRUE(Input::IsDesktop());
    EXPECT_TRUE(Input::CursorVisible());
}
