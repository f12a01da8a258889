// The on-screen stick under fingers: the knob beyond the base's edge, a second
// finger, the stick that movement reads, and a pause opened mid-drag.
#include "game/ui/joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "content/ui/hud_template.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/team/gamemanager.h"
#include "game/ui/in_game_ui.h"
#include "tests/game/ui/touch_fixture.h"

namespace {

using Phase = sky::TouchPhase;

// A base 80 x 40 pixels wide with its lower left corner at (20, 20), centre
// (60, 40), on a canvas laid out in screen pixels; its knob 10 x 10.
constexpr sky::Vec2 kStickCentre{60, 40};

class StickTest : public TouchHudFixture {
protected:
    void SetUp() override {
        MakeHud({480, 270});
        sky::Input::SetPlatformOverride(sky::Platform::Phone);
        hud->AddComponent<sky::GraphicRaycaster>();
        sky::SceneObject::Create("EventSystem")->AddComponent<sky::EventSystem>();
    }
    Joystick* MakeStick(const char* name, sky::Vec2 corner) {
        sky::SceneObject* base = sky::SceneObject::Create(name, hud->transform());
        base->SetActive(false);
        auto* rect = base->AddComponent<sky::RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({80, 40});
        rect->SetAnchoredPosition(corner);
        base->AddComponent<sky::Image>();
        sky::SceneObject* knob = sky::SceneObject::Create("Handle", base->transform());
        auto* knobRect = knob->AddComponent<sky::RectTransform>();
        knobRect->SetSizeDelta({10, 10});
        auto* stick = base->AddComponent<Joystick>();
        stick->joystickBG = rect;
        stick->joystickHandle = knobRect;
        base->SetActive(true);
        return stick;
    }
    static float Length(sky::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
};

// Beyond the base's rim the output has length 1 and the knob stops on the
// ellipse inscribed in the base, in the finger's direction.
TEST_F(StickTest, BeyondTheRimTheKnobSitsOnTheBasesInscribedEllipse) {
    Joystick* stick = MakeStick("Stick", {20, 20});
    struct Case {
        sky::Vec2 finger;
        bool onRim;
    };
    for (const Case& c : {Case{{200, 150}, true}, Case{{-60, -30}, true}, Case{{180, 40}, true},
                          Case{{72, 45}, false}}) {
        SCOPED_TRACE(testing::Message() << c.finger.x << ", " << c.finger.y);
        Touch(0, Phase::Began, kStickCentre);
        Touch(0, Phase::Moved, c.finger);
        const sky::Vec2 knob = stick->joystickHandle->anchoredPosition();
        const float onEllipse = (knob.x / 40) * (knob.x / 40) + (knob.y / 20) * (knob.y / 20);
        if (c.onRim) {
            EXPECT_NEAR(Length(stick->inputVector), 1, 1e-4f);
            EXPECT_NEAR(onEllipse, 1, 1e-4f);
            // The knob points the way the finger went, measured in the base's half sizes.
            const sky::Vec2 way{(c.finger.x - kStickCentre.x) / 40, (c.finger.y - kStickCentre.y) / 20};
            EXPECT_NEAR(knob.x / 40 * way.y - knob.y / 20 * way.x, 0, 1e-3f * Length(way));
        } else {
            EXPECT_NEAR(knob.x, c.finger.x - kStickCentre.x, 1e-3f) << "inside, the knob is under the finger";
            EXPECT_NEAR(knob.y, c.finger.y - kStickCentre.y, 1e-3f);
        }
        Touch(0, Phase::Ended, c.finger);
        EXPECT_FALSE(stick->pressed);
        EXPECT_FLOAT_EQ(Length(stick->joystickHandle->anchoredPosition()), 0);
    }
}

TEST_F(StickTest, ASecondFingerStaysIgnoredOnceTheFirstHasLeftTheBase) {
    Joystick* stick = MakeStick("Stick", {20, 20});
    Touch(0, Phase::Began, kStickCentre);
    Touch(0, Phase::Moved, {160, 40});  // well off the base, to the right
    ASSERT_EQ(stick->activeFinger, 0);
    Touch(1, Phase::Began, {40, 40});  // the left half of the base
    Touch(1, Phase::Moved, {30, 40});
    EXPECT_EQ(stick->activeFinger, 0);
    EXPECT_GT(stick->inputVector.x, 0.99f) << "still the first finger's way";
    Touch(0, Phase::Ended, {160, 40});
    Touch(1, Phase::Moved, {25, 40});
    EXPECT_FALSE(stick->pressed) << "the refused finger does not take over";
    EXPECT_FLOAT_EQ(stick->inputVector.x, 0);
    Touch(1, Phase::Ended, {25, 40});
}

// Created: only when none is read; enabled or touched: always; disabled: it
// lets go of being read.
TEST_F(StickTest, TheStickReadIsTheLastEnabledOrTouched) {
    Joystick* a = MakeStick("A", {20, 20});
    EXPECT_EQ(Joystick::instance.Get(), a) << "created with none read";
    Joystick* b = MakeStick("B", {200, 20});
    EXPECT_EQ(Joystick::instance.Get(), b) << "enabled";
    Touch(0, Phase::Began, kStickCentre);
    EXPECT_EQ(Joystick::instance.Get(), a) << "touched";
    Touch(0, Phase::Ended, kStickCentre);
    b->SetEnabled(false);
    EXPECT_EQ(Joystick::instance.Get(), a) << "disabling another stick";
    a->SetEnabled(false);
    EXPECT_FALSE(Joystick::instance.IsSet()) << "disabled";
    b->SetEnabled(true);
    EXPECT_EQ(Joystick::instance.Get(), b);
}

// The pause button under a second finger while the first drags the stick: the
// stick reads zero in that frame, and after the menu closes the first finger
// must come down again.
TEST_F(StickTest, APauseOpenedMidDragZeroesTheStickUntilTheFingerComesDownAgain) {
    sky::Destroy(hud);
    Frame();
    sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
    gc->SetTag("GameController");
    gc->AddComponent<gamemanager>();
    InGameUI* ui = content::BuildHudTemplate()->GetComponent<InGameUI>();
    Frame();
    auto at = [](const char* path) {
        std::optional<sky::Vec2> p = sky::RectTransformUtility::ScreenPointOfPath(path, {0, 0});
        EXPECT_TRUE(p.has_value()) << path;
        return p.value_or(sky::Vec2{});
    };
    const sky::Vec2 stickAt = at("HUD/TouchControls/Joystick"), pauseAt = at("HUD/PauseButton");
    Joystick* stick = Joystick::instance.Get();
    ASSERT_NE(stick, nullptr);
    Touch(0, Phase::Began, stickAt);
    Touch(0, Phase::Moved, stickAt + sky::Vec2{30, 0});
    ASSERT_GT(stick->Horizontal(), 0.5f);
    Touch(1, Phase::Began, pauseAt);
    Touch(1, Phase::Ended, pauseAt);
    ASSERT_TRUE(gamemanager::IsGameplayPaused());
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0) << "in the frame the menu opened";
    EXPECT_FALSE(stick->pressed);
    ui->pausePanel->transform()->Find(InGameUI::kResumeName)->gameObject()->GetComponent<sky::Button>()->Press();
    Frame();
    ASSERT_FALSE(gamemanager::IsGameplayPaused());
    Touch(0, Phase::Moved, stickAt + sky::Vec2{35, 0});
    EXPECT_FALSE(stick->pressed) << "the forgotten finger drags nothing";
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0);
    Touch(0, Phase::Ended, stickAt + sky::Vec2{35, 0});
    Touch(0, Phase::Began, stickAt);
    Touch(0, Phase::Moved, stickAt + sky::Vec2{30, 0});
    EXPECT_GT(stick->Horizontal(), 0.5f) << "put down again";
    Touch(0, Phase::Ended, stickAt + sky::Vec2{30, 0});
    InGameUI::instance = nullptr;
}

}  // namespace
