#pragma once
// The arena's pieces, built by arena_scene.cpp from the other arena files.
#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace content::arena {

// Where the arena's floor is and how far the fight may roam.
inline constexpr float kGroundTop = -2;
inline constexpr float kHalfWidth = 18;
inline constexpr sky::Vec3 kHeroStart{-4, kGroundTop + 1.5f, 0};

// arena_scene_waves.cpp: the wave keeper and the chronicle of the fight.
void AddWaves(sky::SceneObject& host);
void AddChronicle(sky::SceneObject& host);
// One more enemy in the running wave now, where the wave keeper places them,
// for a scene that times an entrance; none without a wave keeper or enemy.
sky::SceneObject* SpawnWaveEnemy();

} // namespace content::arena
