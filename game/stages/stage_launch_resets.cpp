/*
 * Queues the clearing of the stage classes' static state for the BeforeFirstScene phase, so that a
 * launch does not begin with references left from an earlier run in the same process. The lambdas
 * run when that phase comes, not when RegisterStageLaunchResets is called.
 */
#include "game/stages/stage_launch_resets.h"

#include "engine/core/scene.h"
#include "game/stages/dialogue/dialogue_controller.h"
#include "game/stages/dialogue/ui_manage.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/rougelike/map_manager.h"
#include "game/stages/rougelike/rougelike_manager.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scenes_manager.h"
#include "game/stages/ui/button_selector.h"
#include "game/stages/ui/difficulty_selection_ui.h"
#include "game/team/player_key_bindings.h"

void RegisterStageLaunchResets() {
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "stages.SceneLoading", [] { SceneLoading::ResetInstance(); });
    // ScenesManager keeps its first copy, so an old Instance that was still alive would make the
    // new manager destroy itself.
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "stages.ScenesManager", [] { ScenesManager::ResetInstance(); });
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "stages.PlayerDataManager",
                          [] { PlayerDataManager::ResetInstance(); });
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "stages.DifficultySelectionUI",
                          [] { DifficultySelectionUI::ResetStaticState(); });
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "stages.ButtonSelector",
                          [] { ButtonSelector::ResetStaticState(); });
    // No room-map run is believed on until a room-map scene makes its manager.
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "stages.RoomMap", [] {
        RougelikeManager::ResetInstance();
        MapManager::ResetInstance();
    });
    // Runs during registration itself, unlike the lambdas around it.
    RougelikeManager::RegisterHooks();
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "stages.Dialogue", [] {
        DialogueController::ResetInstance();
        UImanage::ResetInstance();
        // Interact reaches a running conversation through the lock the conversation holds.
        PlayerKeyBindings::DialogueRunning = &DialogueController::DialogueRunning;
    });
}
