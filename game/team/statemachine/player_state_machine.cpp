/*
 * Runs a state change synchronously: the old state exits while still current, and the next is
 * stored before its EnterState runs.
 */
#include "game/team/statemachine/player_state_machine.h"

#include "game/team/statemachine/player_state.h"

void PlayerStateMachine::Initialize(PlayerState* start) {
    m_current = start;
    if (m_current) m_current->EnterState();
}

void PlayerStateMachine::ChangeState(PlayerState* next) {
    if (m_current) m_current->ExitState(next);
    m_current = next;
    if (m_current) m_current->EnterState();
}
