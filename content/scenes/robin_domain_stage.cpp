/*
 * Sets three enemy bodies and two domains on a plain fight floor and hands the domains to a
 * conductor, which begins and ends them. The domains differ in one flag that turns the older
 * visuals on. Registration adds the fight content and the aura fill program before it ties the
 * scene name to the builder.
 */
#include "content/scenes/robin_domain_stage.h"

#include "content/effects/robin_domain_art.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/element_fight_looks.h"
#include "content/scenes/robin_domain_conductor.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/mainbehavier.h"
#include "game/robin/robin_stage_domain.h"

namespace content {
namespace {

constexpr float kDomainStageGround = -2;

// A standing enemy body to stand in the field: it takes hits and never moves.
void RobinDomainDummy(float x) {
    sky::SceneObject* o = sky::SceneObject::Create("训练木桩");
    o->SetTag("enemy");
    // Half of the 1.6 high box is 0.8, so its lower edge rests exactly on the ground at -2.
    o->transform()->SetPosition({x, kDomainStageGround + 0.8f, 0});
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(DummySprite());
    r->SetSortingLayerName("Entity");
    o->AddComponent<sky::BoxCollider2D>()->SetSize({0.8f, 1.6f});
    auto* body = o->AddComponent<Mainbehavier>();
    body->team = Mainbehavier::Team::Enemy;
    body->Enemy = "Player";
    body->CType = Mainbehavier::CreatureType::Normal;
    // Both values are set together so the body starts at full health.
    body->MaxHealth = body->health = 6000;
    // Looked up by name while the scene is being built, so the template has to be registered by
    // then.
    body->hb1 = sky::Templates::Get("HealthBar");
    body->height = 1.2f;
}

知更鸟舞台领域* RobinDomainAt(const char* name, float x, bool legacy) {
    sky::SceneObject* o = sky::SceneObject::Create(name);
    o->transform()->SetPosition({x, kDomainStageGround, 0});
    // The scene is built in one batch: the settings go on before the domain's
    // creation step builds its parts.
    auto* domain = o->AddComponent<知更鸟舞台领域>();
    ApplyRobinDomainLook(*domain);
    // Set after the shared look, so the caller's choice stands whatever the look applies.
    domain->showLegacyDomainVisuals = legacy;
    return domain;
}

void BuildRobinDomainStage(sky::Scene& scene) {
    FightSceneDesc d;
    d.name = "RobinDomain";
    d.groundTop = kDomainStageGround;
    d.halfWidth = 16;
    d.cameraSize = 6;
    d.committedTeam = false;
    d.background = {0.12f, 0.1f, 0.22f, 1};
    BuildFightScene(scene, d);
    // The first two stand 1.5 and 2 units either side of the left domain at -4.5, the third 0.5
    // from the right one at 6.
    for (float x : {-6.0f, -2.5f, 5.5f}) RobinDomainDummy(x);
    auto* conductor = sky::SceneObject::Create("RobinDomainConductor")->AddComponent<RobinDomainConductor>();
    // The order of adding is the order of the domains in the report.
    conductor->domains.emplace_back(RobinDomainAt("知更鸟舞台领域", -4.5f, false));
    conductor->domains.emplace_back(RobinDomainAt("知更鸟舞台领域·旧式", 6, true));
}

}  // namespace

void RegisterRobinDomainStage() {
    RegisterFightSceneContent();
    RegisterRobinAuraFillProgram();
    sky::Scenes::Register(kRobinDomainStageSceneName, BuildRobinDomainStage);
}

}  // namespace content
