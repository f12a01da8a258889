#pragma once
// Walking on the horizontal input; back to idle when it lets go.
#include "game/team/statemachine/player_state.h"

class PlayerWalkState : public PlayerState {
public:
    using PlayerState::PlayerState;

    void EnterState() override;
    void ExitState() override;
    void FrameUpdate() override;
};
