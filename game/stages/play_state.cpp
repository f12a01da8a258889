/*
 * Forwards what the stage flow asks to the game manager, the panel lock and the player input, and
 * keeps no state of its own.
 */
#include "game/stages/play_state.h"

#include "engine/core/time.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_input.h"

// Each call reaches the live game manager when there is one and does nothing otherwise.
namespace play_state {

void ResumeGame() {
    if (gamemanager* gm = gamemanager::instance.Get()) gm->ResumeGame();
}
void ForceResetPanelLock() { GameplayPanelInputLock::ForceResetForPlayMode(); }
void ClearPressedInput() { PlayerInput::ClearPressedInput(); }

void ResetForSceneChange() {
    ResumeGame();
    ForceResetPanelLock();
    ClearPressedInput();
    // Comes after ResumeGame, so the scale ends at 1 whatever the calls above did to it, and also
    // when no manager lives.
    sky::Time::SetTimeScale(1.0f);
}

bool GameManagerLives() { return gamemanager::instance.Alive(); }
void SetPlayerPosition(sky::Vec2 position) {
    if (gamemanager* gm = gamemanager::instance.Get()) gm->setPlayerPosition({position.x, position.y, 0});
}
void NewScene() {
    if (gamemanager* gm = gamemanager::instance.Get()) gm->NewScene();
}

}  // namespace play_state
