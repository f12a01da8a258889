#pragma once
// "JaneDoeArena": the swordswoman's duel. A flat floor 50 units wide between
// two walls, JaneDoe at peace on its right, the two heroes (旅行者 and 白厄)
// entering 20 units away so that walking in starts her taunt. 白厄 enters
// with his Ember full, so his transformation and its meteors are there to be
// turned back at her. The boss bar and the battle summary come from the
// fight builder; the run report names her state.
namespace sky {
class Scene;
}

namespace content {

inline constexpr const char* kJaneDoeArenaScene = "JaneDoeArena";
inline constexpr float kJaneDoeGroundTop = -2;
inline constexpr float kJaneDoeHalfWidth = 25;
inline constexpr float kJaneDoeBossX = 10;
inline constexpr float kJaneDoeHeroX = kJaneDoeBossX - 20;

void BuildJaneDoeArena(sky::Scene& scene);
// Registers her template and the scene.
void RegisterJaneDoeArena();

}  // namespace content
