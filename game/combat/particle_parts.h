#pragma once
// The particle pieces a combatant takes at set-up, kept apart from the
// combatant's own header so it needs only the particle module here.
#include "engine/core/ref.h"

namespace sky {
class ParticleSystem;
class RefRemap;
class SceneObject;
class Transform;
}  // namespace sky

namespace particle_parts {

// A copy of the template as a child of parent, when the template carries a
// particle system; null otherwise.
sky::Ref<sky::ParticleSystem> CopyUnder(const sky::SceneObject* source, sky::Transform* parent);
// Gives the object's particle renderer its own material; false when it has none.
bool GiveOwnMaterial(sky::SceneObject& object);
// Points a handle at the copied tree's particle system during Instantiate.
void Remap(sky::RefRemap& remap, sky::Ref<sky::ParticleSystem>& handle);

}  // namespace particle_parts
