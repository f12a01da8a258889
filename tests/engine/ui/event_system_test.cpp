// Pointer events with injected mouse and touches.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace sky;

namespace {

// Drives the engine frame by frame with injected mouse, touch and key input, and checks what the
// event system and the controls make of it. Probes append a text entry for each pointer event to
// this shared list, so a test can compare the exact order of calls. Input is only injected by the
// helpers and takes effect when a frame is ticked, so the checks on pointer results follow a
// Frame. Other tests call sliders, toggles and events directly and need no frame.
std::vector<std::string> g_events;

// Records every pointer event it gets, with the pointer id.
class Probe : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
              public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
              public IPointerEnterHandler, public IPointerExitHandler {
public:
    SKY_COMPONENT(Probe)
    void Log(const char* what, const PointerEventData& e) {
        // An entry reads like "Left:down:0": object name, event, pointer id. The left mouse button
        // appears as -1 and a touch as its finger id, so entries from several objects and pointers
        // can share one list.
        g_events.push_back(name() + ":" + what + ":" + std::to_string(e.pointerId));
    }
    void OnPointerDown(PointerEventData& e) override { Log("down", e); }
    void OnPointerUp(PointerEventData& e) override { Log("up", e); }
    void OnPointerClick(PointerEventData& e) override { Log("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Log("begin", e); }
    void OnDrag(PointerEventData& e) override { Log("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Log("end", e); }
    void OnPointerEnter(PointerEventData& e) override { Log("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Log("exit", e); }
};

// A target for scene-bound calls.
class Receiver : public Behaviour {
    SKY_METHODS();

public:
    SKY_COMPONENT(Receiver)
    int clicks = 0;
    // Pick and Value only keep their latest argument, so a test that wants to see a second call
    // has to reset the field first.
    int lastArg = 0;
    float lastValue = 0;
    void OnAttackButtonDown() { ++clicks; }
    void Pick(int i) { lastArg = i; }
    void Value(float v) { lastValue = v; }
};

}  // namespace

// Lists the methods that scene-bound listeners can find by their text name, as the tests do with
// "Pick" and "Value". A method that is to be bound by name has to be added here as well as to the
// class.
SKY_DEFINE_METHODS(Receiver, sky::Behaviour, SKY_METHOD(Receiver, OnAttackButtonDown), SKY_METHOD(Receiver, Pick),
                   SKY_METHOD(Receiver, Value))

namespace {

struct EventTest : sky::test::UITest {
    EventSystem* events = nullptr;
    void SetUp() override {
        UITest::SetUp();
        // The list is global and outlives the fixture, so entries from the previous test would
        // otherwise show up in the exact comparisons.
        g_events.clear();
        canvasObject->AddComponent<GraphicRaycaster>();
        events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    // An image of the given size centred at a screen point, with a probe.
    Image* MakeImage(const std::string& name, Vec2 centre, Vec2 size, Transform* parent = nullptr) {
        RectTransform* rt = MakeRect(name, parent, size);
        // Turns a screen point into an offset from the screen's centre: a centre of {410, 300}
        // becomes the anchored position {10, 0}.
        rt->SetAnchoredPosition(centre - Vec2{400, 300});
        return rt->gameObject()->AddComponent<Image>();
    }
    void Frame() { engine.Tick(1.0f / 60); }
    void MouseTo(Vec2 p) { Input::InjectMouseMove(p); }
    // Press and release fall in separate frames, so the press is handled in full before the button
    // comes up. The pointer stays at the point afterwards, which is why the next Click elsewhere
    // first brings an exit from the old object.
    void Click(Vec2 p) {
        MouseTo(p);
        Input::InjectMouseButton(0, true);
        Frame();
        Input::InjectMouseButton(0, false);
        Frame();
    }
};

// Above spans x 390 to 430 and Below spans 350 to 450, so x 410 lies over both and x 360 over
// Below alone. The full comparison also proves that Below hears nothing of the first click.
TEST_F(EventTest, ClickReachesTheTopmostGraphicOnly) {
    Image* below = MakeImage("Below", {400, 300}, {100, 100});
    below->gameObject()->AddComponent<Probe>();
    Image* above = MakeImage("Above", {410, 300}, {40, 40});
    above->gameObject()->AddComponent<Probe>();
    Click({410, 300});
    EXPECT_EQ(g_events, (std::vector<std::string>{"Above:enter:-1", "Above:down:-1", "Above:up:-1", "Above:click:-1"}));
    g_events.clear();
    Click({360, 300});  // only the lower one is there
    EXPECT_EQ(g_events, (std::vector<std::string>{"Above:exit:-1", "Below:enter:-1", "Below:down:-1", "Below:up:-1",
                                                  "Below:click:-1"}));
}

TEST_F(EventTest, ReleaseOverAnotherObjectIsNoClick) {
    MakeImage("A", {300, 300}, {50, 50})->gameObject()->AddComponent<Probe>();
    MakeImage("B", {500, 300}, {50, 50})->gameObject()->AddComponent<Probe>();
    events->pixelDragThreshold = 1000;  // no drag handler anyway; keep it a plain press
    MouseTo({300, 300});
    Input::InjectMouseButton(0, true);
    Frame();
    MouseTo({500, 300});
    // The move to B and the release arrive in one frame. A took the press and so still gets its up
    // event, but the pointer is over B by then and the click is dropped.
    Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "A:click:-1"), 0);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "A:up:-1"), 1);
}

// The two images cover the same area, with the later one on top, so whatever reaches Below must
// have passed through Above.
TEST_F(EventTest, CanvasGroupThatDoesNotBlockLetsTheHitThrough) {
    MakeImage("Below", {400, 300}, {100, 100})->gameObject()->AddComponent<Probe>();
    Image* above = MakeImage("Above", {400, 300}, {100, 100});
    above->gameObject()->AddComponent<Probe>();
    auto* group = above->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Click({400, 300});
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Below:click:-1"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Above:click:-1"), 0);
    // A graphic that is no raycast target is passed over the same way.
    group->blocksRaycasts = true;
    above->raycastTarget = false;
    // Without this the click counted in the first half would still be in the list, and the count
    // below would be 2.
    g_events.clear();
    Click({400, 300});
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Below:click:-1"), 1);
}

// Finger ids 0 and 3 leave a gap on purpose of the check: the id in each event must be the
// finger's own and not its place in a list. The moves of 30 and about 41 pixels pass the drag
// threshold but end inside each 100 pixel image, so the releases still count as clicks.
TEST_F(EventTest, TwoTouchesDragApartWithTheirOwnIds) {
    MakeImage("Left", {200, 300}, {100, 100})->gameObject()->AddComponent<Probe>();
    MakeImage("Right", {600, 300}, {100, 100})->gameObject()->AddComponent<Probe>();
    Input::InjectTouch(0, TouchPhase::Began, {200, 300});
    Input::InjectTouch(3, TouchPhase::Began, {600, 300});
    Frame();
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_TRUE(events->IsPointerOverGameObject(3));
    // The mouse has its own pointer, which the touches must not move onto an object.
    EXPECT_FALSE(events->IsPointerOverGameObject(-1));
    ASSERT_NE(events->PressedObject(3), nullptr);
    EXPECT_EQ(events->PressedObject(3)->name(), "Right");
    Input::InjectTouch(0, TouchPhase::Moved, {230, 300});
    Frame();
    Input::InjectTouch(3, TouchPhase::Moved, {640, 310});
    Frame();
    Input::InjectTouch(0, TouchPhase::Ended, {230, 300});
    Input::InjectTouch(3, TouchPhase::Ended, {640, 310});
    Frame();
    Frame();
    std::vector<std::string> left, right;
    // The prefix test sorts the entries by object, keeping their order within each. How the two
    // fingers' events interleave is therefore left unchecked.
    for (const auto& e : g_events) (e.rfind("Left", 0) == 0 ? left : right).push_back(e);
    // The object that took the press also takes the drag, so the release over it still clicks.
    EXPECT_EQ(left, (std::vector<std::string>{"Left:enter:0", "Left:down:0", "Left:begin:0", "Left:drag:0", "Left:up:0",
                                              "Left:click:0", "Left:end:0", "Left:exit:0"}));
    EXPECT_EQ(right, (std::vector<std::string>{"Right:enter:3", "Right:down:3", "Right:begin:3", "Right:drag:3",
                                               "Right:up:3", "Right:click:3", "Right:end:3", "Right:exit:3"}));
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    EXPECT_EQ(events->PressedObject(3), nullptr);
}

TEST_F(EventTest, ButtonClickRunsRunTimeAndSceneBoundListeners) {
    Image* img = MakeImage("Button", {400, 300}, {80, 30});
    auto* button = img->gameObject()->AddComponent<Button>();
    auto* receiver = SceneObject::Create("Receiver")->AddComponent<Receiver>();
    int runtime = 0;
    button->onClick.AddListener([&] { ++runtime; });
    // The argument 7 is stored with the listener, since the click itself carries none, and is
    // handed to Pick on each call.
    button->onClick.AddPersistentListener(receiver, "Pick", CallArg::Int(7));
    Click({400, 300});
    EXPECT_EQ(runtime, 1);
    EXPECT_EQ(receiver->lastArg, 7);
    // Not interactable: no click. A disabled group above does the same.
    button->SetInteractable(false);
    Click({400, 300});
    EXPECT_EQ(runtime, 1);
    button->SetInteractable(true);
    // A fresh event drops every listener, scene-bound ones included.
    button->onClick = Button::ButtonClickedEvent();
    // Back to 0 so that a surviving scene-bound listener would show by setting it to 7 again.
    receiver->lastArg = 0;
    Click({400, 300});
    EXPECT_EQ(runtime, 1);
    EXPECT_EQ(receiver->lastArg, 0);
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 0);
}

TEST_F(EventTest, ButtonTintFollowsStateWithoutTouchingItsColour) {
    Image* img = MakeImage("Button", {400, 300}, {80, 30});
    img->color = Color{1, 0, 0, 1};
    auto* button = img->gameObject()->AddComponent<Button>();
    // With no fade the tint reaches its target at once, so it can be compared exactly after a
    // single frame.
    button->colors.fadeDuration = 0;
    button->colors.pressedColor = Color{0.5f, 0.5f, 0.5f, 1};
    MouseTo({400, 300});
    Input::InjectMouseButton(0, true);
    Frame();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(img->tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
    // The state's colour goes into the separate tint. The colour set on the image stays red, so
    // the button never overwrites what the user chose.
    EXPECT_EQ(img->color, (Color{1, 0, 0, 1}));
    Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected);
    EXPECT_EQ(events->currentSelectedGameObject(), img->gameObject());
    // The click left the button selected, and that state hides the hover. Once the selection is
    // cleared the pointer, which has not moved away, makes it Highlighted, with no frame needed in
    // between.
    events->SetSelectedGameObject(nullptr);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Highlighted);
}

