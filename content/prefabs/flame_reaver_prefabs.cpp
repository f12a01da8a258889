/*
 * Registers the templates for the boss, its clones and the flame burst, and sets up the clones'
 * layer. Boss and clone share AddBodyParts and AddBrain, and their builders then set what differs:
 * health, attack, toughness, tint and whether the brain has a clone template. Builders look up
 * other templates and layers by name, so those names must be registered before a build needs them.
 * IgnoreFlameReaverCloneCollisions is a separate step that depends on the layer names being set.
 */
#include "content/prefabs/flame_reaver_prefabs.h"

#include <vector>

#include "content/audio/placeholder_sounds.h"
#include "content/prefabs/flame_reaver_art.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/enemies/flame_reaver/flame_reaver.h"
#include "game/render/fx.h"
#include "game/render/simple_flash.h"

namespace content {
namespace {

constexpr int kEnemyLayer = 9, kCloneLayer = 20;
// Half the height is 1.25, the same as kReaverFeetBelowPivot, so the painted boots stand on the
// bottom edge of the box.
constexpr sky::Vec2 kBodySize{1.2f, 2.5f};

// 0 slash, 1 dash, 2 scream, 3 a clone appearing.
std::vector<sky::AudioClipPtr> Sounds() {
    // The position in this list is the number the clips' Sound events pass, so a new sound belongs
    // at the end.
    return {PlaceholderTone("reaver_slash", sky::Waveform::Noise, 1400, 260, 0.16f, 14, 0.45f),
            PlaceholderTone("reaver_dash", sky::Waveform::Noise, 300, 900, 0.22f, 8, 0.35f),
            PlaceholderTone("reaver_scream", sky::Waveform::Saw, 260, 120, 0.9f, 2.5f, 0.4f),
            PlaceholderTone("reaver_clone", sky::Waveform::Triangle, 880, 1760, 0.18f, 10, 0.3f)};
}

const sky::AnimatorControllerPtr& SharedController() {
    static const sky::AnimatorControllerPtr controller = FlameReaverController();
    return controller;
}

// The blade's reach: a trigger circle ahead of the body that the swings arm.
sky::SceneObject* AddSword(sky::SceneObject& root) {
    sky::SceneObject* sword = sky::SceneObject::Create("Sword", root.transform());
    // With the radius of 1.7 the circle spans from -0.2 to 3.2 along x, so it also reaches a
    // target standing right against the body.
    sword->transform()->SetLocalPosition({1.5f, 0.1f, 0});
    auto* circle = sword->AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(1.7f);
    circle->SetIsTrigger(true);
    auto* volume = sword->AddComponent<attackarea>();
    volume->smallcircle = volume->bigcircle = circle;
    volume->applicationGroup = "FlameReaver.Blade";
    return sword;
}

// What the boss and a clone share: the blade tip first (the effect anchor),
// the sword, the art, the box and body, the animator and the flash.
Enemy* AddBodyParts(sky::SceneObject& root, int layer) {
    root.SetTag("enemy");
    root.SetLayer(layer);
    sky::SceneObject::Create("刀尖", root.transform())->transform()->SetLocalPosition({1.8f, 0.3f, 0});
    sky::SceneObject* sword = AddSword(root);
    auto* sprite = root.AddComponent<sky::SpriteRenderer>();
    sprite->SetSprite(FlameReaverArt().idle[0]);
    sprite->SetSortingLayerName("Entity");
    sprite->sortingOrder = 2;
    root.AddComponent<sky::BoxCollider2D>()->SetSize(kBodySize);
    auto* rb = root.AddComponent<sky::RigidBody2D>();
    // Without this, a push or a landing on an edge could tip the upright box over.
    rb->SetFreezeRotation(true);
    root.AddComponent<sky::Animator>()->SetController(SharedController());
    root.AddComponent<SimpleFlash>();
    auto* body = root.AddComponent<Enemy>();
    body->team = Mainbehavier::Team::Enemy;
    body->direction = 1;
    body->speed = 3.5f;
    body->strength = 8;
    body->strengthy = 3;
    body->selfhitmode = Mainbehavier::hitmode::z重击;
    body->currentElement = Mainbehavier::Element::火;
    body->height = 1.7f;
    body->hb1 = sky::Templates::Get("HealthBar");
    body->attackarea = {sword};
    return body;
}

// Clone is left unset here and filled in by BuildBoss alone, so a clone's brain gets no template
// from its builder.
盗火行者* AddBrain(sky::SceneObject& root) {
    auto* brain = root.AddComponent<盗火行者>();
    brain->isflip = true;  // the art faces right
    brain->Effect = sky::Templates::Get(kFlameReaverBurstTemplate);
    brain->SoundEffects = Sounds();
    return brain;
}

void BuildBoss(sky::SceneObject& root) {
    root.SetName("盗火行者");
    Enemy* body = AddBodyParts(root, kEnemyLayer);
    body->enemyType = Enemy::EnemyType::Boss;
    body->MaxHealth = kFlameReaverHealth;
    body->baseATK = 70;
    body->toughnessmax = 160;
    body->staggerDuration = 3;
    // The body comes before the brain: its first frame scales the health the
    // brain's first clones take their share of.
    AddBrain(root)->Clone = sky::Templates::Get(kFlameReaverCloneTemplate);
}

void BuildClone(sky::SceneObject& root) {
    root.SetName(盗火行者::kCloneName);
    const int layer = sky::Layers::NameToLayer(kFlameReaverCloneLayer);
    // A negative index means the clone layer was never named; the clone then shares the enemies'
    // layer.
    Enemy* body = AddBodyParts(root, layer >= 0 ? layer : kEnemyLayer);
    body->enemyType = Enemy::EnemyType::Normal;
    body->baseATK = 45;
    body->toughnessmax = 30;
    body->staggerDuration = 1.5f;
    // Replaces the 1.7 set by AddBodyParts, so this line must come after that call.
    body->height = 1.5f;
    if (auto* sprite = root.GetComponent<sky::SpriteRenderer>()) sprite->color = {0.8f, 0.9f, 1.0f, 0.55f};
    AddBrain(root);
}

// A flame ball that opens and fades, then ends itself.
void BuildBurst(sky::SceneObject& root) {
    const FlameReaverLook& art = FlameReaverArt();
    auto* sprite = root.AddComponent<sky::SpriteRenderer>();
    sprite->SetSprite(art.burst[0]);
    sprite->SetSortingLayerName("Entity");
    sprite->sortingOrder = 6;
    auto clip = std::make_shared<sky::AnimationClip>("FlameReaverBurst", 0.45f);
    clip->AddSpriteFrames("", art.burst, 7);
    // Unlike the body's controller, this one is made anew for each burst built; the sprites inside
    // are still the shared ones.
    auto controller = std::make_shared<sky::AnimatorController>();
    controller->AddLayer("Base Layer");
    controller->AddState(0, "Burst", clip);
    controller->Finalize();
    root.AddComponent<sky::Animator>()->SetController(controller);
    root.AddComponent<FX>()->_type = FX::Type::Burst;
}

}  // namespace

void RegisterFlameReaverPrefabs() {
    // A negative result means no layer carries the name yet, so a name set earlier is not
    // overwritten.
    if (sky::Layers::NameToLayer("Enemy") < 0) sky::Layers::SetName(kEnemyLayer, "Enemy");
    // A layer another part of the game has named already is left alone; the
    // clones then stay on the enemies' layer.
    if (sky::Layers::NameToLayer(kFlameReaverCloneLayer) < 0 && sky::Layers::Name(kCloneLayer).empty())
        sky::Layers::SetName(kCloneLayer, kFlameReaverCloneLayer);
    // Templates are registered after the ones their builders look up: the clone needs the burst,
    // and the boss needs both.
    sky::Templates::Register(kFlameReaverBurstTemplate, [](sky::SceneObject& root) {
        root.SetName(kFlameReaverBurstTemplate);
        BuildBurst(root);
    });
    sky::Templates::Register(kFlameReaverCloneTemplate, BuildClone);
    sky::Templates::Register(kFlameReaverTemplate, BuildBoss);
}

// Call this once the layers are named: a name that is not found is skipped silently and its pair
// keeps colliding.
void IgnoreFlameReaverCloneCollisions() {
    const int clones = sky::Layers::NameToLayer(kFlameReaverCloneLayer);
    // Without a layer of their own the clones sit among the enemies, and ignoring pairs there
    // would change the boss too.
    if (clones < 0) return;
    // The clone layer is in its own list so that clones pass through each other; layers not listed
    // keep their collisions with clones.
    for (const char* other : {"Enemy", "Player", kFlameReaverCloneLayer})
        if (int layer = sky::Layers::NameToLayer(other); layer >= 0) sky::Physics2D::IgnoreLayerCollision(clones, layer);
}

}  // namespace content
