#include "game/stages/play_state.h"

#include "engine/core/time.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_input.h"

// The game manager's resume, placement and start of play are being written
// beside this code; until they land, those calls are empty.
namespace play_state {

void ResumeGame() {}
void ForceResetPanelLock() { GameplayPanelInputLock::ForceResetForPlayMode(); }
void ClearPressedInput() { PlayerInput::ClearPressedInput(); }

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
