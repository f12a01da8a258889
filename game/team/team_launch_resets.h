#pragma once
// Registers the launch resets of the input and team services' static state and
// the hooks through which the combatant base reaches them.
void RegisterTeamLaunchResets();
// Everything back to its launch state at once (the launch hook, and tests).
void ResetTeamServices();