TEST_F(EventTest, SliderSetWithoutNotifyRaisesNothing) {
    RectTransform* area = MakeRect("Slider", static_cast<Transform*>(nullptr), {200, 20});
    RectTransform* fill = MakeRect("Fill", area);
    auto* slider = area->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    int raised = 0;
    float last = -1;
    slider->onValueChanged.AddListener([&](float v) {
        ++raised;
        last = v;
    });
    // With whole numbers on, 4.4 becomes 4, and the fill covers 4 / 10 = 0.4 of the width. The
    // fill is updated even though no listener is called.
    slider->SetValueWithoutNotify(4.4f);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(slider->value(), 4);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.4f);
    // 12 is clamped to the maximum of 10 before the event is raised, so listeners see 10 and not
    // the value asked for.
    slider->SetValue(12);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(last, 10);
    slider->SetValue(10);  // unchanged: no event
    EXPECT_EQ(raised, 1);
    slider->SetValue(2.5f);  // halves go to even
    EXPECT_EQ(slider->value(), 2);
    slider->SetDirection(Slider::Direction::RightToLeft);
    // The value is 2 of 10, a share of 0.2. Filling from the right puts that share between 1 - 0.2
    // = 0.8 and 1.
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.8f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);
}

// The slider is 200 wide and centred on x 400, so it runs from 300 to 500. A press at 350 gives 50
// / 200 = 0.25 at once, before any drag, and moving to 450 gives 150 / 200 = 0.75.
TEST_F(EventTest, SliderFollowsAPointerDrag) {
    RectTransform* area = MakeRect("Slider", static_cast<Transform*>(nullptr), {200, 20});
    area->gameObject()->AddComponent<Image>();
    RectTransform* fill = MakeRect("Fill", area);
    auto* slider = area->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    // Keeps the fill out of the hit test, so the pointer hits the slider's own image wherever the
    // fill happens to reach.
    fill->gameObject()->AddComponent<Image>()->raycastTarget = false;
    MouseTo({350, 300});  // a quarter along
    Input::InjectMouseButton(0, true);
    Frame();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    MouseTo({450, 300});
    Frame();
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    Input::InjectMouseButton(0, false);
    Frame();
}

