#include "game/stages/play_state.h"

#include "engine/core/time.h"
#include "game/team/gameplay_panel_input_lock.h"

// The game manager and the player input are being written beside this code;
// until they land, the calls into them are empty.
namespace play_state {

void ResumeGame() {}
void ForceResetPanelLock() { GameplayPanelInputLock::ForceResetForPlayMode(); }
void ClearPressedInput() {}

void ResetForSceneChange() {
    ResumeGame();
    ForceResetPanelLock();
    ClearPressedInput();
    sky::Time::SetTimeScale(1.0f);
}

bool GameManagerLives() { return false; }
void SetPlayerPosition(sky::Vec2) {}
void NewScene() {}

}  // namespace play_state
