/*
 * Checks how a hero that is switched out in the middle of an action stays behind until that action
 * ends. A fake body reports the action as unfinished and notes the release and retire calls it
 * gets. TryBegin releases control and makes the hero invincible and always animated, engine ticks
 * then carry the exit on, and retiring puts the earlier state back. The tests steer this by
 * changing the body's flags, the panel lock or the manager's player between ticks.
 */
#include "game/team/character_action_exit.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/team/gameplay_panel_input_lock.h"
#include "team_fixture.h"

// A body that reports an action in progress until told it is done.
class SwitchOutBody : public HeroBody, public ISwitchOutAction {
    SKY_COMPONENT(SwitchOutBody)

public:
    bool unfinished = true, released = false, throwOnRetire = false;
    int retired = 0;
    bool lastForced = false;
    bool HasUnfinishedSwitchOutAction() const override { return unfinished; }
    void ReleaseSwitchOutControl() override { released = true; }
    void RetireSwitchOutAction(bool forced) override {
        ++retired;
        lastForced = forced;
        // The call is recorded before the throw, so a failing retire still counts.
        if (throwOnRetire) throw std::runtime_error("kit gone");
    }
};

class OtherPerformer : public sky::Behaviour, public IBackgroundPerformer {
    SKY_COMPONENT(OtherPerformer)

public:
    bool active = false;
    bool IsBackgroundActive() const override { return active; }
    void ExitBackground() override { active = false; }
};

class ActionExitTest : public TeamFixture {
protected:
    SwitchOutBody* body = nullptr;
    sky::Animator* animator = nullptr;
    void SetUp() override {
        TeamFixture::SetUp();
        MakeManager();
        MakeHero("OnField");
        sky::SceneObject* o = sky::SceneObject::Create("Outgoing");
        animator = o->AddComponent<sky::Animator>();
        // Starts from a mode other than AlwaysAnimate, so that both the change made by TryBegin
        // and the return to the old value can be seen.
        animator->cullingMode = sky::AnimatorCullingMode::CullCompletely;
        body = o->AddComponent<SwitchOutBody>();
        body->MaxHealth = body->health = 100;
    }
    sky::SceneObject* unit() { return body->gameObject(); }
};

TEST_F(ActionExitTest, FinishesOffTheFieldAndRetiresWhenTheActionEnds) {
    ASSERT_TRUE(CharacterActionExit::TryBegin(unit()));
    EXPECT_TRUE(body->released);
    EXPECT_TRUE(body->isInvincible);
    EXPECT_EQ(animator->cullingMode, sky::AnimatorCullingMode::AlwaysAnimate);
    EXPECT_TRUE(CharacterActionExit::IsFinishing(unit()));
    EXPECT_TRUE(CharacterActionExit::HasBackground(unit()));
    EXPECT_TRUE(CharacterActionExit::TryBegin(unit()));  // already finishing
    engine.Tick(0.02f);
    EXPECT_FLOAT_EQ(body->HM, 0);
    EXPECT_EQ(body->retired, 0);
    body->unfinished = false;
    GameplayPanelInputLock::Acquire();
    engine.Tick(0.02f);
    EXPECT_EQ(body->retired, 0);  // waits behind an open panel
    GameplayPanelInputLock::Release();
    engine.Tick(0.02f);
    EXPECT_EQ(body->retired, 1);
    EXPECT_FALSE(body->lastForced);
    EXPECT_FALSE(body->isInvincible);
    EXPECT_EQ(animator->cullingMode, sky::AnimatorCullingMode::CullCompletely);
}

TEST_F(ActionExitTest, ComingBackToTheFieldCompletesWithForce) {
    ASSERT_TRUE(CharacterActionExit::TryBegin(unit()));
    // The action is still unfinished here, so the retire comes from the hero being the field hero
    // again, and forced is true.
    manager->player = unit();
    engine.Tick(0.02f);
    EXPECT_EQ(body->retired, 1);
    EXPECT_TRUE(body->lastForced);
    EXPECT_FALSE(CharacterActionExit::IsFinishing(unit()));
}

TEST_F(ActionExitTest, AFailingRetireStillRestoresTheHero) {
    body->throwOnRetire = true;
    ASSERT_TRUE(CharacterActionExit::TryBegin(unit()));
    // The exception from the retire does not get out: it becomes one logged error, and
    // invincibility and culling are still undone.
    CharacterActionExit::ExitAllBackground(unit());
    EXPECT_FALSE(body->isInvincible);
    EXPECT_EQ(animator->cullingMode, sky::AnimatorCullingMode::CullCompletely);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 1);
}

TEST_F(ActionExitTest, RefusedWithoutAnUnfinishedActionOrBesideAnotherPerformer) {
    body->unfinished = false;
    EXPECT_FALSE(CharacterActionExit::TryBegin(unit()));
    body->unfinished = true;
    auto* other = unit()->AddComponent<OtherPerformer>();
    other->active = true;
    EXPECT_FALSE(CharacterActionExit::TryBegin(unit()));
    EXPECT_TRUE(CharacterActionExit::HasOtherBackground(unit()));
    CharacterActionExit::ExitAllBackground(unit());
    EXPECT_FALSE(other->active);
    // By now the other performer has been made inactive and the action is unfinished, so zero
    // health is what is left to refuse the exit.
    body->health = 0;
    EXPECT_FALSE(CharacterActionExit::TryBegin(unit()));
    EXPECT_FALSE(CharacterActionExit::TryBegin(nullptr));
    EXPECT_FALSE(CharacterActionExit::HasBackground(nullptr));
}
