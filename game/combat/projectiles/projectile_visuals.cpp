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

namespace {
constexpr float kDefaultTrailSeconds = 0.12f, kDefaultTrailWidth = 0.12f;
}

void EnableTrail(sky::SceneObject& object, bool emitting) {
    auto* trail = object.GetComponent<sky::TrailRenderer>();
    if (!trail) {
        // A flight that brings no trail of its own gets a short thin streak:
        // the renderer's defaults (a unit wide, five seconds long) drew an
        // arrow's whole path across the screen as a white bar.
        trail = object.AddComponent<sky::TrailRenderer>();
        trail->time = kDefaultTrailSeconds;
        trail->widthMultiplier = kDefaultTrailWidth;
        trail->widthCurve = sky::AnimationCurve::Linear(0, 1, 1, 0);
        trail->colorGradient = sky::ColorGradient({1, 1, 1, 0.8f}, {1, 1, 1, 0});
    }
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
