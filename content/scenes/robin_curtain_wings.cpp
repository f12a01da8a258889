#include "content/scenes/robin_curtain_wings.h"

#include "content/effects/robin_ultimate_art.h"
#include "content/effects/robin_ultimate_programs.h"
#include "content/enemies/training_dummy.h"
#include "content/prefabs/enemy_builder.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/robin_curtain_wings_conductor.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/robin_curtain.h"

namespace content {
namespace {

constexpr float kCurtainStageGround = -2;

// Background walls on the default sorting layer: what the curtain covers.
void CurtainStageWalls() {
    for (float x : {-10.0f, -6.0f, -2.0f, 2.0f, 6.0f, 10.0f}) {
        sky::SceneObject* o = sky::SceneObject::Create("舞台背景墙");
        o->transform()->SetPosition({x, kCurtainStageGround + 3, 0});
        auto* r = o->AddComponent<sky::SpriteRenderer>();
        r->SetSprite(RobinStageWallSprite());
        r->SetSortingLayerName("Default");
    }
}

sky::SceneObject* CurtainStagePerformer() {
    sky::SceneObject* o = sky::SceneObject::Create("知更鸟·替身");
    o->transform()->SetPosition({-1.5f, kCurtainStageGround, 0});
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(RobinPerformerStandInSprite());
    r->SetSortingLayerName("Entity");
    r->sortingOrder = 5;
    auto* box = o->AddComponent<sky::BoxCollider2D>();
    box->SetSize({0.7f, 1.4f});
    box->SetOffset({0, 0.75f});
    box->SetIsTrigger(true);
    return o;
}

void BuildRobinCurtainWingsScene(sky::Scene& scene) {
    FightSceneDesc d;
    d.name = "RobinCurtainWings";
    d.groundTop = kCurtainStageGround;
    d.halfWidth = 14;
    d.cameraSize = 5;
    d.committedTeam = false;
    d.background = {0.1f, 0.09f, 0.16f, 1};
    BuildFightScene(scene, d);
    CurtainStageWalls();
    SpawnFightEnemy(kStillDummyTemplate, {2.5f, kCurtainStageGround + 1, 0}, "木偶·左");
    SpawnFightEnemy(kStillDummyTemplate, {5.5f, kCurtainStageGround + 1, 0}, "木偶·右");
    sky::SceneObject* performer = CurtainStagePerformer();
    auto* conductor = sky::SceneObject::Create("RobinCurtainWingsConductor")->AddComponent<RobinCurtainWingsConductor>();
    conductor->curtain = performer->AddComponent<RobinCurtain>();
}

}  // namespace

void RegisterRobinCurtainWingsScene() {
    RegisterFightSceneContent();
    RegisterTrainingDummyTemplates();
    RegisterRobinUltimatePrograms();
    sky::Scenes::Register(kRobinCurtainWingsSceneName, BuildRobinCurtainWingsScene);
}

}  // namespace content
