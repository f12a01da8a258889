/*
 * Registers the hooks that fit the manager's static state to a run: flags are reset and links
 * installed before the first scene, the live manager is picked up after it, and the references are
 * dropped at shutdown. The links look up `instance` on each call, so they follow a change of
 * manager and need no reinstalling.
 */
#include "game/team/gamemanager_launch_resets.h"

#include "engine/core/scene.h"
#include "game/team/gamemanager.h"
#include "game/render/presentation_links.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_key_bindings.h"
#include "game/ui/ui_manager_common.h"

namespace {

void InstallLinks() {
    PlayerKeyBindings::IsTeamDefeated = [] { return gamemanager::IsTeamDefeated(); };
    // StartGame clears gamestart and NewScene sets it, so this answers false while a team is built
    // but not yet in play.
    auto begun = [] {
        gamemanager* m = gamemanager::instance.Get();
        return m && m->gamestart;
    };
    GameplayPanelInputLock::PlayHasBegun = begun;
    PresentationLinks::GameStarted = begun;
    UIManagerCommon::PauseGame = [] {
        if (gamemanager* m = gamemanager::instance.Get()) m->PauseGame();
    };
    UIManagerCommon::ResumeGame = [] {
        if (gamemanager* m = gamemanager::instance.Get()) m->ResumeGame();
    };
}

}  // namespace

void RegisterGameManagerLaunchResets() {
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "team.GameManager", [] {
        gamemanager::ResetPlayModeState();
        InstallLinks();
    });
    sky::LaunchHooks::Add(sky::LaunchPhase::AfterFirstScene, "team.GameManager",
                          [] { gamemanager::RestorePlayModeStateAfterSceneLoad(); });
    sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "team.GameManager", [] {
        gamemanager::instance = nullptr;
        gamemanager::startupReloadHandled = false;
    });
}
