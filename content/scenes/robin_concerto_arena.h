#pragma once
// "robin_concerto_arena": the arena with the roster [原装知更鸟, 旅行者, 白厄]
// and its endless waves, and her kit's figures in the run report
// ("robinOriginal": the two ground attacks, the air volleys, volleys and doves
// fired, skills, hovers, dashes, the damage of her hits, her ultimate energy,
// the clips she played in order, and the stage domain's pulses). As scene
// data, O grants her 1000 ultimate energy (知更鸟原::GrantEnergy) and P starts
// her stage performance on the field (知更鸟原::StartPerformance).
#include "engine/input/key_code.h"

namespace content {

inline constexpr const char* kRobinConcertoArenaSceneName = "robin_concerto_arena";
inline constexpr sky::KeyCode kRobinConcertoEnergyKey = sky::KeyCode::O;
inline constexpr sky::KeyCode kRobinConcertoPerformKey = sky::KeyCode::P;

void RegisterRobinConcertoArena();

}  // namespace content
