/*
 * Copies the configured values into the particle system on its own object, once; later changes to
 * these fields do not reach the system.
 */
#include "game/render/particle_effect.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"

void ParticleController::FirstFrameStep() {
    particleSystem = gameObject()->GetComponent<sky::ParticleSystem>();
    sky::ParticleSystem* ps = particleSystem.Get();
    // Without a system nothing is written, and the warning is keyed by object name, so objects
    // sharing a name share one warning.
    if (!ps) {
        sky::Log::WarningOnce("ParticleController.noSystem." + gameObject()->name(),
                              "ParticleController: no particle system on " + gameObject()->name(), this);
        return;
    }
    ps->main.startSpeed = particleSpeed;
    ps->main.startSize = particleSize;
    ps->main.startColor = particleColor;
    ps->rotationOverLifetime.enabled = true;
    ps->rotationOverLifetime.z = 0.0f;
}

void ParticleController::RemapRefs(sky::RefRemap& remap) { remap(particleSystem); }
