/*
 * Counts how many holders want the input and acts on the edges of that count: going from 0 to 1
 * saves and clears two control flags of the field hero, going from 1 to 0 writes them back. The
 * saved hero, its flags and the count are static, so one hero is held at a time and each Acquire
 * needs its own Release. Focus, Alt and the count all feed one cursor rule, which is worked out
 * afresh after they change.
 */
#include "game/team/gameplay_panel_input_lock.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/combat/mainbehavier.h"
#include "game/team/gamemanager.h"
#include "game/team/player_input.h"
#include "game/team/player_script.h"

namespace {

// The hero the first acquisition locked and the control flags saved from it.
sky::Ref<Mainbehavier> s_lockedPlayer;
sky::Ref<sky::SceneObject> s_lockedBody;
bool s_previousLegacyControl = false;
bool s_previousControl = false;

bool* BodyFlag(sky::SceneObject* body) {
    if (!body) return nullptr;
    auto* script = body->GetComponent<PlayerScript>();
    return script ? script->BodyControlFlag() : nullptr;
}

}  // namespace

// Without a hero on the field nothing is saved, and GiveControlBack then finds empty refs and
// writes no flag.
void GameplayPanelInputLock::TakeControl() {
    gamemanager* manager = gamemanager::instance.Get();
    sky::SceneObject* hero = manager ? manager->player.Get() : nullptr;
    if (!hero) return;
    s_lockedBody = hero;
    s_lockedPlayer = hero->GetComponent<Mainbehavier>();
    if (Mainbehavier* m = s_lockedPlayer.Get()) {
        s_previousLegacyControl = m->iscontrolable;
        m->iscontrolable = false;
    }
    if (bool* flag = BodyFlag(hero)) {
        s_previousControl = *flag;
        *flag = false;
    }
}

// A hero that left the field while the lock was held gets its flags back as
// saved, but a benched hero must not read input, so it stays without control;
// the switch that brings it back gives it control again.
void GameplayPanelInputLock::GiveControlBack() {
    gamemanager* manager = gamemanager::instance.Get();
    sky::SceneObject* body = s_lockedBody.Get();
    bool onField = body && manager && manager->player.Get() == body;
    if (Mainbehavier* m = s_lockedPlayer.Get()) m->iscontrolable = onField && s_previousLegacyControl;
    if (bool* flag = BodyFlag(body)) *flag = onField && s_previousControl;
    s_lockedPlayer = nullptr;
    s_lockedBody = nullptr;
}

void GameplayPanelInputLock::Acquire() {
    ++s_count;
    RefreshCursorState();
    // Only the first acquisition may save: a second would read the flags already cleared, and the
    // last release would then leave the hero without control.
    if (s_count != 1) return;
    TakeControl();
    PlayerInput::ClearPressedInput();
}

void GameplayPanelInputLock::Release() {
    // A surplus release is ignored, so the count stays at 0 or above.
    if (s_count <= 0) return;
    if (--s_count > 0) return;
    GiveControlBack();
    PlayerInput::ClearPressedInput();
    RefreshCursorState();
}

void GameplayPanelInputLock::ForceResetForPlayMode() {
    // The saved values are ignored here. With the count at 0, late releases from former holders do
    // nothing.
    if (Mainbehavier* m = s_lockedPlayer.Get()) m->iscontrolable = true;
    if (bool* flag = BodyFlag(s_lockedBody.Get())) *flag = true;
    s_count = 0;
    s_lockedPlayer = nullptr;
    s_lockedBody = nullptr;
    s_previousLegacyControl = s_previousControl = false;
    RefreshCursorState();
}

void GameplayPanelInputLock::ResetPlayModeState() {
    // Focus and Alt are set first because the forced reset ends in a cursor refresh that reads
    // them.
    s_applicationFocused = true;
    s_altHeld = false;
    ForceResetForPlayMode();
}

void GameplayPanelInputLock::SetApplicationFocus(bool focused) {
    s_applicationFocused = focused;
    RefreshCursorState();
}

void GameplayPanelInputLock::SetAltHeld(bool held) {
    s_altHeld = held;
    RefreshCursorState();
}

bool GameplayPanelInputLock::CursorShouldBeLocked() {
    if (!s_applicationFocused || s_altHeld || s_count > 0) return false;
    gamemanager* manager = gamemanager::instance.Get();
    if (!manager || !manager->player.Get() || manager->gameStatus) return false;
    if (PlayHasBegun && !PlayHasBegun()) return false;
    return !sky::Input::IsPhone() && !sky::Input::IsConsole();
}

void GameplayPanelInputLock::RefreshCursorState() {
    // Without a running engine only the cursor calls are skipped; the count and flags stay, so a
    // later refresh applies them.
    if (!sky::Engine::TryCurrent()) return;
    bool locked = CursorShouldBeLocked();
    sky::Input::SetCursorLock(locked ? sky::CursorLockMode::Locked : sky::CursorLockMode::None);
    sky::Input::SetCursorVisible(!locked);
}
