/*
 * Checks what happens to both heroes when the number keys change the one on the field. The
 * incoming hero has to land before it can act, while the outgoing one leaves at once if idle or
 * after its swing if attacking. The last test skips the manager and calls the body's own leave and
 * return methods.
 */
#include "content/heroes/older_heroes.h"
#include "engine/input/input.h"
#include "game/team/character_action_exit.h"
#include "tests/game/team/older/older_fixture.h"

namespace {

class OlderSwitchTest : public OlderFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BuildStage(content::kDehyaTemplate, 2));
        Frames(30);  // past the switch cool-down
    }
    // Slot 1 presses Alpha1 and any other value Alpha2. The key is down for exactly one frame.
    void SwitchTo(int slot) {
        const sky::KeyCode key = slot == 1 ? sky::KeyCode::Alpha1 : sky::KeyCode::Alpha2;
        sky::Input::InjectKey(key, true);
        Frames(1);
        sky::Input::InjectKey(key, false);
    }
    玩家主要代码* Second() const {
        sky::SceneObject* o = manager->Team[1].Get();
        return o ? o->GetComponent<玩家主要代码>() : nullptr;
    }
    void StartLongSwing() {
        // Set before the press, so that the press starts this swing and not the first one.
        older->attackcount = 3;  // the third swing is the longest (0.7 s)
        Key(Action::Attack, true);
        Frames(2);
        Key(Action::Attack, false);
        ASSERT_TRUE(older->attacking);
    }
};

TEST_F(OlderSwitchTest, TheIncomingHeroArrivesFallingAndActsOnlyAfterLanding) {
    SwitchTo(2);
    ASSERT_EQ(manager->player.Get(), manager->Team[1].Get());
    玩家主要代码* second = Second();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->jumping);
    EXPECT_FALSE(second->attackable);
    EXPECT_FALSE(second->abilityable);
    Frames(3);
    EXPECT_FALSE(hero->activeSelf()) << "the idle hero left at once";
    Frames(60);
    EXPECT_FALSE(second->jumping);
    EXPECT_TRUE(second->attackable);
    EXPECT_TRUE(second->abilityable);
}

TEST_F(OlderSwitchTest, SwitchedOutMidSwingItLeavesWhenTheSwingEnds) {
    StartLongSwing();
    SwitchTo(2);
    ASSERT_EQ(manager->player.Get(), manager->Team[1].Get());
    EXPECT_TRUE(hero->activeSelf()) << "still finishing its swing";
    EXPECT_FALSE(older->iscontrolable);
    // 45 frames are 0.9 s, enough for the 0.7 s swing to end.
    Frames(45);
    EXPECT_FALSE(hero->activeSelf());
    EXPECT_FALSE(CharacterActionExit::IsFinishing(hero));
}

// Without an off-field finish (the manager's plain switch-out), the body
// leaves by a delayed call at the end of its clip; a switch back in before
// then keeps it.
TEST_F(OlderSwitchTest, LeftByTheDelayedCallUnlessSwitchedBackFirst) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "switched back" : "left");
        TearDown();
        ASSERT_NO_FATAL_FAILURE(SetUp());
        StartLongSwing();
        // The calls go through the base type. returntoIdle schedules the leaving, and reset stands
        // for the switch back that has to cancel it.
        PlayerScript& script = *older;
        script.returntoIdle();
        EXPECT_TRUE(older->IsInvoking(玩家主要代码::kSetActiveFalse));
        Frames(10);
        EXPECT_TRUE(hero->activeSelf()) << "the clip still runs";
        if (back) script.reset();
        // With the 12 frames already run this makes 52, about 1.04 s, so the delayed call has come
        // due unless it was cancelled.
        Frames(40);
        EXPECT_EQ(hero->activeSelf(), back);
    }
}

}  // namespace
