// Drags under a locked cursor: the mouse stops dragging, fingers do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace sky;

namespace {

// Counts the drags it gets, per pointer id.
class DragCounter : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    SKY_COMPONENT(DragCounter)
    std::vector<int> drags;
    void OnPointerDown(PointerEventData&) override {}
    void OnDrag(PointerEventData& e) override { drags.push_back(e.pointerId); }
};

// The pad is 300 pixels square and is the single drag target, so each entry in the counter's list
// comes from a pointer pressed on it. The drag paths below run from x 330 to 480 and stay over it
// throughout.
struct LockedDragTest : sky::test::UITest {
    DragCounter* counter = nullptr;
    void SetUp() override {
        UITest::SetUp();
        canvasObject->AddComponent<GraphicRaycaster>();
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        RectTransform* rt = MakeRect("Pad", canvasObject->transform(), {300, 300});
        rt->gameObject()->AddComponent<Image>();
        counter = rt->gameObject()->AddComponent<DragCounter>();
    }
    void Frame() { engine.Tick(1.0f / 60); }
    // A finger put down at the centre and moved well past the drag threshold.
    void FingerDrag(int finger) {
        // Each step gets a frame of its own. The first move, 60 pixels from the press, both starts
        // the drag and delivers the first OnDrag, and the second move delivers another. The
        // release repeats the last position and so adds none, which is why one call leaves exactly
        // two entries.
        Input::InjectTouch(finger, TouchPhase::Began, {400, 300});
        Frame();
        Input::InjectTouch(finger, TouchPhase::Moved, {460, 300});
        Frame();
        Input::InjectTouch(finger, TouchPhase::Moved, {480, 310});
        Frame();
        Input::InjectTouch(finger, TouchPhase::Ended, {480, 310});
        Frame();
    }
    void MouseDrag() {
        // The move comes before the button so that the press lands on the pad. The path matches
        // the one in FingerDrag, so the two are expected to give equal counts once the lock is
        // off.
        Input::InjectMouseMove({400, 300});
        Input::InjectMouseButton(0, true);
        Frame();
        Input::InjectMouseMove({460, 300});
        Frame();
        Input::InjectMouseMove({480, 310});
        Frame();
        Input::InjectMouseButton(0, false);
        Frame();
    }
};

TEST_F(LockedDragTest, FingersStillDragWhileTheCursorIsLocked) {
    Input::SetCursorLock(CursorLockMode::Locked);
    FingerDrag(0);
    EXPECT_EQ(counter->drags, (std::vector<int>{0, 0}));
}

TEST_F(LockedDragTest, TheMouseDoesNotDragWhileTheCursorIsLockedAndDoesOnceFreed) {
    Input::SetCursorLock(CursorLockMode::Locked);
    MouseDrag();
    EXPECT_TRUE(counter->drags.empty());
    Input::SetCursorLock(CursorLockMode::None);
    MouseDrag();
    // The list is not cleared between the two passes, so these two entries also show that the
    // locked pass left nothing behind to be delivered later.
    EXPECT_EQ(counter->drags, (std::vector<int>{kMouseLeftPointerId, kMouseLeftPointerId}));
}

TEST_F(LockedDragTest, TwoFingersDragTogetherUnderALockedCursor) {
    Input::SetCursorLock(CursorLockMode::Locked);
    Input::InjectTouch(1, TouchPhase::Began, {380, 300});
    Input::InjectTouch(4, TouchPhase::Began, {420, 300});
    Frame();
    Input::InjectTouch(1, TouchPhase::Moved, {330, 300});
    Input::InjectTouch(4, TouchPhase::Moved, {470, 300});
    Frame();
    std::vector<int> ids = counter->drags;
    // Both fingers move 50 pixels in the same frame and give one drag each. Sorting a copy keeps
    // the check independent of which finger is handled first.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 4}));
}

}  // namespace
