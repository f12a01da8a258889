#pragma once
// "FlameReaverArena": the flame reaver's fight. A flat floor about 70 units
// wide between two walls, the two arena heroes entering 44 units from the
// boss, who waits at peace until the hero on the field comes within 40 units;
// the boss bar, the battle summary at its death, its own music on "BGMSource".
namespace sky {
class Scene;
}

namespace content {

inline constexpr const char* kFlameReaverArenaScene = "FlameReaverArena";
// Where the boss stands and where the hero enters, on a floor whose top is at kFlameReaverGroundTop.
inline constexpr float kFlameReaverGroundTop = -2;
inline constexpr float kFlameReaverBossX = 22;
inline constexpr float kFlameReaverHeroX = -22;

void BuildFlameReaverArena(sky::Scene& scene);
// Registers the boss's templates and the scene.
void RegisterFlameReaverArena();

}  // namespace content
