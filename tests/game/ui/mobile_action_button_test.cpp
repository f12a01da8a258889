// The on-screen action buttons: fingers hold actions in PlayerInput, a held
// button lets go on pause, lost focus and disabling, and the Dash button dims
// while the shared dodge charges are used up.
#include "game/ui/mobile_action_button.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_input.h"
#include "game/team/shared_dodge_charges.h"
#include "tests/game/ui/touch_fixture.h"

namespace {

using Action = PlayerKeyBindings::Action;

// Sends touches and mouse clicks through the event system and the HUD's raycaster to real buttons,
// then reads the result from PlayerInput. Touch also advances a frame, so its effect can be
// checked right after it; tests that need two fingers in one frame inject them and call Frame
// themselves.
class MobileActionButtonTest : public TouchHudFixture {
protected:
    void SetUp() override {
        MakeHud({800, 600});
        hud->AddComponent<sky::GraphicRaycaster>();
        sky::SceneObject::Create("EventSystem")->AddComponent<sky::EventSystem>();
    }

    // A 100 x 100 button centred at a screen point, under parent (the HUD by default).
    MobileActionButton* MakeButton(Action action, sky::Vec2 centre, sky::Transform* parent = nullptr) {
        sky::SceneObject* o = sky::SceneObject::Create("Button", parent ? parent : hud->transform());
        auto* rt = o->AddComponent<sky::RectTransform>();
        rt->SetSizeDelta({100, 100});
        // Positions count from the centre of the 800 x 600 canvas, so the screen point (600, 150)
        // becomes (200, -150). With a parent given, the centre is ignored and the button stays in
        // the middle of that parent.
        if (!parent) rt->SetAnchoredPosition(centre - sky::Vec2{400, 300});
        o->AddComponent<sky::Image>();
        auto* b = o->AddComponent<MobileActionButton>();
        b->action = action;
        return b;
    }
    bool Held(Action a) const { return input->MobileHeld(a); }
};

TEST_F(MobileActionButtonTest, EachActionIsPressedHeldAndReleasedByOneFinger) {
    struct Case {
        Action action;
        // A pointer to member lets one loop check a different PlayerInput field for each action.
        bool PlayerInput::*flag;
    };
    const Case cases[] = {
        {Action::Attack, &PlayerInput::attackPressed}, {Action::Skill, &PlayerInput::abilityPressed},
        {Action::Ultimate, &PlayerInput::ultPressed},  {Action::Dash, &PlayerInput::dashPressed},
        {Action::Jump, &PlayerInput::spacePressed},    {Action::SwitchNext, &PlayerInput::switchPressed},
    };
    MobileActionButton* button = MakeButton(Action::Attack, {600, 150});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PlayerKeyBindings::EnumName(c.action)));
        // Changed only while no finger is down, so press and release concern the same action.
        button->action = c.action;
        Touch(0, sky::TouchPhase::Began, {600, 150});
        EXPECT_TRUE(input->*c.flag);
        EXPECT_TRUE(input->MobileDown(c.action));
        // A frame later the press edge is gone while the hold goes on.
        Touch(0, sky::TouchPhase::Stationary, {600, 150});
        EXPECT_TRUE(Held(c.action));
        EXPECT_FALSE(input->MobileDown(c.action));
        Touch(0, sky::TouchPhase::Ended, {600, 150});
        EXPECT_FALSE(input->*c.flag);
        EXPECT_TRUE(input->MobileUp(c.action));
        EXPECT_TRUE(button->fingers.empty());
        // Lets the release edge pass before the next action is pressed.
        Frame();
    }
}

TEST_F(MobileActionButtonTest, AFingerThatSlidesOffTheButtonKeepsHoldingUntilItLifts) {
    MakeButton(Action::Attack, {600, 150});
    Touch(2, sky::TouchPhase::Began, {600, 150});
    Touch(2, sky::TouchPhase::Moved, {700, 400});  // well past the drag threshold and off the button
    EXPECT_TRUE(Held(Action::Attack));
    // The lift happens outside the button, yet it must still reach the button that took the press.
    Touch(2, sky::TouchPhase::Ended, {700, 400});
    EXPECT_FALSE(Held(Action::Attack));
}

