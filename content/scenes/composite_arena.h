#pragma once
// "CompositeArena": the composite monster's fight. A floor about 80 units wide
// between two walls with a raised stone step near its right end (so the boss
// stops at a ledge and jumps onto higher ground), the two arena heroes
// entering 14 units left of the middle, where the boss drops in once play has
// started; the boss bar and the battle summary of the fight builder.
namespace sky {
class Scene;
}

namespace content {

inline constexpr const char* kCompositeArenaScene = "CompositeArena";
inline constexpr float kCompositeGroundTop = -2;
inline constexpr float kCompositeHalfWidth = 40;
inline constexpr float kCompositeHeroX = -14;
// The raised step: from its left edge to the right wall, this high above the floor.
inline constexpr float kCompositeStepLeft = 28;
inline constexpr float kCompositeStepHeight = 2.5f;

void BuildCompositeArena(sky::Scene& scene);
// Registers the boss's templates and the scene.
void RegisterCompositeArena();

}  // namespace content
