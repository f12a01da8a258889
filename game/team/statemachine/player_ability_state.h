#pragma once
// Skills, the ultimate, the show-up, the parry pose and the parry counter, by
// `type`: -2 parry pose, -1 show-up, 1 skill, 2 its follow-up, 3 ultimate,
// 4 air skill, 5 parry counter.
#include "game/team/statemachine/player_state.h"

class PlayerAbilityState : public PlayerState {
public:
    using PlayerState::PlayerState;
    static constexpr float kAirPull = 4;
    static constexpr float kAirPullScale = 1.3f;
    static constexpr float kParryCameraDivisor = 2.5f;
    static constexpr float kStopDelay = 0.02f;  // real seconds before a left ability stops attacking

    float type = 1;
    bool free = false;  // the clip reached its Combo event: a follow-up may be queued
    float gravity = 0;
    float timer = 0;
    float temptype = 0;
    bool wth = false;  // the ability was started in this entry
    float camsize = 0;

    void EnterState() override;
    void ExitState(PlayerState* next) override;
    void FrameUpdate() override;
    void PhysicsUpdate() override;
    void AnimationTriggerEvent(int triggerType) override;

private:
    void OnStopAttacking();
};
