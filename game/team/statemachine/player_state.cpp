/*
 * Turns an attack, skill or ultimate input into a state change; by the time a check returns, the
 * calling state may already have been exited while its own update still runs.
 */
#include "game/team/statemachine/player_state.h"

#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_ability_state.h"
#include "game/team/statemachine/player_attack_state.h"
#include "game/team/statemachine/player_state_machine.h"

bool PlayerState::CheckAttacking() {
    const bool holds = player->Attack();
    if (holds && !player->TryStartDodgeCounter()) {
        player->ClearDodgeCounterWindow();
        playerStateMachine->ChangeState(player->AttackState.get());
    }
    return holds;
}

bool PlayerState::CheckAbility() {
    float type = 0;
    if (player->Ability())
        type = 1;
    else if (player->ULT())
        type = 3;
    else
        return false;
    // Set before the change, since ChangeState runs the new state's EnterState at once.
    player->AbilityState->type = type;
    playerStateMachine->ChangeState(player->AbilityState.get());
    return true;
}
