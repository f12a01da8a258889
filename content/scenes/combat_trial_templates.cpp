#include "content/scenes/combat_trial_templates.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"

namespace content {

void RegisterCombatTrialTemplates() {
    sky::Templates::Register("HitSpark", [](sky::SceneObject& root) {
        root.SetName("HitSpark");
        root.AddComponent<sky::ParticleSystem>();
    });
    for (const char* name : {"ReactionBurstA", "ReactionBurstB", "ReactionBurstC"})
        sky::Templates::Register(name, [name](sky::SceneObject& root) { root.SetName(name); });
}

}  // namespace content
