#pragma once
// The wind dragon's templates: the boss "Dozezi" (its `Enemy` body with the
// brain, the head with the beam, the sparks and the hit volumes) and its
// projectile "DozeziWindShot", with the animator controller and the beam program.
#include "engine/anim/animator_controller.h"

namespace content {

inline constexpr const char* kDozeziTemplate = "Dozezi";
inline constexpr const char* kDozeziShotTemplate = "DozeziWindShot";

// The boss's maximum health before the twentyfold boss rule.
inline constexpr float kDozeziHealth = 1600;

void RegisterDozeziPrefabs();

// dozezi_clips.cpp: "Hide", the two idle loops and the seven attacks.
sky::AnimatorControllerPtr DozeziController();

}  // namespace content
