#include "game/stages/play_state.h"

#include "engine/core/time.h"

// Player control is being written beside this code; until its classes land
// the calls into it are empty and only the time scale is restored.
namespace play_state {

void ResumeGame() {}
void ForceResetPanelLock() {}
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
