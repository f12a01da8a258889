#pragma once
// Trail and particle touches for projectiles, kept in their own unit: the
// particle and trail headers cannot share a unit with the animator header
// while both declare the curve types.
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {
class ParticleSystem;
class SceneObject;
class RefRemap;
}  // namespace sky

namespace projectile_visuals {
void PlayParticle(const sky::Ref<sky::ParticleSystem>& particle);
void TintParticle(const sky::Ref<sky::ParticleSystem>& particle, sky::Color color);
void RemapParticle(sky::RefRemap& remap, sky::Ref<sky::ParticleSystem>& particle);
// The object's trail, added when missing; on or off.
void EnableTrail(sky::SceneObject& object, bool emitting);
// Cleared and set emitting or not; nothing without a trail.
void ResetTrail(sky::SceneObject& object, bool emitting);
}  // namespace projectile_visuals
