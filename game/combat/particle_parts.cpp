/*
 * Clones a template's particle system under a parent, gives an object its own material and remaps
 * particle handles, so callers can work through a handle alone.
 */
#include "game/combat/particle_parts.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"

namespace particle_parts {

sky::Ref<sky::ParticleSystem> CopyUnder(const sky::SceneObject* source, sky::Transform* parent) {
    if (!source || !source->GetComponent<sky::ParticleSystem>()) return nullptr;
    sky::SceneObject* copy = sky::Instantiate(*source, parent);
    return copy ? copy->GetComponent<sky::ParticleSystem>() : nullptr;
}

bool GiveOwnMaterial(sky::SceneObject& object) {
    auto* ps = object.GetComponent<sky::ParticleSystem>();
    if (!ps) return false;
    // Building a new material from the shared one keeps later changes on this object away from
    // other users of the original. A missing shared material still returns true.
    if (ps->sharedMaterial()) ps->SetMaterial(std::make_shared<sky::Material>(*ps->sharedMaterial()));
    return true;
}

void Remap(sky::RefRemap& remap, sky::Ref<sky::ParticleSystem>& handle) { remap(handle); }

}  // namespace particle_parts
