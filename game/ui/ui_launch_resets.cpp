/*
 * Adds two hooks that run before the first scene: one resets the UI size adapter, the other
 * empties the static instance references, so that a launch does not start with objects from an
 * earlier one.
 */
#include "game/ui/ui_launch_resets.h"

#include "engine/core/scene.h"
#include "game/ui/element_pool.h"
#include "game/ui/joystick.h"
#include "game/ui/menu_ui_size_adapter.h"
#include "game/ui/hero_upgrade_shop.h"
#include "game/ui/player_controller.h"
#include "game/ui/team_manager.h"
#include "game/ui/ui_manager_common.h"

void RegisterUiLaunchResets() {
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "ui.MenuUISizeAdapter", [] { MenuUISizeAdapter::ResetState(); });
    // A further UI class with a static instance needs a line here.
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "ui.Singletons", [] {
        ElementPool::instance = nullptr;
        Joystick::instance = nullptr;
        PlayerController::instance = nullptr;
        UIManagerCommon::instance = nullptr;
        TeamManager::instance = nullptr;
        HeroUpgradeShop::Instance = nullptr;
    });
}
