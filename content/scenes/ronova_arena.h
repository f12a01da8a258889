#pragma once
// "RonovaArena": the Ronova boss's fight. A floor 48 units wide at y 0 between
// walls at x ±21, the boss hovering at the arena's centre (0, 1.5), emerging
// from its first domain burst; the arena heroes enter on the left and the
// stage script stands the field hero at the spawn x. The boss bar, the battle
// summary at her death, a dusky backdrop that always covers the view, and the
// camera kept inside the arena. "RonovaArenaShort" is the same fight with a
// weakened boss that barely hurts and casts twice as fast, for a scripted
// minute that runs both of her phases and ends with her death.
namespace sky {
class Scene;
}

namespace content {

inline constexpr const char* kRonovaArenaScene = "RonovaArena";
inline constexpr const char* kRonovaArenaShortScene = "RonovaArenaShort";
inline constexpr float kRonovaFloorY = 0;
inline constexpr float kRonovaWallX = 21;
inline constexpr float kRonovaCameraSize = 7.5f;
// The short fight's boss before her twentyfold, and her attack.
inline constexpr float kRonovaShortHealth = 230;
inline constexpr float kRonovaShortAttack = 2;
inline constexpr float kRonovaShortRate = 2;

void BuildRonovaArena(sky::Scene& scene);
void BuildRonovaArenaShort(sky::Scene& scene);
// Registers the boss's template and both scenes.
void RegisterRonovaArena();

}  // namespace content
