#include "game/team/statemachine/player_idle_state.h"

#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_state_machine.h"
#include "game/team/statemachine/player_walk_state.h"

void PlayerIdleState::EnterState() {
    player->required_energy = Player::kSkillCost;
    test = true;
}

void PlayerIdleState::ExitState() { test = false; }

// Each check runs even when an earlier one changed the state (a dash and a
// skill pressed in the same frame both start); the pose and the walk are left
// to the state that took over.
void PlayerIdleState::FrameUpdate() {
    if (!test) return;
    player->Jump();
    player->Dash();
    if (CheckAbility()) return;
    if (CheckAttacking()) return;
    if (!player->InState(this)) return;
    if (!player->walkable || player->HM2 == 0) {
        player->PlayPlain(player->jumping ? "星见雅JUMP" : "星见雅IDLE");
        return;
    }
    player->Walking = true;
    playerStateMachine->ChangeState(player->WalkState.get());
}