TEST_F(EventTest, EventTriggerListsAndCallsItsHandlersByName) {
    Image* img = MakeImage("AttackButton", {400, 300}, {60, 60});
    auto* trigger = img->gameObject()->AddComponent<EventTrigger>();
    auto* receiver = SceneObject::Create("PlayerInput")->AddComponent<Receiver>();
    // The trigger starts with no entries, so asking for this one creates it, and it can be read
    // back as the front of the list below.
    trigger->EntryFor(EventTriggerType::PointerDown).callback.AddPersistentListener(receiver, "OnAttackButtonDown");
    const auto& entry = trigger->triggers.front();
    EXPECT_EQ(entry.eventID, EventTriggerType::PointerDown);
    ASSERT_EQ(entry.callback.GetPersistentEventCount(), 1);
    EXPECT_EQ(entry.callback.GetPersistentMethodName(0), "OnAttackButtonDown");
    EXPECT_EQ(entry.callback.GetPersistentTarget(0), receiver);
    // Only the start of a touch is sent, so the one call counted must come from the press and not
    // from a release or click.
    Input::InjectTouch(1, TouchPhase::Began, {400, 300});
    Frame();
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(EventTest, SceneBoundCallToAMissingMethodWarnsAndOthersStillRun) {
    auto* receiver = SceneObject::Create("R")->AddComponent<Receiver>();
    UIEvent<float> ev;
    ev.AddPersistentListener(receiver, "NoSuchMethod");
    // The dynamic form passes on the argument given to Invoke, here 0.5. It is added after the
    // broken listener, so it can only run if the failed lookup does not end the loop.
    ev.AddDynamicPersistentListener(receiver, "Value");
    // Has to exist before Invoke, as the warning is logged during the call.
    LogCapture log;
    ev.Invoke(0.5f);
    EXPECT_FLOAT_EQ(receiver->lastValue, 0.5f);
    EXPECT_TRUE(log.Contains("NoSuchMethod"));
}

TEST_F(EventTest, ToggleGroupKeepsOneOn) {
    auto* group = SceneObject::Create("Group")->AddComponent<ToggleGroup>();
    auto* a = MakeRect("A", static_cast<Transform*>(nullptr))->gameObject()->AddComponent<Toggle>();
    auto* b = MakeRect("B", static_cast<Transform*>(nullptr))->gameObject()->AddComponent<Toggle>();
    // Leaves a as the one toggle that is on when both join the group, and does so without raising
    // an event.
    b->SetIsOnWithoutNotify(false);
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<std::string> changes;
    a->onValueChanged.AddListener([&](bool on) { changes.push_back(std::string("a") + (on ? "1" : "0")); });
    b->onValueChanged.AddListener([&](bool on) { changes.push_back(std::string("b") + (on ? "1" : "0")); });
    b->SetIsOn(true);
    EXPECT_FALSE(a->isOn());
    // Turning b on first switches a off, so listeners hear "a0" before "b1" and each change is
    // reported once.
    EXPECT_EQ(changes, (std::vector<std::string>{"a0", "b1"}));
    b->SetIsOn(false);  // the last one on stays on
    EXPECT_TRUE(b->isOn());
    // Until this is set the group refuses to let its last toggle go off. Afterwards the same call
    // leaves none on.
    group->allowSwitchOff = true;
    b->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(EventTest, NewestEventSystemTakesOverAndTheOldOneReturns) {
    auto* second = SceneObject::Create("EventSystem2")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), second);
    // Disabling the newer system is enough to hand the role back; it does not have to be
    // destroyed.
    second->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), events);
}

}  // namespace

