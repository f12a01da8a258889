#pragma once
// The Robin projectiles' templates, their pictures drawn in code:
//  - "Robin Sound Wave": a kinematic body, a 1.6 x 0.9 trigger box resting on
//    the floor, three arcs of sound, a particle system of spectrum bars and
//    one of notes, `RobinSoundWave` with the hit effect "Robin Hit Effect";
//  - "Robin Note": a kinematic body, a 0.2 trigger circle, the note sprite on a
//    child, `RobinBirdProjectile` with the hit effect "Robin Small Hit Effect";
//  - "Robin Drum Note": the same body in drum mode, its collider switched off
//    at launch, the ring drawn by a child "Robin Drum Wave Visual";
//  - "Robin Note Laser": a mesh filter and renderer on the unlit vertex-colour
//    program, `RobinNoteLaser`;
//  - "飞鸽子弹": a kinematic body, a 0.25 trigger circle, a sprite child with
//    the four dove frames, two note sprites, walls on "Ground", and the hit
//    effect "Robin Dove Splash" (a burst of water-blue squares).
namespace content {

inline constexpr const char* kRobinSoundWaveTemplate = "Robin Sound Wave";
inline constexpr const char* kRobinNoteTemplate = "Robin Note";
inline constexpr const char* kRobinDrumNoteTemplate = "Robin Drum Note";
inline constexpr const char* kRobinNoteLaserTemplate = "Robin Note Laser";
inline constexpr const char* kRobinDoveTemplate = "飞鸽子弹";
inline constexpr const char* kRobinDoveHitTemplate = "Robin Dove Splash";

// Registers the templates (and the Robin effects they spawn); idempotent.
void RegisterRobinProjectileContent();

}  // namespace content
