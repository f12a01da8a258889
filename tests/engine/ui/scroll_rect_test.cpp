// A vertical scroll view: a 100 x 100 viewport over 300 units of content.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace sky;

namespace {

// Drives a scroll view with injected mouse input and checks where its content ends up after whole
// engine frames. SetUp builds the view at the centre of the 800 x 600 screen, so a pointer at
// (400, 300) is over it; Drag and Frame feed the input and step the engine, and Y reads the
// result. Y is how far the content's top has risen above the viewport's top: 0 shows the start,
// and 300 - 100 = 200 shows the end.
struct ScrollTest : sky::test::UITest {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    void SetUp() override {
        UITest::SetUp();
        canvasObject->AddComponent<GraphicRaycaster>();
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        RectTransform* view = MakeRect("Scroll View", static_cast<RectTransform*>(nullptr), {100, 100});
        // The only graphic in the tree, so the only thing the raycaster can hit; without it no
        // wheel or drag would reach the view.
        view->gameObject()->AddComponent<Image>();
        content = MakeRect("Content", view, {0, 300});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
    }
    void Frame() { engine.Tick(0.02f); }
    // The press gets a frame of its own before the first move, and each point of the path gets one
    // too, so the moves arrive as separate drag steps. With release false the button stays down
    // and the caller must let it go.
    void Drag(Vec2 from, std::initializer_list<Vec2> path, bool release = true) {
        Input::InjectMouseMove(from);
        Input::InjectMouseButton(0, true);
        Frame();
        for (Vec2 p : path) {
            Input::InjectMouseMove(p);
            Frame();
        }
        if (release) {
            Input::InjectMouseButton(0, false);
            Frame();
        }
    }
    float Y() const { return content->anchoredPosition().y; }
};

TEST_F(ScrollTest, WheelStepMovesBySensitivity) {
    scroll->scrollSensitivity = 35;
    Input::InjectMouseMove({400, 300});
    Input::InjectWheel({0, -1});  // towards the user: further down the content
    Frame();
    EXPECT_FLOAT_EQ(Y(), 35);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 35.0f / 200, 1e-4f);
}

TEST_F(ScrollTest, DragMovesContentAndReleaseKeepsItsInertia) {
    Drag({400, 300}, {{400, 320}, {400, 340}, {400, 360}}, false);
    float released = Y();
    EXPECT_NEAR(released, 40, 1e-3f);  // the first 20 px take it past the drag threshold
    EXPECT_GT(scroll->velocity().y, 0);
    Input::InjectMouseButton(0, false);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_GT(Y(), released);
}

TEST_F(ScrollTest, SnappingHookStopsTheInertia) {
    scroll->dragEnded.Connect([](ScrollRect& s) {
        s.StopMovement();
        s.SetVerticalNormalizedPosition(0.5f);
    });
    Drag({400, 300}, {{400, 320}, {400, 340}, {400, 360}});
    for (int i = 0; i < 10; ++i) Frame();
    // Half of the 200-unit range; ten frames later nothing has drifted from it.
    EXPECT_NEAR(Y(), 100, 1e-3f);
    EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
}

TEST_F(ScrollTest, ElasticEdgeGivesAndReturns) {
    Drag({400, 300}, {{400, 280}, {400, 230}}, false);  // pulling the top edge down by 50
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -50);  // the rubber band gives less than the pull
    Input::InjectMouseButton(0, false);
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_NEAR(Y(), 0, 1);
}

TEST_F(ScrollTest, ClampedNeverLeavesTheContent) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({400, 300}, {{400, 280}, {400, 200}});
    EXPECT_FLOAT_EQ(Y(), 0);
    Drag({400, 300}, {{400, 320}, {400, 700}});
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_FLOAT_EQ(Y(), 200);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

}  // namespace
