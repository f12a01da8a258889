// UI trees made the way content makes them: in a scene builder (fields set
// before any step runs) and copied from templates.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

using namespace sky;

namespace {

// Checks that UI built inside a scene builder, or copied from an existing object, ends up placed
// and wired as if it had been made directly. Counter is the probe: buttons call its Hit by name
// through persistent listeners, and the tests read hits to see which object was reached. Each test
// makes its own Engine and sets an 800 x 600 screen before building anything.
class Counter : public Behaviour {
    SKY_METHODS();

public:
    SKY_COMPONENT(Counter)
    int hits = 0;
    void Hit() { ++hits; }
};

}  // namespace

// Lists Hit under its name, which is how the persistent listeners below refer to it.
SKY_DEFINE_METHODS(Counter, sky::Behaviour, SKY_METHOD(Counter, Hit))

namespace {

// The reference is twice the tests' screen on both axes, so the scale is 0.5 whichever axis the
// scaler follows.
SceneObject* MakeCanvas() {
    auto* o = SceneObject::Create("Canvas");
    o->AddComponent<Canvas>();
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = UIScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1600, 1200};
    o->AddComponent<GraphicRaycaster>();
    return o;
}

TEST(UISceneBuildTest, BuilderPlacementSurvivesTheDeferredSteps) {
    Engine engine;
    UI().SetScreenSize({800, 600});
    // Registering only stores the builder; it runs when the scene is loaded below. Its pointers
    // are local to it, so the test finds the objects again by name.
    Scenes::Register("UiBuilderScene", [](Scene&) {
        SceneObject* canvas = MakeCanvas();
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* panel = SceneObject::Create("Panel", canvas->transform());
        auto* prt = panel->AddComponent<RectTransform>();
        prt->SetAnchors({1, 1}, {1, 1});
        prt->SetPivot({1, 1});
        prt->SetSizeDelta({400, 200});
        prt->SetAnchoredPosition({-20, -20});
        panel->AddComponent<HorizontalLayoutGroup>();
        for (const char* name : {"A", "B"}) {
            auto* b = SceneObject::Create(name, panel->transform());
            b->AddComponent<RectTransform>();
            b->AddComponent<Image>();
            b->AddComponent<Button>()->onClick.AddPersistentListener(b->AddComponent<Counter>(), "Hit");
        }
    });
    engine.LoadSceneNow("UiBuilderScene");
    // One frame lets the canvas scale and the layout group settle before corners are read.
    engine.Tick(1.0f / 60);
    SceneObject* panel = FindObjectByName("Panel");
    ASSERT_NE(panel, nullptr);
    Vec3 c[4];
    panel->GetComponent<RectTransform>()->GetWorldCorners(c);
    // Scale 0.5: the 400 x 200 panel is 200 x 100 pixels, 10 pixels in from the top-right corner.
    EXPECT_NEAR(c[2].x, 790, 1e-3f);
    EXPECT_NEAR(c[2].y, 590, 1e-3f);
    EXPECT_NEAR(c[0].x, 590, 1e-3f);
    // The group split it between the two buttons: B's centre is at 3/4 of the panel.
    Input::InjectMouseMove({740, 540});
    // The panel covers 590 to 790 by 490 to 590, so B's centre is at 590 + 150 = 740 and 540.
    // Press and release fall in separate frames to make a full click.
    Input::InjectMouseButton(0, true);
    engine.Tick(1.0f / 60);
    Input::InjectMouseButton(0, false);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(FindObjectByName("A")->GetComponent<Counter>()->hits, 0);
    EXPECT_EQ(FindObjectByName("B")->GetComponent<Counter>()->hits, 1);
}

TEST(UISceneBuildTest, CopiesBindTheirOwnListenersAndKeepOutsideOnes) {
    Engine engine;
    UI().SetScreenSize({800, 600});
    SceneObject* canvas = MakeCanvas();
    auto* outside = SceneObject::Create("Outside")->AddComponent<Counter>();
    auto* row = SceneObject::Create("Row", canvas->transform());
    row->AddComponent<RectTransform>()->SetSizeDelta({100, 40});
    row->AddComponent<Image>();
    auto* own = row->AddComponent<Counter>();
    auto* button = row->AddComponent<Button>();
    // One target sits on the copied object and one outside it, since copying has to treat them
    // differently.
    button->onClick.AddPersistentListener(own, "Hit");
    button->onClick.AddPersistentListener(outside, "Hit");
    button->onClick.AddListener([] {});  // run-time listeners are not copied
    SceneObject* copy = Instantiate(*row, canvas->transform());
    auto* copied = copy->GetComponent<Button>();
    EXPECT_EQ(copied->onClick.listenerCount(), 0);
    ASSERT_EQ(copied->onClick.GetPersistentEventCount(), 2);
    // A target inside the copied tree is swapped for its counterpart in the copy, while the
    // outside one is still shared. Both keep their order.
    EXPECT_EQ(copied->onClick.GetPersistentTarget(0), copy->GetComponent<Counter>());
    EXPECT_EQ(copied->onClick.GetPersistentTarget(1), outside);
    // Pressed directly, as this test has no event system. The original's counter must stay at 0.
    copied->Press();
    EXPECT_EQ(copy->GetComponent<Counter>()->hits, 1);
    EXPECT_EQ(own->hits, 0);
    EXPECT_EQ(outside->hits, 1);
    EXPECT_EQ(copy->GetComponent<RectTransform>()->size(), (Vec2{100, 40}));
}

}  // namespace