TEST_F(MobileActionButtonTest, TwoFingersOnOneButtonHoldItUntilBothLift) {
    MobileActionButton* button = MakeButton(Action::Attack, {600, 150});
    Touch(0, sky::TouchPhase::Began, {590, 150});
    Touch(5, sky::TouchPhase::Began, {620, 160});
    // Fingers are kept by id, and the action stays held until this set is empty.
    EXPECT_EQ(button->fingers, (std::set<int>{0, 5}));
    EXPECT_FALSE(input->MobileDown(Action::Attack));  // the second finger is no new press
    Touch(0, sky::TouchPhase::Ended, {590, 150});
    EXPECT_TRUE(Held(Action::Attack));
    // The first lift leaves finger 5 in the set, so no release edge may appear yet.
    EXPECT_FALSE(input->MobileUp(Action::Attack));
    Touch(5, sky::TouchPhase::Ended, {620, 160});
    EXPECT_FALSE(Held(Action::Attack));
    EXPECT_TRUE(input->MobileUp(Action::Attack));
}

TEST_F(MobileActionButtonTest, TwoButtonsHeldByTwoFingersReleaseApart) {
    MakeButton(Action::Attack, {600, 150});
    MakeButton(Action::Jump, {720, 150});
    // Both touches go in before one frame, so the two presses arrive together. The buttons span
    // 550 to 650 and 670 to 770 and do not overlap.
    sky::Input::InjectTouch(0, sky::TouchPhase::Began, {600, 150});
    sky::Input::InjectTouch(1, sky::TouchPhase::Began, {720, 150});
    Frame();
    EXPECT_TRUE(Held(Action::Attack));
    EXPECT_TRUE(Held(Action::Jump));
    Touch(1, sky::TouchPhase::Ended, {720, 150});
    EXPECT_TRUE(Held(Action::Attack));
    EXPECT_FALSE(Held(Action::Jump));
}

TEST_F(MobileActionButtonTest, RefusedPressesAreNotRememberedAndTheirLiftSendsNothing) {
    MobileActionButton* button = MakeButton(Action::Attack, {600, 150});
    // Behind an open panel.
    GameplayPanelInputLock::Acquire();
    Touch(0, sky::TouchPhase::Began, {600, 150});
    EXPECT_TRUE(button->fingers.empty());
    // The lock opens while the finger is still down, so the lift meets no panel. It still sends no
    // release, because the refused finger was not recorded.
    GameplayPanelInputLock::Release();
    Touch(0, sky::TouchPhase::Ended, {600, 150});
    EXPECT_FALSE(input->MobileUp(Action::Attack));
    // The right mouse button is no press.
    sky::Input::InjectMouseMove({600, 150});
    sky::Input::InjectMouseButton(1, true);
    Frame();
    EXPECT_TRUE(button->fingers.empty());
    sky::Input::InjectMouseButton(1, false);
    Frame();
    // A button whose control is not interactable.
    auto* control = button->gameObject()->AddComponent<sky::Selectable>();
    control->SetInteractable(false);
    Touch(3, sky::TouchPhase::Began, {600, 150});
    EXPECT_TRUE(button->fingers.empty());
    EXPECT_FALSE(Held(Action::Attack));
    Touch(3, sky::TouchPhase::Ended, {600, 150});
    // Before the input singleton exists.
    control->SetInteractable(true);
    // From here on input points to a destroyed object, so only the button may be checked.
    sky::Destroy(input->gameObject());
    Frame();
    Touch(4, sky::TouchPhase::Began, {600, 150});
    EXPECT_TRUE(button->fingers.empty());
}

TEST_F(MobileActionButtonTest, TheLeftMouseButtonPressesItOnADesktop) {
    MobileActionButton* button = MakeButton(Action::Skill, {600, 150});
    sky::Input::InjectMouseMove({600, 150});
    sky::Input::InjectMouseButton(0, true);
    Frame();
    // The mouse shares the set with the fingers, under the pointer id of its left button.
    EXPECT_EQ(button->fingers, (std::set<int>{sky::kMouseLeftPointerId}));
    EXPECT_TRUE(Held(Action::Skill));
    sky::Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_FALSE(Held(Action::Skill));
}

