#pragma once
// "agent_arena": the learning agent's training ground. 星见雅 stands on a
// flat floor walled at both ends, driven by `CombatAgent` (13 observations,
// branches of 5 and 11, a decision every 5 physics steps, 3000 steps an
// episode); each episode places her and a fresh training enemy (a copy of the
// scene's inactive opponent template, kept angry and walking in) at random
// on the start height. Behaviour type Heuristic: with a display a person
// drives her through the agent's own key reads; the command line can hand
// her to the random policy or to an outside program instead.
namespace content {

inline constexpr const char* kAgentArenaSceneName = "agent_arena";
inline constexpr const char* kAgentBehaviourName = "CombatAgent";

void RegisterAgentArena();

}  // namespace content
