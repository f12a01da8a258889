#pragma once
// The flame reaver's templates: the boss, its clone and its flame burst, with
// the animator controller both bodies share and the sounds synthesized here.
#include "engine/anim/animator_controller.h"

namespace content {

inline constexpr const char* kFlameReaverTemplate = "FlameReaver";
inline constexpr const char* kFlameReaverCloneTemplate = "FlameReaverClone";
inline constexpr const char* kFlameReaverBurstTemplate = "FlameReaverBurst";
// The layer of the clones: they pass through the boss, each other and the
// heroes (their sword volumes still strike), and stand on the ground.
inline constexpr const char* kFlameReaverCloneLayer = "EnemyClone";

// The boss's maximum health before the twentyfold boss rule.
inline constexpr float kFlameReaverHealth = 1800;

// "FlameReaver" (an `Enemy` of type Boss with the brain `盗火行者`), the clone
// template "FlameReaverClone" (type Normal, no clone template of its own,
// translucent) and the effect "FlameReaverBurst"; names the clone layer.
void RegisterFlameReaverPrefabs();

// Makes the clones pass through the boss, each other and the heroes in the
// scene being built (the collision matrix belongs to the running game).
void IgnoreFlameReaverCloneCollisions();

// flame_reaver_clips.cpp: the 17 animator states with their clips and events.
sky::AnimatorControllerPtr FlameReaverController();

}  // namespace content
