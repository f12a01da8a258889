/*
 * Builds a fight floor and stands six wall sprites, two still enemies and one performer on it. The
 * curtain, wings and concerto all sit on that performer, and a separate conductor object gets
 * references to them and drives them over time. The shared fight scene is built first and the rest
 * is added on top. Registration only ties the scene name to the builder, so no object exists until
 * the scene is loaded.
 */
#include "content/scenes/robin_curtain_wings.h"

#include "content/effects/robin_ultimate_art.h"
#include "content/effects/robin_ultimate_programs.h"
#include "content/enemies/training_dummy.h"
#include "content/prefabs/enemy_builder.h"
#include "content/heroes/traveler_content.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/robin_curtain_wings_conductor.h"
#include "content/scenes/robin_origin_stand_in.h"
#include <utility>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/robin_curtain.h"
#include "game/robin/robin_pixel_concerto.h"
#include "game/robin/robin_skill_wings.h"

namespace content {
namespace {

// Walls, enemies, performer and hero start are all placed relative to this height, so changing it
// shifts the whole set together.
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

// Hangs a sprite under the parent at a local offset, so it moves with it. Both callers pass order
// 4, one below the performer's 5, which draws the stairs and wings behind her.
sky::SpriteRenderer* CurtainStageChild(sky::SceneObject& parent, const char* name, sky::SpritePtr sprite, sky::Vec3 at,
                                       int order) {
    sky::SceneObject* o = sky::SceneObject::Create(name, parent.transform());
    o->transform()->SetLocalPosition(at);
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingLayerName("Entity");
    r->sortingOrder = order;
    return r;
}

// The singer: her figure and box, her little flight of steps (which the
// concerto hides while it plays) and the wings her skill intro opens.
sky::SceneObject* CurtainStagePerformer() {
    sky::SceneObject* o = sky::SceneObject::Create("知更鸟·替身");
    o->transform()->SetPosition({-1.5f, kCurtainStageGround, 0});
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(RobinPerformerStandInSprite());
    r->SetSortingLayerName("Entity");
    r->sortingOrder = 5;
    // The box's lower edge lies 0.75 - 1.4 / 2 = 0.05 above her origin, just clear of the floor.
    // As a trigger it overlaps other bodies without pushing them.
    auto* box = o->AddComponent<sky::BoxCollider2D>();
    box->SetSize({0.7f, 1.4f});
    box->SetOffset({0, 0.75f});
    box->SetIsTrigger(true);
    CurtainStageChild(*o, RobinPixelConcerto::kStairsChild, RobinStairSprite(), {-1.4f, 0, 0}, 4);
    o->AddComponent<RobinOriginStandIn>()->groundTop = kCurtainStageGround;
    return o;
}

void BuildRobinCurtainWingsScene(sky::Scene& scene) {
    FightSceneDesc d;
    d.name = "RobinCurtainWings";
    d.groundTop = kCurtainStageGround;
    d.halfWidth = 14;
    d.cameraSize = 5;
    d.heroes = {kTravelerTemplate};  // the team the concerto's halos stand under
    d.committedTeam = false;
    d.heroStart = {-5, kCurtainStageGround + 1.5f, 0};
    d.background = {0.1f, 0.09f, 0.16f, 1};
    BuildFightScene(scene, d);
    CurtainStageWalls();
    SpawnFightEnemy(kStillDummyTemplate, {2.5f, kCurtainStageGround + 1, 0}, "木偶·左");
    SpawnFightEnemy(kStillDummyTemplate, {5.5f, kCurtainStageGround + 1, 0}, "木偶·右");
    sky::SceneObject* performer = CurtainStagePerformer();
    // The conductor tests each reference before using it, so a part left unset here simply sits
    // out the show.
    auto* conductor = sky::SceneObject::Create("RobinCurtainWingsConductor")->AddComponent<RobinCurtainWingsConductor>();
    conductor->curtain = performer->AddComponent<RobinCurtain>();
    auto* wings = performer->AddComponent<RobinSkillWings>();
    wings->wingsSprite = RobinSkillWingsSprite();
    wings->featherSprite = RobinSkillFeatherSprite();
    wings->offset = {0, 1, 0};
    conductor->wings = wings;
    conductor->wingSprite = CurtainStageChild(*performer, "展翅", RobinSkillWingsSprite(), {0, 1.2f, 0}, 4);
    // Starts hidden; the conductor decides again every frame whether it shows.
    conductor->wingSprite->SetEnabled(false);
    conductor->concerto = performer->AddComponent<RobinPixelConcerto>();
    conductor->performer = performer->GetComponent<RobinOriginStandIn>();
}

}  // namespace

// The templates and programs go in ahead of the scene name, because the builder asks for the hero
// and dummy templates by name when it runs.
void RegisterRobinCurtainWingsScene() {
    RegisterFightSceneContent();
    RegisterTrainingDummyTemplates();
    RegisterRobinUltimatePrograms();
    sky::Scenes::Register(kRobinCurtainWingsSceneName, BuildRobinCurtainWingsScene);
}

}  // namespace content
