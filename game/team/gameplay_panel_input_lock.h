#pragma once
// The panel input lock: the menu pause, the defeat presentation, modal panels,
// the hero roster, panels under a visibility lock and dialogues hold it while
// they own the input. Acquisitions are counted: the first takes control from
// the hero on the field, the last gives it back. The lock leaves the time scale
// alone, so gameplay timers test it themselves. It also keeps the cursor rule
// and the application's focus.
#include <functional>

#include "engine/core/link_slot.h"

class GameplayPanelInputLock {
public:
    static bool IsLocked() { return s_count > 0; }
    static int LockCount() { return s_count; }
    static void Acquire();
    static void Release();
    // Every acquisition dropped and the locked hero given control (scene changes).
    static void ForceResetForPlayMode();
    // Launch: focused, then the forced reset.
    static void ResetPlayModeState();
    // Modal panels report a held Alt key as a loss of focus.
    static void SetApplicationFocus(bool focused);
    static bool ApplicationFocused() { return s_applicationFocused; }
    // A held Alt key reads as a loss of focus until it is let go; kept apart from
    // the window's own focus so letting Alt go never claims a focus the window lost.
    static void SetAltHeld(bool held);
    // The cursor is locked and hidden only while play runs unhindered on a desktop.
    static void RefreshCursorState();
    static bool CursorShouldBeLocked();

    // Whether the manager's play has begun; empty: begun once it has a player.
    static inline sky::LinkSlot<bool()> PlayHasBegun{"GameplayPanelInputLock.PlayHasBegun"};

private:
    static void TakeControl();
    static void GiveControlBack();
    static inline int s_count = 0;
    static inline bool s_applicationFocused = true;
    static inline bool s_altHeld = false;
};