namespace {

TEST_F(EventTest, ArrowKeysMoveTheSelectionAndReturnSubmits) {
    auto makeButton = [&](const char* name, Vec2 at) {
        return MakeImage(name, at, {40, 20})->gameObject()->AddComponent<Button>();
    };
    Button* left = makeButton("Left", {300, 300});
    Button* middle = makeButton("Middle", {400, 300});
    Button* right = makeButton("Right", {500, 300});
    Button* above = makeButton("Above", {420, 400});
    int pressed = 0;
    right->onClick.AddListener([&] { ++pressed; });
    // The release gets its own frame, so that the next press of a key is seen as a new one.
    auto key = [&](KeyCode k) {
        Input::InjectKey(k, true);
        Frame();
        Input::InjectKey(k, false);
        Frame();
    };
    middle->Select();
    key(KeyCode::RightArrow);
    EXPECT_EQ(events->currentSelectedGameObject(), right->gameObject());
    key(KeyCode::Return);
    EXPECT_EQ(pressed, 1);
    // Above lies at {-80, 100} from Right, so the search upwards must accept a target that is not
    // straight overhead.
    key(KeyCode::UpArrow);
    EXPECT_EQ(events->currentSelectedGameObject(), above->gameObject());
    // Explicit: only the named neighbour; a horizontal-only mode ignores up and down.
    above->navigation.mode = Navigation::Mode::Explicit;
    // Left is not the nearest button below Above; Middle is. Reaching Left shows that the explicit
    // link is used in place of the search by position.
    above->navigation.selectOnDown = left;
    key(KeyCode::DownArrow);
    EXPECT_EQ(events->currentSelectedGameObject(), left->gameObject());
    left->navigation.mode = Navigation::Mode::Horizontal;
    key(KeyCode::UpArrow);
    EXPECT_EQ(events->currentSelectedGameObject(), left->gameObject());
    events->sendNavigationEvents = false;
    // Left's horizontal mode would allow a move to the right, so staying put is due to the switch
    // on the event system.
    key(KeyCode::RightArrow);
    EXPECT_EQ(events->currentSelectedGameObject(), left->gameObject());
}

}  // namespace

namespace {

TEST_F(EventTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    UIEvent<> ev;
    int after = 0;
    // The throwing listener is added first, so the counter only rises if Invoke catches the
    // exception and carries on.
    ev.AddListener([] { throw std::runtime_error("listener failed"); });
    ev.AddListener([&] { ++after; });
    LogCapture log;
    ev.Invoke();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("listener failed"));
}

}  // namespace
