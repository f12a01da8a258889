#pragma once
// The state-machine hero's machine: the current state, none while the hero is
// hurt. Changing to the current state exits and re-enters it.
class PlayerState;

class PlayerStateMachine {
public:
    PlayerState* CurrentPlayerState() const { return m_current; }

    // Starts in `start` without exiting anything.
    void Initialize(PlayerState* start);
    void ChangeState(PlayerState* next);

private:
    PlayerState* m_current = nullptr;
};
