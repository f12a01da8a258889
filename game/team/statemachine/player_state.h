#pragma once
// The base of the state-machine hero's five states. A state is a plain object
// owned by the body; it keeps the body and the machine it belongs to. The
// virtual slots keep their order: entry, exit towards the next state, plain
// exit, frame update, physics update, clip trigger.
class Player;
class PlayerStateMachine;

class PlayerState {
public:
    PlayerState(Player& player, PlayerStateMachine& machine) : player(&player), playerStateMachine(&machine) {}
    virtual ~PlayerState() = default;

    Player* player;
    PlayerStateMachine* playerStateMachine;
    void* playerrb = nullptr;  // kept for the layout; no state reads it

    virtual void EnterState() {}
    virtual void ExitState(PlayerState* next) { ExitState(); }
    virtual void ExitState() {}
    virtual void FrameUpdate() {}
    virtual void PhysicsUpdate() {}
    virtual void AnimationTriggerEvent(int triggerType) {}

    // An attack press enters the attack state, unless it starts the dodge
    // counter; answers whether Attack holds.
    bool CheckAttacking();
    // The skill, else the ultimate (the skill wins); answers whether one started.
    bool CheckAbility();
};
