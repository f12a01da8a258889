#pragma once
// "SmallEnemyArena": the fight scene of the small enemies. The heroes 旅行者 and
// 白厄 face, on a long floor with two ledges: a Skitterling patrolling between
// its two marks, two sword grunts, two 丘丘人 (one aggressive), a slime of
// each element and an abyss mage with its summoner. The Skitterling, one
// grunt, the aggressive 丘丘人 and the mage hunt the hero from the start; the
// rest stay at peace until struck. The run report gains "combatants": the
// living combatants of each team when play begins and at the end.
namespace sky {
class Scene;
}

namespace content {

inline constexpr const char* kSmallEnemyArenaName = "SmallEnemyArena";

void BuildSmallEnemyArena(sky::Scene& scene);
void RegisterSmallEnemyArena();

}  // namespace content
