#pragma once
// What a scene change asks of the game manager, the panel lock and the input:
// the one place the stage flow reaches into player control.
#include "engine/core/math.h"

namespace play_state {

// gamemanager::ResumeGame when a game manager lives.
void ResumeGame();
// GameplayPanelInputLock::ForceResetForPlayMode.
void ForceResetPanelLock();
// PlayerInput::ClearPressedInput.
void ClearPressedInput();
// The four steps every scene change and every scene load runs: resume, lock
// reset, cleared input, time scale 1.
void ResetForSceneChange();
bool GameManagerLives();
// gamemanager::setPlayerPosition(x, y, 0) on the live manager.
void SetPlayerPosition(sky::Vec2 position);
// gamemanager::NewScene on the live manager.
void NewScene();

}  // namespace play_state
