// The touch layout: the whole group on a phone; on a desktop only the skill,
// ultimate and switch readouts, which the mouse can press as well; wired for
// pointer events on every platform.
#include "content/ui/touch_controls.h"

#include <gtest/gtest.h>

#include <set>

#include "content/ui/hud_template.h"
#include "engine/anim/animator.h"
#include "engine/core/transform.h"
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
    sky::SceneObject* root = nullptr;

    // The layout on a HUD canvas scaled as the game's HUD is: at the middle UI
    // size one unit of the layout's pixels is one pixel of the 480 x 270 frame.
    void Build(sky::Platform platform) {
        MakeHud({480, 270});
        sky::Input::SetPlatformOverride(platform);
        content::AddHudScaler(*hud);
        root = content::BuildTouchControls(hud);
        ASSERT_NE(root, nullptr);
        Frame();
    }
    sky::SceneObject* Part(const char* path) {
        sky::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(TouchControlsTest, OnADesktopOnlyTheReadoutsShowAndTheMouseCanPressThem) {
    Build(sky::Platform::Desktop);
    EXPECT_TRUE(root->activeSelf());
    for (const char* hidden : {"Joystick", "AttackButton", "JumpButton", "DashButton"})
        EXPECT_FALSE(Part(hidden)->activeSelf()) << hidden;
    for (const char* shown : {"E", "大招", "Switch"}) EXPECT_TRUE(Part(shown)->activeSelf()) << shown;
    EXPECT_NE(hud->GetComponent<sky::GraphicRaycaster>(), nullptr);
    EXPECT_NE(sky::FindObjectOfType<sky::EventSystem>(true), nullptr);
    EXPECT_FALSE(Joystick::instance.IsSet());

    sky::Input::InjectMouseMove({421, 23});  // the skill frame's centre
    sky::Input::InjectMouseButton(0, true);
    Frame();
    EXPECT_TRUE(input->MobileHeld(Action::Skill));
    sky::Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_FALSE(input->MobileHeld(Action::Skill));
}

TEST_F(TouchControlsTest, OnAPhoneTheStickAndTheButtonsAnswerFingers) {
    Build(sky::Platform::Phone);
    ASSERT_TRUE(Joystick::instance.IsSet());
    Touch(0, sky::TouchPhase::Began, {44, 66});   // the stick's centre
    Touch(0, sky::TouchPhase::Moved, {70, 66});   // to the right
    EXPECT_TRUE(Joystick::instance->pressed);
    EXPECT_GT(Joystick::instance->inputVector.x, 0.5f);
    Touch(1, sky::TouchPhase::Began, {452, 64});  // the attack button, second finger
    EXPECT_TRUE(input->MobileHeld(Action::Attack));
    EXPECT_TRUE(Joystick::instance->pressed);     // the stick keeps its own finger
    Touch(2, sky::TouchPhase::Began, {421, 23});  // the skill frame, a third finger
    EXPECT_TRUE(input->MobileHeld(Action::Skill));
    Touch(2, sky::TouchPhase::Ended, {421, 23});
    Touch(1, sky::TouchPhase::Ended, {452, 64});
    Touch(0, sky::TouchPhase::Ended, {70, 66});
    EXPECT_FALSE(input->MobileHeld(Action::Attack));
    EXPECT_FALSE(input->MobileHeld(Action::Skill));
    EXPECT_FALSE(Joystick::instance->pressed);
}

// The layout editor walks up from a button to these roots; the hero body plays
// the ready animator on the tagged icon's parent.
TEST_F(TouchControlsTest, EveryActionHasItsButtonUnderTheLayoutRootsTheEditorKnows) {
    Build(sky::Platform::Phone);
    std::set<Action> actions;
    for (MobileActionButton* b : root->GetComponentsInChildren<MobileActionButton>(true)) actions.insert(b->action);
    EXPECT_EQ(actions, (std::set<Action>{Action::Attack, Action::Jump, Action::Dash, Action::SwitchNext, Action::Skill,
                                         Action::Ultimate}));
    struct Case {
        const char* path;
        const char* tag;
        Action action;
    };
    for (const Case& c : {Case{"E/SkillButton", "E", Action::Skill}, Case{"大招/UltButton", "Q", Action::Ultimate}}) {
        sky::SceneObject* icon = Part(c.path);
        ASSERT_NE(icon, nullptr) << c.path;
        EXPECT_TRUE(icon->CompareTag(c.tag));
        EXPECT_EQ(icon->GetComponent<MobileActionButton>()->action, c.action);
        EXPECT_NE(icon->transform()->parent()->gameObject()->GetComponent<sky::Animator>(), nullptr);
    }
    sky::SceneObject* switchButton = Part("Switch/SwitchButton");
    ASSERT_NE(switchButton, nullptr);
    EXPECT_EQ(sky::FindObjectByName(PlayerInput::kSwitchButtonName), switchButton);
    PlayerInput::ChangeParryValue(-3);  // 30 of 60 spent: the gauge halves and flashes
    EXPECT_FLOAT_EQ(switchButton->GetComponent<sky::Image>()->fillAmount(), 0.5f);
    Frame();
    EXPECT_TRUE(switchButton->GetComponent<sky::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
        PlayerInput::kFeedbackState));
}

TEST_F(TouchControlsTest, WithoutACanvasNothingIsBuiltAndTheReasonIsLogged) {
    MakeHud({480, 270});
    EXPECT_EQ(content::BuildTouchControls(nullptr), nullptr);
    sky::SceneObject* plain = sky::SceneObject::Create("NotACanvas");
    EXPECT_EQ(content::BuildTouchControls(plain), nullptr);
    EXPECT_TRUE(log.Contains("BuildTouchControls"));
}

}  // namespace
