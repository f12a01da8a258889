#pragma once
// The panel input lock: open panels, dialogues and the defeat presentation hold
// it, and gameplay logic stands still while it is held. Counted acquisitions.
class GameplayPanelInputLock {
public:
    static bool IsLocked() { return s_count > 0; }
    static void Acquire() { ++s_count; }
    static void Release() {
        if (s_count > 0) --s_count;
    }
    // Every acquisition dropped (scene changes, the launch reset).
    static void ForceResetForPlayMode() { s_count = 0; }

private:
    static inline int s_count = 0;
};
