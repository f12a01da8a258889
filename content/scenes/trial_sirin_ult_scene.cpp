#include "content/scenes/trial_sirin_ult_scene.h"

#include <utility>

#include "content/enemies/small_enemy_art.h"
#include "content/heroes/sirin_art.h"
#include "content/heroes/sirin_content.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/sirin_ult_trial_driver.h"
#include "content/scenes/sirin_ult_trial_walker.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/heroes/sirin/sirin_ult_presentation.h"

namespace content {
namespace {

constexpr float kUltTrialGround = -2;
constexpr const char* kUltTrialSortingLayer = "Entity";

sky::SpriteRenderer* UltTrialLook(sky::SceneObject& o, sky::SpritePtr sprite, int order) {
    auto* r = o.AddComponent<sky::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingLayerName(kUltTrialSortingLayer);
    r->sortingOrder = order;
    return r;
}

// Her figure is drawn in the world, so the capture has something to leave out.
SirinUltPresentation* UltTrialStandIn(float x) {
    // The root stands at floor height and the pieces hang from it as children: the figure 1 above,
    // the fragments 1.6 above and 1.1 to each side.
    sky::SceneObject* hero = sky::SceneObject::Create("西琳");
    hero->transform()->SetPosition({x, kUltTrialGround, 0});
    sky::SceneObject* figure = sky::SceneObject::Create("西琳贴图", hero->transform());
    figure->transform()->SetLocalPosition({0, 1, 0});
    UltTrialLook(*figure, DrawSirinSheet({HeroPose::Stand}).front(), 5);
    for (const auto& [name, side] : {std::pair{"Left", -1.1f}, std::pair{"Right", 1.1f}}) {
        sky::SceneObject* piece = sky::SceneObject::Create(name, hero->transform());
        piece->transform()->SetLocalPosition({side, 1.6f, 0});
        UltTrialLook(*piece, SirinEffects().fragment, 4);
    }
    return AddSirinUltPresentation(*hero);
}

sky::SceneObject* UltTrialWalker(const char* name, float x, float turnSeconds) {
    const SmallEnemyPoses& art = GruntArt();
    sky::SceneObject* o = sky::SceneObject::Create(name);
    o->SetTag("enemy");
    // Half of the collider's 1.6 height is 0.8, so over a floor at -2 the centre goes to -1.2 and
    // the box starts resting on the floor instead of inside it.
    o->transform()->SetPosition({x, kUltTrialGround + 0.8f, 0});
    UltTrialLook(*o, art.walk.front(), 3);
    o->AddComponent<sky::BoxCollider2D>()->SetSize({0.8f, 1.6f});
    auto* body = o->AddComponent<sky::RigidBody2D>();
    // Keeps the walker upright when physics pushes it.
    body->SetFreezeRotation(true);
    auto* walker = o->AddComponent<SirinUltTrialWalker>();
    walker->frames = art.walk;
    walker->turnSeconds = turnSeconds;
    return o;
}

void BuildTrialSirinUlt(sky::Scene& scene) {
    FightSceneDesc d;
    d.name = "SirinUltTrial";
    d.groundTop = kUltTrialGround;
    d.halfWidth = 12;
    d.committedTeam = false;  // no roster: the stand-in carries the presentation
    d.music = false;
    // The bounds run from (-12, -5) to (12, 7), matching the half width of 12 to each side.
    d.boundsMin = {-12, kUltTrialGround - 3};
    d.boundsMax = {12, kUltTrialGround + 9};
    BuildFightScene(scene, d);
    auto* driver = sky::SceneObject::Create("SirinUltTrialDriver")->AddComponent<SirinUltTrialDriver>();
    driver->presentation = UltTrialStandIn(-3);
    driver->enemies = {UltTrialWalker("剑士甲", 1.5f, 1.2f), UltTrialWalker("剑士乙", 4.5f, 0.9f)};
}

}  // namespace

void RegisterTrialSirinUltScene() {
    RegisterFightSceneContent();
    RegisterSirinContent();
    sky::Scenes::Register(kTrialSirinUltSceneName, BuildTrialSirinUlt);
}

}  // namespace content
