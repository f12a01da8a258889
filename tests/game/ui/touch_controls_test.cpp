// The touch layout: hidden away from a phone, wired for pointer events on one,
// and the HUD's own skill and ultimate buttons taken over as touch buttons.
#include "content/ui/touch_controls.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/joystick.h"
#include "game/ui/mobile_action_button.h"
#include "tests/game/ui/touch_fixture.h"

namespace {

using Action = PlayerKeyBindings::Action;

class TouchControlsTest : public TouchHudFixture {
protected:
    void SetUp() override { MakeHud({480, 270}); }
    // The arena's kind of skill button: a frame with a tagged icon, lower right.
    sky::SceneObject* HudSkillButton() {
        auto* frame = sky::SceneObject::Create("SkillButton", hud->transform());
        auto* rect = frame->AddComponent<sky::RectTransform>();
        rect->SetAnchors({1, 0}, {1, 0});
        rect->SetPivot({1, 0});
        rect->SetSizeDelta({30, 30});
        rect->SetAnchoredPosition({-44, 8});
        auto* icon = sky::SceneObject::Create("Icon", frame->transform());
        icon->AddComponent<sky::RectTransform>()->SetSizeDelta({26, 26});
        icon->SetTag("E");
        icon->AddComponent<sky::Image>()->raycastTarget = false;
        return frame;
    }
};

TEST_F(TouchControlsTest, OnADesktopTheLayoutIsBuiltHiddenAndTheHudIsLeftAlone) {
    sky::Input::SetPlatformOverride(sky::Platform::Desktop);
    sky::SceneObject* skill = HudSkillButton();
    sky::SceneObject* root = content::BuildTouchControls(hud);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(hud->GetComponent<sky::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(sky::FindObjectOfType<sky::EventSystem>(true), nullptr);
    EXPECT_EQ(skill->GetComponent<MobileActionButton>(), nullptr);
    Frame();
    EXPECT_FALSE(Joystick::instance.IsSet());
}

TEST_F(TouchControlsTest, OnAPhoneTheStickAndTheButtonsAnswerFingers) {
    sky::Input::SetPlatformOverride(sky::Platform::Phone);
    sky::SceneObject* root = content::BuildTouchControls(hud);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->activeInHierarchy());
    Frame();
    ASSERT_TRUE(Joystick::instance.IsSet());
    Touch(0, sky::TouchPhase::Began, {44, 60});   // the stick's centre
    Touch(0, sky::TouchPhase::Moved, {70, 60});   // to the right
    EXPECT_TRUE(Joystick::instance->pressed);
    EXPECT_GT(Joystick::instance->inputVector.x, 0.5f);
    Touch(1, sky::TouchPhase::Began, {452, 64});  // the attack button, second finger
    EXPECT_TRUE(input->MobileHeld(Action::Attack));
    EXPECT_TRUE(Joystick::instance->pressed);     // the stick keeps its own finger
    Touch(1, sky::TouchPhase::Ended, {452, 64});
    Touch(0, sky::TouchPhase::Ended, {70, 60});
    EXPECT_FALSE(input->MobileHeld(Action::Attack));
    EXPECT_FALSE(Joystick::instance->pressed);
}

TEST_F(TouchControlsTest, EveryActionHasItsButtonAndTheSwitchButtonShowsTheParryGauge) {
    sky::Input::SetPlatformOverride(sky::Platform::Phone);
    sky::SceneObject* root = content::BuildTouchControls(hud);
    std::set<Action> actions;
    for (MobileActionButton* b : root->GetComponentsInChildren<MobileActionButton>(true)) actions.insert(b->action);
    EXPECT_EQ(actions, (std::set<Action>{Action::Attack, Action::Jump, Action::Dash, Action::SwitchNext, Action::Skill,
                                         Action::Ultimate}));
    sky::SceneObject* switchButton = sky::FindObjectByName(PlayerInput::kSwitchButtonName);
    ASSERT_NE(switchButton, nullptr);
    PlayerInput::ChangeParryValue(-3);  // 30 of 60 spent
    EXPECT_FLOAT_EQ(switchButton->GetComponent<sky::Image>()->fillAmount(), 0.5f);
}

TEST_F(TouchControlsTest, TheHudsOwnSkillButtonBecomesTheTouchSkillButton) {
    sky::Input::SetPlatformOverride(sky::Platform::Phone);
    sky::SceneObject* skill = HudSkillButton();
    sky::SceneObject* root = content::BuildTouchControls(hud);
    auto* adopted = skill->GetComponent<MobileActionButton>();
    ASSERT_NE(adopted, nullptr);
    EXPECT_EQ(adopted->action, Action::Skill);
    int skillButtons = 0;
    for (MobileActionButton* b : root->GetComponentsInChildren<MobileActionButton>(true))
        skillButtons += b->action == Action::Skill;
    EXPECT_EQ(skillButtons, 0);  // no second skill button in the layout
    Frame();
    Touch(0, sky::TouchPhase::Began, {421, 23});
    EXPECT_TRUE(input->MobileHeld(Action::Skill));
    Touch(0, sky::TouchPhase::Ended, {421, 23});
    EXPECT_FALSE(input->MobileHeld(Action::Skill));
}

TEST_F(TouchControlsTest, WithoutACanvasNothingIsBuiltAndTheReasonIsLogged) {
    EXPECT_EQ(content::BuildTouchControls(nullptr), nullptr);
    sky::SceneObject* plain = sky::SceneObject::Create("NotACanvas");
    EXPECT_EQ(content::BuildTouchControls(plain), nullptr);
    EXPECT_TRUE(log.Contains("BuildTouchControls"));
}

}  // namespace
