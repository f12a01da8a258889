#pragma once
// "robin_concerto_arena": the arena with the roster [原装知更鸟, 旅行者, 白厄]
// and its endless waves, one more enemy entering a second into her ultimate's
// intro, and her kit's figures in the run report ("robinOriginal": the two
// ground attacks, the air volleys, volleys and doves fired, skills, hovers,
// dashes, the damage of her hits, her ultimate energy, the stage domain's
// pulses and hydro hits, the "Robin.Damage" bonus under the aura and the
// concerto, the ultimates, the enemies frozen in the intro, her self-switches,
// the concerto's real length against the music's, the concerto doves, the
// ultimate music's notes and seconds, and the clips she played in order). As scene
// data, O grants her 1000 ultimate energy (知更鸟原::GrantEnergy) and P starts
// her stage performance on the field (知更鸟原::StartPerformance).
#include "engine/input/key_code.h"

namespace content {

inline constexpr const char* kRobinConcertoArenaSceneName = "robin_concerto_arena";
inline constexpr sky::KeyCode kRobinConcertoEnergyKey = sky::KeyCode::O;
inline constexpr sky::KeyCode kRobinConcertoPerformKey = sky::KeyCode::P;

void RegisterRobinConcertoArena();

}  // namespace content
