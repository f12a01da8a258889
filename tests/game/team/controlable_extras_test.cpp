// The hero body's touch stick, one-way platforms, desktop click rule and the
// combat HUD calls it makes while it is, or is not, the hero on the field.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/agent/agent.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/platform_effector_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "game/stages/one_way_platform.h"
#include "game/team/combat_agent.h"
#include "game/team/controlable.h"
#include "game/team/player_key_bindings.h"
#include "game/ui/combat_button_icon_override.h"
#include "game/ui/joystick.h"
#include "game/ui/player_controller.h"
#include "team_fixture.h"

namespace {

using Action = PlayerKeyBindings::Action;

class ControlableExtrasTest : public TeamFixture {
protected:
    Controlable* body = nullptr;
    sky::Canvas* canvas = nullptr;

    void SetUp() override {
        TeamFixture::SetUp();
        MakeManager();
        body = MakeBody("Hero");
        manager->player = body->gameObject();
        Frames(1);
        body->isControlable = true;
    }
    void TearDown() override {
        Joystick::instance = nullptr;
        TeamFixture::TearDown();
    }
    Controlable* MakeBody(const std::string& name) {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->SetTag("Player");
        sky::SceneObject::Create("CMP", o->transform());
        return o->AddComponent<Controlable>();
    }
    void Key(Action a, bool down) { sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(a), down); }
    void Frames(int n) { engine.StepFrames(n, 0.02f); }

    // An overlay canvas on an 800 x 600 screen that takes pointer events.
    sky::Transform* Hud() {
        if (canvas) return canvas->transform();
        sky::UI().SetScreenSize({800, 600});
        sky::SceneObject* c = sky::SceneObject::Create("Canvas");
        canvas = c->AddComponent<sky::Canvas>();
        canvas->UpdateRoot({800, 600});
        c->AddComponent<sky::GraphicRaycaster>();
        sky::SceneObject::Create("EventSystem")->AddComponent<sky::EventSystem>();
        return c->transform();
    }
    // A 200 x 200 stick base centred at screen (200, 200).
    Joystick* Stick() {
        sky::SceneObject* o = sky::SceneObject::Create("移动摇杆", Hud());
        auto* rt = o->AddComponent<sky::RectTransform>();
        rt->SetSizeDelta({200, 200});
        rt->SetAnchoredPosition(sky::Vec2{200, 200} - sky::Vec2{400, 300});
        o->AddComponent<sky::Image>();
        Joystick* stick = o->AddComponent<Joystick>();
        stick->joystickBG = rt;
        return stick;
    }
};

TEST_F(ControlableExtrasTest, StickThresholdsHoldTheVerticalOnceEngagedAndNeedItToDominate) {
    Joystick* stick = Stick();
    struct Step {
        sky::Vec2 drag;
        sky::Vec2 out;
    };
    const Step steps[] = {
        {{0, 0.6f}, {0, 0}},        // short of the engage threshold
        {{0, 0.7f}, {0, 0.7f}},     // engaged
        {{0, 0.55f}, {0, 0.55f}},   // held above the release threshold
        {{0, 0.45f}, {0, 0}},       // released
        {{0, 0.55f}, {0, 0}},       // must engage again
        {{0, -0.55f}, {0, 0}},      // a sign change needs the engage threshold too
        {{0, -0.7f}, {0, -0.7f}},
        {{0.7f, 0.7f}, {0.7f, 0}},  // 45 degrees: the vertical does not dominate
    };
    for (const Step& s : steps) {
        stick->ApplyDrag(s.drag);
        EXPECT_FLOAT_EQ(stick->inputVector.x, s.out.x) << s.drag.x << "," << s.drag.y;
        EXPECT_FLOAT_EQ(stick->inputVector.y, s.out.y) << s.drag.x << "," << s.drag.y;
    }
    stick->ApplyDrag({3, 3});  // past the corner: back on the unit circle
    EXPECT_NEAR(stick->inputVector.x, std::sqrt(0.5f), 1e-5f);
}