// Each way out leaves the button released and free to be pressed again.
TEST_F(MobileActionButtonTest, PauseLostFocusAndDisablingLetAHeldButtonGo) {
    // Pause and lost focus arrive as injected input, hiding as a direct change to the object.
    enum class Way { Pause, LoseFocus, HideHud };
    for (Way way : {Way::Pause, Way::LoseFocus, Way::HideHud}) {
        SCOPED_TRACE(static_cast<int>(way));
        MobileActionButton* button = MakeButton(Action::Attack, {600, 150});
        Touch(0, sky::TouchPhase::Began, {600, 150});
        ASSERT_TRUE(Held(Action::Attack));
        if (way == Way::Pause) sky::Input::InjectPause(true);
        if (way == Way::LoseFocus) sky::Input::InjectFocus(false);
        if (way == Way::HideHud) button->gameObject()->SetActive(false);
        Frame();
        // The finger is still down here, so the release comes from the interruption and not from a
        // lift.
        EXPECT_FALSE(Held(Action::Attack));
        EXPECT_TRUE(button->fingers.empty());
        if (way == Way::Pause) sky::Input::InjectPause(false);
        if (way == Way::LoseFocus) sky::Input::InjectFocus(true);
        if (way == Way::HideHud) button->gameObject()->SetActive(true);
        // The old finger lifts only after the button let it go; this late lift must not disturb
        // the next press.
        Touch(0, sky::TouchPhase::Ended, {600, 150});
        Frame();
        Touch(1, sky::TouchPhase::Began, {600, 150});
        EXPECT_TRUE(Held(Action::Attack));
        Touch(1, sky::TouchPhase::Ended, {600, 150});
        // Each round builds its own button at the same point, so the old one must be gone before
        // the next is made.
        sky::Destroy(button->gameObject());
        Frame();
    }
}

TEST_F(MobileActionButtonTest, DisablingOneOfTwoButtonsOfAnActionKeepsTheOtherHeld) {
    MakeButton(Action::Attack, {500, 150});
    MobileActionButton* second = MakeButton(Action::Attack, {650, 150});
    sky::Input::InjectTouch(0, sky::TouchPhase::Began, {500, 150});
    sky::Input::InjectTouch(1, sky::TouchPhase::Began, {650, 150});
    Frame();
    // Finger 0 still holds the action through the first button. Disabling the second may take away
    // only its own hold, not clear the action as a whole.
    second->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Held(Action::Attack));
}

TEST_F(MobileActionButtonTest, APressTheEventSystemLosesIsLetGo) {
    MobileActionButton* button = MakeButton(Action::Attack, {600, 150});
    Touch(0, sky::TouchPhase::Began, {600, 150});
    ASSERT_TRUE(Held(Action::Attack));
    sky::EventSystem::current()->gameObject()->SetActive(false);  // its pointer-ups will never come
    Frame();
    // With no pointer-up to come, the button has to notice the loss itself and drop its finger.
    EXPECT_TRUE(button->fingers.empty());
    EXPECT_FALSE(Held(Action::Attack));
    // A fresh event system takes the next press as usual.
    sky::SceneObject::Create("EventSystem2")->AddComponent<sky::EventSystem>();
    // The new event system did not see this finger go down, so its lift is a leftover and the next
    // press uses another id.
    Touch(0, sky::TouchPhase::Ended, {600, 150});
    Touch(1, sky::TouchPhase::Began, {600, 150});
    EXPECT_TRUE(Held(Action::Attack));
    Touch(1, sky::TouchPhase::Ended, {600, 150});
    EXPECT_FALSE(Held(Action::Attack));
}

// Adds a Dash button with a face and a hidden icon, whose colours should follow the shared dodge
// charges. The charge count is set by hand, and the button reacts to it in the next frame.
class DashDimmingTest : public MobileActionButtonTest {
protected:
    MobileActionButton* dash = nullptr;
    sky::Image* face = nullptr;
    sky::Image* icon = nullptr;
    // Unequal channels and an alpha below 1 show a mixed-up channel or a dimmed alpha: the dimmed
    // face is 0.2, 0.4, 0.1 with alpha still 0.8.
    const sky::Color faceColour{0.5f, 1, 0.25f, 0.8f};
    const sky::Color iconColour{1, 1, 1, 1};

