#include "game/combat/projectiles/projectile_visuals.h"

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace projectile_visuals {

void PlayParticle(const sky::Ref<sky::ParticleSystem>& particle) {
    if (particle) particle->Play();
}

void TintParticle(const sky::Ref<sky::ParticleSystem>& particle, sky::Color color) {
    if (particle) particle->main.startColor = color;
}

void RemapParticle(sky::RefRemap& remap, sky::Ref<sky::ParticleSystem>& particle) { remap(particle); }

void EnableTrail(sky::SceneObject& object, bool emitting) {
    auto* trail = object.GetComponent<sky::TrailRenderer>();
    if (!trail) trail = object.AddComponent<sky::TrailRenderer>();
    trail->SetEnabled(true);
    trail->emitting = emitting;
}

void ResetTrail(sky::SceneObject& object, bool emitting) {
    if (auto* trail = object.GetComponent<sky::TrailRenderer>()) {
        trail->Clear();
        trail->emitting = emitting;
    }
}

}  // namespace projectile_visuals