TEST_F(ControlableExtrasTest, PressedStickAddsToTheKeysAndItsDeadZoneStopsTurning) {
    Joystick* stick = Stick();
    Key(Action::MoveRight, true);
    struct Case {
        sky::Vec2 stick;
        float hm, hm2, vm;
    };
    const Case cases[] = {
        {{0.15f, 0}, 1, 0, 0},          // a slight push: no direction even with the key held
        {{-0.5f, 0}, 0.5f, -1, 0},      // the stick's direction replaces the key's
        {{0.3f, 0.7f}, 1, 1, 0.7f},     // the sums are clamped
        {{0.2f, -0.7f}, 1, 0, -0.7f},   // exactly at the dead zone
    };
    for (const Case& c : cases) {
        stick->pressed = true;
        stick->inputVector = c.stick;
        Frames(1);
        EXPECT_FLOAT_EQ(body->HM, c.hm) << c.stick.x;
        EXPECT_FLOAT_EQ(body->HM2, c.hm2) << c.stick.x;
        EXPECT_FLOAT_EQ(body->VM, c.vm) << c.stick.x;
    }
    EXPECT_FALSE(body->IsJumping());
    EXPECT_TRUE(body->IsPressingDown());
    stick->ResetInput();
    Frames(1);
    EXPECT_FLOAT_EQ(body->HM2, 1);  // released: the keys alone again
    EXPECT_FLOAT_EQ(body->VM, 0);
}

