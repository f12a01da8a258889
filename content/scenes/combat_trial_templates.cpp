#include "content/scenes/combat_trial_templates.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "game/render/attack_sense.h"
#include "game/team/gamemanager.h"
#include "game/ui/element_pool.h"

namespace content {

void RegisterCombatTrialTemplates() {
    sky::Templates::Register("HitSpark", [](sky::SceneObject& root) {
        root.SetName("HitSpark");
        root.AddComponent<sky::ParticleSystem>();
    });
    for (const char* name : {"ReactionBurstA", "ReactionBurstB", "ReactionBurstC"})
        sky::Templates::Register(name, [name](sky::SceneObject& root) { root.SetName(name); });
}

gamemanager* BuildFightManager(const char* groundLayer, bool withElementPool) {
    auto* managerObject = sky::SceneObject::Create("GameManager");
    managerObject->SetTag("GameController");
    auto* manager = managerObject->AddComponent<gamemanager>();
    manager->colliders = {sky::Layers::Mask({"Water"}), 0, sky::Layers::Mask({groundLayer})};
    for (const char* name : {"ReactionBurstA", "ReactionBurstB", "ReactionBurstC"})
        manager->ElementReaction.push_back(sky::Templates::Get(name));
    manager->Particle = {sky::Templates::Get("HitSpark")};
    if (withElementPool) sky::SceneObject::Create("ElementPool")->AddComponent<ElementPool>();
    sky::SceneObject::Create("HitFeedback")->AddComponent<AttackSense>();
    return manager;
}

}  // namespace content
