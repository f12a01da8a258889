#pragma once
// "miyabi_arena": the state-machine hero's arena on the shared trial-scene
// builder, with the roster [星见雅, 旅行者], a one-way ledge, the training
// enemies (one opens parry windows) and two water slimes for the reaction
// pips; her tally goes into the run report.
namespace content {

inline constexpr const char* kMiyabiArenaSceneName = "miyabi_arena";

void RegisterMiyabiArenaScene();

}  // namespace content
