#pragma once
// "Dozezi": the wind dragon's fight. A floor about 60 units wide between two
// walls, the dragon dormant 7 units above its middle, the two arena heroes
// entering 14 units away so that walking in wakes it; a camera bounded tall
// enough for its ascent, the boss bar and the battle summary of the fight
// builder, and the dragon's theme as the audio manager's first cue.
namespace sky {
class Scene;
}

namespace content {

inline constexpr const char* kDozeziScene = "Dozezi";
inline constexpr float kDozeziGroundTop = -2;
inline constexpr float kDozeziHalfWidth = 30;
inline constexpr float kDozeziSpawnHeight = 7;  // above the floor
inline constexpr float kDozeziHeroX = -14;

void BuildDozeziScene(sky::Scene& scene);
// Registers the dragon's templates and the scene.
void RegisterDozeziScene();

}  // namespace content
