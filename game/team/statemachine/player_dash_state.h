#pragma once
// The dash: forward with input, a back-step without; invincible, gravity off,
// in bullet time near an attacker's parry window, else slow motion. The body's
// dash timer ends it.
#include "game/team/statemachine/player_state.h"

class PlayerDashState : public PlayerState {
public:
    using PlayerState::PlayerState;
    static constexpr float kBackStepSpeed = -48;
    static constexpr float kVerticalClamp = 5;
    static constexpr float kDashSeconds = 0.3f;

    void EnterState() override;
    void ExitState() override;
    void PhysicsUpdate() override;

private:
    void SlowTheWorld();
};
