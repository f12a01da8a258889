/*
 * Asks both sources afresh on each call, so no frozen state is kept here.
 */
#include "game/robin/effect_gate.h"

#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

bool RobinEffectGate::IsFrozen() { return gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked(); }
