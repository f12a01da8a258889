#pragma once
// "robin_stage_arena": 知更鸟's trial on the shared trial-scene builder, with
// the roster [知更鸟, 旅行者, 白厄], the step and slope, three training foes
// and her kit's counters in the run report ("trial": the combo steps, waves,
// notes, lasers, charged waves, birds, ultimates, self-switches, seconds of
// performance and the damage of her hits). As scene data, P starts her dance
// on the field (知更鸟::StartPerformance) and O grants her 1000 ultimate
// energy (知更鸟::GrantEnergy).
#include "engine/input/key_code.h"

namespace content {

inline constexpr const char* kRobinStageArenaSceneName = "robin_stage_arena";
inline constexpr sky::KeyCode kRobinStageDanceKey = sky::KeyCode::P;
inline constexpr sky::KeyCode kRobinStageEnergyKey = sky::KeyCode::O;

void RegisterRobinStageArena();

}  // namespace content
