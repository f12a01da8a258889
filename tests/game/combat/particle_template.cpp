// Kept apart from the combatant's headers: it needs the particle module only.
#include "particle_template.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"

sky::SceneObject* MakeTestParticleTemplate() {
    if (!sky::Templates::Has("TestHitSpark"))
        sky::Templates::Register("TestHitSpark", [](sky::SceneObject& root) {
            root.SetName("TestHitSpark");
            root.AddComponent<sky::ParticleSystem>();
        });
    return sky::Templates::Get("TestHitSpark");
}
