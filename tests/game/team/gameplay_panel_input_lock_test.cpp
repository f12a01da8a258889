/*
 * Checks the counted lock that takes control from the hero on the field while panels are open, and
 * the cursor state that depends on it. The first Acquire saves the hero's two control flags and
 * clears them, further ones only raise the count, and the last Release writes the saved values
 * back if that hero is still on the field. The cursor rule adds focus, menu pause, held alt,
 * platform and whether play has begun.
 */
#include "game/team/gameplay_panel_input_lock.h"

#include <gtest/gtest.h>

#include "team_fixture.h"

class PanelLockTest : public TeamFixture {
protected:
    HeroBody* hero = nullptr;
    void SetUp() override {
        TeamFixture::SetUp();
        MakeManager();
        hero = MakeHero("Hero");
    }
};

TEST_F(PanelLockTest, NestedLocksGiveControlBackOnlyAtTheLastRelease) {
    GameplayPanelInputLock::Acquire();
    GameplayPanelInputLock::Acquire();
    // Two separate members whose names differ only in the case of one letter; a slip still
    // compiles, so both are checked.
    EXPECT_FALSE(hero->iscontrolable);
    EXPECT_FALSE(hero->isControlable);
    GameplayPanelInputLock::Release();
    EXPECT_TRUE(GameplayPanelInputLock::IsLocked());
    EXPECT_FALSE(hero->iscontrolable);
    GameplayPanelInputLock::Release();
    EXPECT_FALSE(GameplayPanelInputLock::IsLocked());
    EXPECT_TRUE(hero->iscontrolable);
    EXPECT_TRUE(hero->isControlable);
    GameplayPanelInputLock::Release();  // unmatched: the count stays at 0
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 0);
}

TEST_F(PanelLockTest, ReleaseRestoresTheSavedFlagsNotTrue) {
    // Making the flags unequal exposes a release that simply writes true to both.
    hero->isControlable = false;
    GameplayPanelInputLock::Acquire();
    GameplayPanelInputLock::Release();
    EXPECT_TRUE(hero->iscontrolable);
    EXPECT_FALSE(hero->isControlable);
}

TEST_F(PanelLockTest, ForcedResetGivesControlEvenWhenTheHeroHadNone) {
    hero->iscontrolable = hero->isControlable = false;
    GameplayPanelInputLock::Acquire();
    GameplayPanelInputLock::Acquire();
    // One call drops both locks, and unlike Release it ignores the saved values, which were false
    // here.
    GameplayPanelInputLock::ForceResetForPlayMode();
    EXPECT_FALSE(GameplayPanelInputLock::IsLocked());
    EXPECT_TRUE(hero->iscontrolable);
    EXPECT_TRUE(hero->isControlable);
}

TEST_F(PanelLockTest, AHeroThatLeftTheFieldMeanwhileDoesNotGetControlBack) {
    GameplayPanelInputLock::Acquire();
    HeroBody* other = MakeHero("Other");  // took the field behind the panel
    GameplayPanelInputLock::Release();
    EXPECT_FALSE(hero->iscontrolable);
    EXPECT_FALSE(hero->isControlable);
    EXPECT_TRUE(other->iscontrolable);
}

TEST_F(PanelLockTest, CursorRule) {
    struct Row {
        bool focused, locked, player, menuPause, begun;
        sky::Platform platform;
        bool cursorLocked;
    };
    using P = sky::Platform;
    // The first row is the one that locks the cursor; every other row changes exactly one
    // condition of it.
    const Row rows[] = {
        {true, false, true, false, true, P::Desktop, true},   {false, false, true, false, true, P::Desktop, false},
        {true, true, true, false, true, P::Desktop, false},   {true, false, false, false, true, P::Desktop, false},
        {true, false, true, true, true, P::Desktop, false},   {true, false, true, false, false, P::Desktop, false},
        {true, false, true, false, true, P::Phone, false},    {true, false, true, false, true, P::Console, false},
    };
    for (const Row& r : rows) {
        // Rows that take a lock never release it, so the count has to be cleared before the next
        // row.
        GameplayPanelInputLock::ResetPlayModeState();
        sky::Input::SetPlatformOverride(r.platform);
        manager->player = r.player ? hero->gameObject() : nullptr;
        manager->gameStatus = r.menuPause;
        GameplayPanelInputLock::PlayHasBegun = [&] { return r.begun; };
        if (r.locked) GameplayPanelInputLock::Acquire();
        // Focus comes last, so the cursor is worked out with the row's other inputs in place.
        GameplayPanelInputLock::SetApplicationFocus(r.focused);
        EXPECT_EQ(sky::Input::CursorLock() == sky::CursorLockMode::Locked, r.cursorLocked)
            << r.focused << r.locked << r.player << r.menuPause << r.begun;
        EXPECT_EQ(sky::Input::CursorVisible(), !r.cursorLocked);
    }
    // The callback is static and its last lambda refers to a local row, so it must not outlive
    // this function.
    GameplayPanelInputLock::PlayHasBegun = nullptr;
}

TEST_F(PanelLockTest, AHeldAltFreesTheCursorWithoutClaimingFocusOnRelease) {
    sky::Input::SetPlatformOverride(sky::Platform::Desktop);
    GameplayPanelInputLock::SetAltHeld(true);
    EXPECT_FALSE(GameplayPanelInputLock::CursorShouldBeLocked());
    GameplayPanelInputLock::SetApplicationFocus(false);
    // Alt and focus are kept apart: letting go of alt while unfocused leaves the cursor free, and
    // it locks when focus returns.
    GameplayPanelInputLock::SetAltHeld(false);
    EXPECT_FALSE(GameplayPanelInputLock::CursorShouldBeLocked());
    GameplayPanelInputLock::SetApplicationFocus(true);
    EXPECT_TRUE(GameplayPanelInputLock::CursorShouldBeLocked());
}
