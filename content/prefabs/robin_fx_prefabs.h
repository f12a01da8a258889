#pragma once
// The Robin effects' templates and assets: the hit animations "Robin Hit
// Effect" and "Robin Small Hit Effect" (a sprite renderer on "Entity" and
// `RobinSoundWaveHitEffect` with their frames), the drum ring "Robin Drum Wave
// Visual" (a mesh drawn with the unlit vertex-colour program and
// `RobinDrumWaveVisual`), and the staff pulse's program "Robin/PixelScore",
// also loadable as the resource "RobinPixelScore".
namespace sky {
class SceneObject;
}
class RobinDrumWaveVisual;

namespace content {

inline constexpr const char* kRobinHitEffectTemplate = "Robin Hit Effect";
inline constexpr const char* kRobinSmallHitEffectTemplate = "Robin Small Hit Effect";
inline constexpr const char* kRobinDrumWaveTemplate = "Robin Drum Wave Visual";

// The drum ring's pieces on an object: the mesh, its renderer and the visual.
RobinDrumWaveVisual* AddDrumWaveVisual(sky::SceneObject& o);

// Idempotent.
void RegisterRobinFxContent();

}  // namespace content
