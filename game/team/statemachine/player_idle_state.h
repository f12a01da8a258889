#pragma once
// Standing (or airborne without an action): jump, dash, skill, attack, walk.
#include "game/team/statemachine/player_state.h"

class PlayerIdleState : public PlayerState {
public:
    using PlayerState::PlayerState;
    bool test = false;  // on between entry and exit; the update works only then

    void EnterState() override;
    void ExitState() override;
    void FrameUpdate() override;
};
