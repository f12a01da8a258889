#pragma once
// The Ronova boss's template "Ronova": the enemy body with its bar, the brain
// `RonovaBoss` with its skill clips and synthesized sounds, the animator with
// the controller "RonovaBoss", a frozen-rotation body and its collider, and
// the children "CastPoint" (before the chest) and "EyeWings" (over the head).

namespace content {

inline constexpr const char* kRonovaTemplate = "Ronova";
inline constexpr const char* kRonovaController = "RonovaBoss";
inline constexpr float kRonovaHealth = 1400;  // before the boss's twentyfold
inline constexpr float kRonovaAttack = 55;

// Registers the template (and the effects' content it uses).
void RegisterRonovaPrefabs();

}  // namespace content