TEST_F(ControlableExtrasTest, TouchDraggedUpOnTheStickMakesTheHeroJumpAndASecondFingerIsIgnored) {
    sky::Input::SetPlatformOverride(sky::Platform::Phone);  // a touch layout: the cursor is never locked
    sky::Input::SetCursorLock(sky::CursorLockMode::None);
    Joystick* stick = Stick();
    sky::Input::InjectTouch(0, sky::TouchPhase::Began, {200, 270});  // 0.7 of the half height up
    Frames(1);
    EXPECT_TRUE(stick->pressed);
    EXPECT_EQ(stick->activeFinger, 0);
    EXPECT_NEAR(body->VM, 0.7f, 1e-4f);
    EXPECT_TRUE(body->IsJumping());
    sky::Input::InjectTouch(1, sky::TouchPhase::Began, {120, 200});
    Frames(1);
    EXPECT_EQ(stick->activeFinger, 0);
    EXPECT_NEAR(stick->inputVector.y, 0.7f, 1e-4f);
    sky::Input::InjectTouch(0, sky::TouchPhase::Moved, {250, 210});  // dragged sideways
    Frames(1);
    EXPECT_NEAR(stick->inputVector.x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(stick->inputVector.y, 0);
    EXPECT_FLOAT_EQ(body->HM2, 1);
    sky::Input::InjectTouch(0, sky::TouchPhase::Ended, {250, 210});
    Frames(1);
    EXPECT_FALSE(stick->pressed);
    EXPECT_FLOAT_EQ(body->VM, 0);
}

TEST_F(ControlableExtrasTest, StickLetsGoWhileGameplayInputIsNotAllowed) {
    Joystick* stick = Stick();
    stick->pressed = true;
    stick->inputVector = {0.5f, 0.7f};
    stick->activeFinger = 0;
    PlayerKeyBindings::IsTeamDefeated = [] { return true; };
    EXPECT_FLOAT_EQ(stick->Vertical(), 0);
    Frames(1);
    EXPECT_FALSE(stick->pressed);
    EXPECT_EQ(stick->activeFinger, Joystick::kNoFinger);
    EXPECT_FLOAT_EQ(stick->inputVector.x, 0);
    PlayerKeyBindings::IsTeamDefeated = nullptr;
    stick->pressed = true;
    stick->activeFinger = 0;
    sky::Input::InjectFocus(false);  // the window lost focus mid-drag
    Frames(1);
    EXPECT_FALSE(stick->pressed);
    sky::Input::InjectFocus(true);
}

// A desktop click over a UI element is an attack only when it came from the
// on-screen attack button; the mouse holding the stick never attacks.
TEST_F(ControlableExtrasTest, DesktopClickOverTheHudCountsOnlyFromTheOnScreenButton) {
    PlayerInput* buttons = MakeInput();
    Joystick* stick = Stick();
    struct Case {
        sky::Vec2 mouse;
        bool onScreenButton;
        bool attacks;
    };
    const Case cases[] = {
        {{600, 300}, false, true},   // over the field
        {{200, 200}, false, false},  // over the stick
        {{200, 200}, true, true},    // the on-screen button took the press
    };
    for (const Case& c : cases) {
        sky::Input::InjectMouseMove(c.mouse);
        Frames(1);
        if (c.onScreenButton) buttons->SetTouch(Action::Attack, 7, true);
        sky::Input::InjectMouseButton(0, true);
        Frames(1);
        EXPECT_EQ(body->IsAttacking(), c.attacks) << c.mouse.x << " button " << c.onScreenButton;
        if (!c.onScreenButton && c.mouse.x == 200) {
            EXPECT_TRUE(stick->pressed);
        }
        sky::Input::InjectMouseButton(0, false);
        buttons->SetTouch(Action::Attack, 7, false);
        Frames(1);
    }
    sky::Input::SetPlatformOverride(sky::Platform::Phone);  // a phone's press is always an attack
    buttons->SetTouch(Action::Attack, 7, true);
    Frames(1);
    EXPECT_TRUE(body->IsAttacking());
}

// A one-way platform 0.2 thick at y 0, the hero a 0.5 box standing on it.
class DropThroughTest : public ControlableExtrasTest {
protected:
    ::OneWayPlatform* platform = nullptr;
    sky::PlatformEffector2D* effector = nullptr;

    void SetUp() override {
        ControlableExtrasTest::SetUp();
        sky::SceneObject* p = sky::SceneObject::Create("Platform");
        p->SetTag(::OneWayPlatform::kTag);
        p->AddComponent<sky::BoxCollider2D>()->SetSize({6, 0.2f});
        p->GetComponent<sky::BoxCollider2D>()->SetUsedByEffector(true);
        effector = p->AddComponent<sky::PlatformEffector2D>();
        platform = p->AddComponent<::OneWayPlatform>();
        platform->layerAfter = 0;
        sky::SceneObject* hero = body->gameObject();
        hero->transform()->SetPosition({0, 0.4f, 0});
        auto* rb = hero->AddComponent<sky::RigidBody2D>();
        rb->SetFreezeRotation(true);
        rb->SetGravityScale(3);
        hero->AddComponent<sky::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        Frames(10);  // lands and registers the platform
    }
    float Y() const { return body->transform()->position().y; }
};

TEST_F(DropThroughTest, DownOnARegisteredPlatformLetsTheHeroFallThrough) {
    ASSERT_EQ(body->OneWayPlatform.Get(), platform->gameObject());
    EXPECT_EQ(platform->player.Get(), body->gameObject());
    EXPECT_NEAR(Y(), 0.35f, 0.03f);
    Key(Action::MoveDown, true);
    Frames(1);
    EXPECT_EQ(effector->colliderMask, 0u);
    Key(Action::MoveDown, false);
    Frames(19);
    EXPECT_LT(Y(), -0.5f);
    EXPECT_FALSE(body->OneWayPlatform);  // the contact ended
    Frames(2);
    EXPECT_EQ(effector->colliderMask, sky::kAllLayers);  // 0.4 s after the drop
}

TEST_F(DropThroughTest, HeroOffTheControlsStaysOnThePlatform) {
    body->isControlable = false;
    Key(Action::MoveDown, true);
    Frames(20);
    EXPECT_EQ(effector->colliderMask, sky::kAllLayers);
    EXPECT_NEAR(Y(), 0.35f, 0.03f);
}

// Two heroes, one on the field: only it writes the shared combat HUD.
class CombatHudTest : public ControlableExtrasTest {
protected:
    Controlable* benched = nullptr;
    PlayerController* hud = nullptr;
    sky::Image* skillButton = nullptr;
    std::vector<sky::Image*> energyFills;

    void SetUp() override {
        ControlableExtrasTest::SetUp();
        benched = MakeBody("Benched");
        manager->Team = {body->gameObject(), benched->gameObject(), nullptr};
        sky::SceneObject* h = sky::SceneObject::Create("HUD");
        sky::SceneObject* background = sky::SceneObject::Create(PlayerController::kFrameBackgroundName, h->transform());
        for (const char* name : {"CharFrame1", "CharFrame2"}) {
            sky::SceneObject* frame = sky::SceneObject::Create(name, background->transform());
            energyFills.push_back(sky::SceneObject::Create("EnergyBar", frame->transform())->AddComponent<sky::Image>());
        }
        hud = h->AddComponent<PlayerController>();
        sky::SceneObject* e = sky::SceneObject::Create("SkillButton");
        e->SetTag("E");
        skillButton = e->AddComponent<sky::Image>();
        Frames(1);
        body->reset();
        benched->isControlable = false;
    }
};

TEST_F(CombatHudTest, OnlyTheHeroOnTheFieldFillsTheEnergyBarWhileEveryoneReports) {
    EXPECT_EQ(body->EnergyBar.Get(), energyFills[1]);  // the last frame is the field hero's
    body->ChangeEnergy(50, 100);
    EXPECT_FLOAT_EQ(energyFills[1]->fillAmount(), 0.5f);
    benched->ChangeEnergy(30, 100);
    EXPECT_FLOAT_EQ(energyFills[1]->fillAmount(), 0.5f);  // the field hero's bar is left alone
    EXPECT_FLOAT_EQ(energyFills[0]->fillAmount(), 0.3f);  // the benched hero's own frame
    EXPECT_FLOAT_EQ(hud->characterEnergyRatios[benched->gameObject()], 0.3f);
    EXPECT_FLOAT_EQ(hud->characterEnergyRatios[body->gameObject()], 0.5f);
}

TEST_F(CombatHudTest, SkillIconIsTheFieldHerosAndGoesWhenItLeaves) {
    sky::SpritePtr icon = sky::Sprite::Create(sky::Texture::Create(4, 4), {0, 0, 4, 4}, {2, 2});
    benched->abilitycdimage = skillButton;
    benched->SetAbilityButtonIcon(icon);
    EXPECT_EQ(skillButton->overrideSprite, nullptr);
    ASSERT_EQ(body->abilitycdimage.Get(), skillButton);
    body->SetAbilityButtonIcon(icon);
    EXPECT_EQ(skillButton->overrideSprite, icon);
    Frames(1);
    EXPECT_EQ(skillButton->overrideSprite, icon);
    body->returntoIdle();  // off the field
    Frames(1);
    EXPECT_EQ(skillButton->overrideSprite, nullptr);
}

// A body driven by the learning agent rewards its own landed attacks,
// parries and dodges; a hit it takes cancels the reward for being hit at.
TEST_F(ControlableExtrasTest, AgentDrivenBodyAddsItsOwnRewards) {
    auto* agent = body->gameObject()->AddComponent<sky::Agent>();
    PlayerInput* input = MakeInput();
    body->MaxHealth = body->health = 100;
    struct Case {
        bool isagent, parrying, invincible;
        float gauge, reward;
    };
    const Case cases[] = {
        {true, true, false, 20, 0.1f},     // parried
        {true, false, true, 0, 0.1f},      // dodged while invincible
        {true, false, false, 0, 0.0f},     // hurt: +0.1 then -0.1
        {true, true, false, 5, 0.1f},      // a stance without the gauge: the candidate keeps its reward, the hit lands
        {false, true, false, 20, 0.0f},    // not driven by the agent
    };
    for (const Case& c : cases) {
        body->isagent = c.isagent;
        body->isParrying = c.parrying;
        body->isInvincible = c.invincible;
        input->ParryTime = c.gauge;
        const float before = agent->GetCumulativeReward();
        Attackdata hit;
        hit.setdata(1, 0, 0, 1, false, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无,
                    Mainbehavier::AttackType::Normal);
        body->gethit2(1, 1, 0, Mainbehavier::Element::无, Mainbehavier::hitmode::q轻击, 0, false, &hit);
        EXPECT_NEAR(agent->GetCumulativeReward() - before, c.reward, 1e-5f)
            << c.isagent << c.parrying << c.invincible << c.gauge;
        body->isInvincible = false;
        Frames(30);  // past the hurt invulnerability
    }
}

// With the combat agent beside it, the body's rewards reach the agent's own
// episode reward as well as the framework's.
TEST_F(ControlableExtrasTest, AgentDrivenBodyRewardsReachTheCombatAgentsOwnCount) {
    auto* agent = body->gameObject()->AddComponent<CombatAgent>();
    PlayerInput* input = MakeInput();
    body->MaxHealth = body->health = 100;
    body->isagent = true;
    body->isParrying = true;
    input->ParryTime = 20;
    Attackdata hit;
    hit.setdata(1, 0, 0, 1, false, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无,
                Mainbehavier::AttackType::Normal);
    body->gethit2(1, 1, 0, Mainbehavier::Element::无, Mainbehavier::hitmode::q轻击, 0, false, &hit);
    EXPECT_NEAR(agent->CumulativeReward, 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(agent->CumulativeReward, agent->GetCumulativeReward());
}

}  // namespace
