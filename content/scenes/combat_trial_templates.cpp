/*
 * Registers the templates that fights look up by name, then builds the manager and camera that use
 * them. BuildFightManager fetches its reaction and spark templates while it fills its tables, so
 * registration has to come first. The names in both places must stay the same.
 */
#include "content/scenes/combat_trial_templates.h"

#include "content/prefabs/combat_prefabs.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "content/prefabs/presentation_services.h"
#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/render/attack_sense.h"
#include "game/team/gamemanager.h"
#include "game/ui/element_pool.h"

namespace content {

void RegisterCombatTrialTemplates() {
    RegisterPresentationServices();  // the fight manager places numbers and effects
    sky::Templates::Register("HitSpark", [](sky::SceneObject& root) {
        root.SetName("HitSpark");
        // A short burst that plays when a weapon asks for it, not a fountain.
        auto* ps = root.AddComponent<sky::ParticleSystem>();
        ps->SetSortingLayerName("Entity");
        ps->main.duration = 0.3f;
        ps->main.loop = false;
        ps->main.playOnAwake = false;
        ps->main.startLifetime = sky::MinMaxCurve{0.25f};
        ps->main.startSpeed = sky::MinMaxCurve{3.0f};
        ps->main.startSize = sky::MinMaxCurve{0.15f};
        ps->main.maxParticles = 32;
        // No steady stream: particles come from the burst below alone. At speed 3 for 0.25 seconds
        // each flies about 0.75 units.
        ps->emission.rateOverTime = sky::MinMaxCurve{0.0f};
        ps->emission.bursts = {sky::ParticleSystem::Burst{0, 8, 1, 0.01f}};
    });
    // These templates are bare named objects that fill the manager's reaction table. The lambda
    // keeps a copy of the pointer, which stays valid because it points to a string literal.
    for (const char* name : {"ReactionBurstA", "ReactionBurstB", "ReactionBurstC"})
        sky::Templates::Register(name, [name](sky::SceneObject& root) { root.SetName(name); });
}

void RegisterFightPrefabs() {
    RegisterCombatTrialTemplates();
    RegisterProjectilePrefabs();
    RegisterEnemyPrefabs();
}

gamemanager* BuildFightManager(const char* groundLayer, bool withElementPool,
                               const std::function<void(gamemanager&)>& configure) {
    auto* managerObject = sky::SceneObject::Create("GameManager");
    managerObject->SetTag("GameController");
    managerObject->SetActive(false);  // the fields are set before its creation step
    auto* manager = managerObject->AddComponent<gamemanager>();
    // The empty middle mask holds its place so that the ground mask stays at index 2.
    manager->colliders = {sky::Layers::Mask({"Water"}), 0, sky::Layers::Mask({groundLayer})};
    for (const char* name : {"ReactionBurstA", "ReactionBurstB", "ReactionBurstC"})
        manager->ElementReaction.push_back(sky::Templates::Get(name));
    manager->Particle = {sky::Templates::Get("HitSpark")};
    // Runs after the default tables are filled, so it can replace any of them, and before
    // activation. The test matters because calling an empty std::function throws.
    if (configure) configure(*manager);
    managerObject->SetActive(true);
    if (withElementPool) sky::SceneObject::Create("ElementPool")->AddComponent<ElementPool>();
    sky::SceneObject::Create("HitFeedback")->AddComponent<AttackSense>();
    AddPresentationServices();
    return manager;
}

void BuildFightCamera(float orthographicSize) {
    auto* cam = sky::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // Set back along z so that sprites at z = 0 lie in front of the camera.
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<sky::Camera>();
    // Half the height of the view: 5 shows 10 units from bottom to top.
    camera->orthographicSize = orthographicSize;
    camera->backgroundColor = {0.10f, 0.12f, 0.20f, 1};
}

}  // namespace content