    void SetUp() override {
        // The base setup comes first, because MakeButton needs its HUD.
        MobileActionButtonTest::SetUp();
        dash = MakeButton(Action::Dash, {600, 150});
        face = dash->gameObject()->GetComponent<sky::Image>();
        face->color = faceColour;
        sky::SceneObject* iconObject = sky::SceneObject::Create("Icon", dash->transform());
        iconObject->AddComponent<sky::RectTransform>();
        icon = iconObject->AddComponent<sky::Image>();
        iconObject->SetActive(false);  // hidden graphics are dimmed too
    }
    // Only the colour channels shrink; alpha stays, so the button does not turn more transparent.
    static sky::Color Dim(sky::Color c) { return {c.r * 0.4f, c.g * 0.4f, c.b * 0.4f, c.a}; }
};

void ExpectColour(sky::Color actual, sky::Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST_F(DashDimmingTest, DimsToFortyPercentWithoutChargesAndComesBackWithOne) {
    Frame();
    ExpectColour(face->color, faceColour);
    SharedDodgeCharges::SetCount(0);
    Frame();
    EXPECT_TRUE(dash->dashEmpty);
    ExpectColour(face->color, Dim(faceColour));
    ExpectColour(icon->color, Dim(iconColour));
    // One charge is enough to bring the full colours back.
    SharedDodgeCharges::SetCount(1);
    Frame();
    EXPECT_FALSE(dash->dashEmpty);
    ExpectColour(face->color, faceColour);
    ExpectColour(icon->color, iconColour);
}

TEST_F(DashDimmingTest, DisablingRestoresTheColours) {
    SharedDodgeCharges::SetCount(0);
    Frame();
    // The colours are checked without another frame, so they must be restored while the button is
    // being disabled.
    dash->SetEnabled(false);
    ExpectColour(face->color, faceColour);
    ExpectColour(icon->color, iconColour);
    EXPECT_TRUE(dash->dashGraphics.empty());
}

TEST_F(DashDimmingTest, ANestedButtonKeepsItsOwnGraphics) {
    MobileActionButton* nested = MakeButton(Action::Attack, {}, dash->transform());
    sky::Image* nestedFace = nested->gameObject()->GetComponent<sky::Image>();
    SharedDodgeCharges::SetCount(0);
    Frame();
    // The nested face was given no colour and keeps its default white, which equals iconColour.
    ExpectColour(nestedFace->color, iconColour);
    ExpectColour(face->color, Dim(faceColour));
    // The face and the hidden icon; the nested button's image is left out.
    EXPECT_EQ(dash->dashGraphics.size(), 2u);
}

TEST_F(DashDimmingTest, AGraphicClaimedByANewNestedButtonIsGivenBackItsColour) {
    SharedDodgeCharges::SetCount(0);
    Frame();
    ExpectColour(icon->color, Dim(iconColour));
    // The icon is already dimmed when it gets a button of its own. The Dash button must drop it
    // and restore its colour although the charges are still at 0.
    auto* iconButton = icon->gameObject()->AddComponent<MobileActionButton>();
    iconButton->action = Action::Attack;
    Frame();
    ExpectColour(icon->color, iconColour);
    ExpectColour(face->color, Dim(faceColour));
}

TEST_F(DashDimmingTest, ADashButtonHoldingTheSwitchButtonNeverDims) {
    MobileActionButton* inner = MakeButton(Action::SwitchNext, {}, dash->transform());
    inner->gameObject()->SetActive(false);  // inactive ones count too
    SharedDodgeCharges::SetCount(0);
    Frame();
    // A Dash button with the switch button somewhere below it is taken as a container, so its face
    // keeps its colour even at 0 charges.
    EXPECT_TRUE(dash->isSwitchContainer);
    ExpectColour(face->color, faceColour);
}

}  // namespace
