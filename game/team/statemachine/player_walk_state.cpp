#include "game/team/statemachine/player_walk_state.h"

#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_idle_state.h"
#include "game/team/statemachine/player_state_machine.h"

void PlayerWalkState::EnterState() {
    player->Walking = true;
    player->PlayPlain(player->jumping ? "星见雅JUMP" : "星见雅WALK");
}

void PlayerWalkState::ExitState() {
    player->Walking = false;
    player->WalkForce = 0;
}

// Letting go returns to idle and the update goes on: a dash, an attack or a
// skill pressed in the same frame still starts.
void PlayerWalkState::FrameUpdate() {
    if (player->HM2 != 0)
        player->Walk();
    else
        playerStateMachine->ChangeState(player->IdleState.get());
    player->Jump();
    if (!player->jumping && player->InState(this)) player->PlayPlain("星见雅WALK");
    player->Dash();
    CheckAttacking();
    CheckAbility();
}
