#include "game/team/team_launch_resets.h"

#include "engine/core/scene.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/older/older_hero_links.h"
#include "game/team/parry_property.h"
#include "game/team/player_input.h"
#include "game/team/player_key_bindings.h"
#include "game/team/robin_switch_dodge.h"
#include "game/team/shared_dodge_charges.h"
#include "game/team/team_combat_context.h"

void ResetTeamServices() {
    GameplayPanelInputLock::ResetPlayModeState();
    PlayerKeyBindings::ResetForLaunch();
    PlayerInput::ClearPressedInput();
    PlayerInput::instance = nullptr;
    ParryProperty::ClearParryProperty();
    SharedDodgeCharges::ResetCharges();
    TeamCombatContext::Reset();
    TeamCombatContext::InstallCombatHooks();
    RobinSwitchDodge::InstallCombatHooks();
    OlderHeroLinks::Install();
}

void RegisterTeamLaunchResets() {
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "team.Services", [] {
        ResetTeamServices();
        // The dodge clock is made right after its reset, before the first scene.
        SharedDodgeCharges::CreateClock();
    });
    // A later engine context (the next test) reads its own settings store and game clock.
    sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "team.Services", [] {
        PlayerKeyBindings::ResetForLaunch();
        ParryProperty::ClearParryProperty();
        SharedDodgeCharges::ResetCharges();
    });
}
