/*
 * Assembles the composite boss and the small health bar of its legs as builder functions
 * registered under template names. The boss's builder puts physics, animator, body and brain on
 * the root, then hangs the puppet's parts from one another, and last gives the brain its hit
 * circles, laser, sparks and leg hurtboxes. The animator finds the parts by path, so object names
 * and nesting here must match the composite constants. Whatever hangs from a part, such as a hit
 * circle, follows its animation without further code.
 */
#include "content/enemies/composite_prefabs.h"

#include <memory>
#include <string>

#include "content/audio/placeholder_sounds.h"
#include "content/effects/laser_program.h"
#include "content/enemies/composite_art.h"
#include "content/ui/combat_ui_content.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/enemy.h"
#include "game/enemies/composite/composite_monster_animation.h"
#include "game/enemies/composite/composite_monster_boss.h"
#include "game/enemies/composite/composite_monster_leg.h"

namespace content {
namespace {

constexpr int kEnemyLayer = 9;
constexpr int kHitboxLayer = 21;
constexpr const char* kHitboxLayerName = "CompositeHitbox";
constexpr const char* kEntity = "Entity";

// The hit circles only measure where a move lands: a layer that touches nothing.
int HitboxLayer() {
    // Slot 21 is named only if the name is unknown and the slot is free. If another name holds the
    // slot, the lookup below fails and the fallback layer is used.
    if (sky::Layers::NameToLayer(kHitboxLayerName) < 0 && sky::Layers::Name(kHitboxLayer).empty())
        sky::Layers::SetName(kHitboxLayer, kHitboxLayerName);
    const int layer = sky::Layers::NameToLayer(kHitboxLayerName);
    if (layer < 0) return 2;  // the layer queries pass over
    // Covers all 32 layers, its own included, so the circles don't collide with each other either.
    // Doing it again for a second boss changes nothing.
    for (int other = 0; other < 32; ++other) sky::Physics2D::IgnoreLayerCollision(layer, other);
    return layer;
}

// Without a sprite the object gets no renderer and the order is ignored. The name is one step of
// an animation path, so renaming a part cuts it off from its curves.
sky::SceneObject* Part(const char* name, sky::Transform* parent, sky::Vec2 at, const sky::SpritePtr& sprite,
                       int order) {
    sky::SceneObject* o = sky::SceneObject::Create(name, parent);
    o->transform()->SetLocalPosition({at.x, at.y, 0});
    if (sprite) {
        auto* sr = o->AddComponent<sky::SpriteRenderer>();
        sr->SetSprite(sprite);
        sr->SetSortingLayerName(kEntity);
        sr->sortingOrder = order;
    }
    return o;
}

// The circle hangs from the given part and moves with it. The returned Hitbox only points to the
// collider, which belongs to the scene object.
CompositeMonsterBoss::Hitbox HitCircle(const char* name, sky::Transform* parent, sky::Vec2 at, float radius,
                                       float multiplier, int layer) {
    sky::SceneObject* o = sky::SceneObject::Create(name, parent);
    o->SetLayer(layer);
    o->transform()->SetLocalPosition({at.x, at.y, 0});
    auto* circle = o->AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(true);
    CompositeMonsterBoss::Hitbox h;
    h.collider = circle;
    h.attackMultiplier = multiplier;
    return h;
}

struct Leg {
    sky::SceneObject* root = nullptr;
    sky::SceneObject* foot = nullptr;
    sky::SceneObject* knee = nullptr;
};

// Hip, thigh, shin, foot; the shin's top is the knee.
Leg BuildLeg(const char* name, sky::Transform* pelvis, float side, const CompositeLook& art) {
    Leg leg;
    leg.root = Part(name, pelvis, {0.9f * side, -0.2f}, art.thigh, 4);
    leg.knee = Part("Shin", leg.root->transform(), {0, -1.15f}, art.shin, 3);
    leg.foot = Part("Foot", leg.knee->transform(), {0, -1.15f}, art.foot, 4);
    // Relies on the foot having a sprite, since Part adds no renderer without one.
    if (side > 0) leg.foot->GetComponent<sky::SpriteRenderer>()->flipX = true;
    return leg;
}

// A hurtbox over thigh and shin that rides the boss's body, with its own bar.
CompositeMonsterLeg* AddHurtbox(const char* name, sky::Transform* leg, CompositeMonsterBoss& brain) {
    sky::SceneObject* o = sky::SceneObject::Create(name, leg);
    o->SetTag("enemy");
    o->SetLayer(kEnemyLayer);
    o->transform()->SetLocalPosition({0, -1.5f, 0});
    auto* box = o->AddComponent<sky::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({1.1f, 2.6f});
    box->SetOffset({0, 0.1f});
    auto* part = o->AddComponent<CompositeMonsterLeg>();
    part->owner = &brain;
    part->team = Mainbehavier::Team::Enemy;
    part->Mainbehavier::Enemy = "Player";
    part->MaxHealth = part->health = kCompositeLegHealth;
    // Looks the bar up by name while the boss is being built, so the bar's template has to be
    // registered by then.
    part->hb1 = sky::Templates::Get(kCompositeLegBarTemplate);
    return part;
}

sky::SpriteRenderer* AddSparks(sky::Transform* knee) {
    // The null sprite keeps Part from adding a renderer, so one is added below and starts without
    // a picture; the brain receives the frames separately.
    sky::SceneObject* o = Part("KneeSparks", knee, {0, 0}, nullptr, 9);
    o->transform()->SetLocalScale({1.8f, 1.8f, 1});  // a knee's worth of sparks
    auto* sr = o->AddComponent<sky::SpriteRenderer>();
    sr->SetSortingLayerName(kEntity);
    sr->sortingOrder = 9;
    return sr;
}

// The tail's four segments curl up behind the pelvis to the sting, which
// carries the laser.
sky::SceneObject* BuildTail(sky::Transform* pelvis, const CompositeLook& art) {
    sky::SceneObject* segment = Part("Tail", pelvis, {-1.0f, 0.2f}, art.tailSegment, 2);
    // Each segment is the child of the one before, 0.75 along its length, so a bend at one joint
    // carries the rest of the tail with it.
    for (const char* name : {"Tail2", "Tail3", "Tail4"})
        segment = Part(name, segment->transform(), {0.75f, 0}, art.tailSegment, 2);
    return Part("尾尖", segment->transform(), {0.75f, 0}, art.tailTip, 2);
}

sky::LineRenderer* AddLaser(sky::SceneObject& tip, const CompositeLook& art) {
    auto* line = tip.AddComponent<sky::LineRenderer>();
    // The beam's two points are given in world space, so the swaying tail doesn't turn the line
    // with it.
    line->useWorldSpace = true;
    RegisterLaserProgram();
    auto beam = sky::Material::Create(kLaserProgram, "CompositeLaser");
    beam->SetTexture("_MainTex", art.laserBeam->texture());
    beam->SetColor("_Color", {1.0f, 0.35f, 0.3f, 1});
    // Added light: the beam brightens what it crosses.
    beam->SetFloat("_SrcBlend", static_cast<float>(sky::BlendFactor::SrcAlpha));
    // With these factors the result is source * alpha + background: 0.5 at alpha 0.5 over 0.4
    // gives 0.65, never less than the background.
    beam->SetFloat("_DstBlend", static_cast<float>(sky::BlendFactor::One));
    line->SetSharedMaterial(beam);
    line->SetSortingLayerName(kEntity);
    // In front of the puppet, whose highest order is the sparks' 9, and behind the impact glow at
    // 12.
    line->sortingOrder = 11;
    line->SetWidth(0.6f, 0.6f);
    line->SetPositionCount(2);
    line->SetEnabled(false);
    return line;
}

Enemy* AddBody(sky::SceneObject& root) {
    auto* body = root.AddComponent<Enemy>();
    body->enemyType = Enemy::EnemyType::Boss;
    body->team = Mainbehavier::Team::Enemy;
    body->MaxHealth = kCompositeHealth;
    body->baseATK = 70;
    body->strength = 0;
    body->strengthy = 0;
    body->selfhitmode = Mainbehavier::hitmode::z重击;
    body->toughnessmax = 200;
    body->restriction = 8;  // a heavy puppet: blows barely push it
    body->height = 5.5f;
    body->direction = 1;
    // Each entry has its own name and its own Audio::Type; keep both distinct when adding a sound.
    body->sounds = {
        {"Composite.Stomp", PlaceholderTone("Composite.Stomp", sky::Waveform::Square, 90, 40, 0.35f, 6, 0.6f), 0.8f, 1,
         nullptr, Audio::Type::attack},
        {"Composite.Drill", PlaceholderTone("Composite.Drill", sky::Waveform::Saw, 180, 140, 0.45f, 2, 0.35f), 0.6f, 1,
         nullptr, Audio::Type::ability},
        {"Composite.Laser", PlaceholderTone("Composite.Laser", sky::Waveform::Saw, 880, 420, 1.2f, 1, 0.3f), 0.5f, 1,
         nullptr, Audio::Type::heavyattack},
        {"Composite.Dirt", PlaceholderTone("Composite.Dirt", sky::Waveform::Noise, 200, 80, 0.4f, 5, 0.5f), 0.7f, 1,
         nullptr, Audio::Type::sword},
    };
    root.AddComponent<sky::AudioSource>();
    return body;
}

struct Puppet {
    sky::SceneObject* pelvis;
    Leg left, right;
    sky::SceneObject* tailTip;
    sky::SceneObject* drill;
    sky::SceneObject* claw;
};

// The draw orders run from back to front: tail 2, shins 3, thighs and feet 4, pelvis 5, torso 6,
// arms 7, head 8.
Puppet BuildPuppet(sky::SceneObject& root, const CompositeLook& art) {
    Puppet p{};
    p.pelvis = Part("Pelvis", root.transform(), {0, 0}, art.pelvis, 5);
    sky::Transform* pelvis = p.pelvis->transform();
    p.left = BuildLeg("LeftLeg", pelvis, -1, art);
    p.right = BuildLeg("RightLeg", pelvis, 1, art);
    p.tailTip = BuildTail(pelvis, art);
    sky::SceneObject* torso = Part("Torso", pelvis, {0, 0.35f}, art.torso, 6);
    Part("图层2 (1)", torso->transform(), {0.85f, 1.9f}, art.head, 8);
    sky::SceneObject* rightArm = Part("RightArm", torso->transform(), {1.25f, 1.35f}, art.drillArm, 7);
    p.drill = Part("Drill", rightArm->transform(), {0, -1.6f}, art.drill, 7);
    sky::SceneObject* leftArm = Part("LeftArm", torso->transform(), {-1.25f, 1.35f}, art.clawArm, 7);
    p.claw = Part("Claw", leftArm->transform(), {0, -1.35f}, art.claw, 7);
    return p;
}

void WireBrain(CompositeMonsterBoss& brain, sky::SceneObject& root, const Puppet& p, const CompositeLook& art) {
    const int layer = HitboxLayer();
    brain.leftStompHitbox = HitCircle("LeftStompHitbox", p.left.foot->transform(), {-0.6f, -0.1f}, 2.3f, 1.2f, layer);
    brain.rightStompHitbox = HitCircle("RightStompHitbox", p.right.foot->transform(), {0.6f, -0.1f}, 2.3f, 1.2f, layer);
    // The drill strikes through the ContinuousAttack call and has the lowest multiplier of the
    // six. The offset runs down the hanging piece; the tail's runs along x, because its pieces
    // extend to the right.
    brain.drillHitbox = HitCircle("DrillHitbox", p.drill->transform(), {0, -1.7f}, 1.5f, 0.35f, layer);
    brain.scrapeHitbox = HitCircle("ScrapeHitbox", p.claw->transform(), {0, -0.8f}, 2.3f, 1.0f, layer);
    brain.tailDigHitbox = HitCircle("TailDigHitbox", p.tailTip->transform(), {1.0f, 0}, 1.7f, 0.8f, layer);
    // Hangs from the root, so the pelvis's dip in the landing clip doesn't move it.
    brain.landingHitbox = HitCircle("LandingHitbox", root.transform(), {0, 0.6f}, 2.8f, 1.5f, layer);
    brain.tailLaser = AddLaser(*p.tailTip, art);
    // Also a child of the root, so it doesn't swing with the tail; it stays inactive until the
    // beam needs it.
    sky::SceneObject* impact = Part("LaserImpact", root.transform(), {0, 0}, art.laserGlow, 12);
    impact->SetActive(false);
    brain.tailLaserImpact = impact;
    brain.collapseSparks = {AddSparks(p.left.knee->transform()), AddSparks(p.right.knee->transform())};
    brain.collapseSparkFrames = art.sparks;
    brain.leftLeg = AddHurtbox("LeftHurtbox", p.left.root->transform(), brain);
    brain.rightLeg = AddHurtbox("RightHurtbox", p.right.root->transform(), brain);
    brain.groundLayers = sky::Layers::Mask({"Ground"});
    brain.dropEntrance = true;
    brain.dirtClumpSprites = art.clumps;
    brain.dirtDebrisSprite = art.chip;
}

void BuildBoss(sky::SceneObject& root) {
    const CompositeLook& art = CompositeArt();
    root.SetName(kCompositeTemplate);
    root.SetTag("enemy");
    root.SetLayer(kEnemyLayer);
    auto* rb = root.AddComponent<sky::RigidBody2D>();
    // Keeps the hull upright, so blows and slopes can't tip the boss over.
    rb->SetFreezeRotation(true);
    // The hull, from the pelvis down to the feet: what stands on the ground.
    auto* hull = root.AddComponent<sky::BoxCollider2D>();
    hull->SetSize({2.0f, 3.4f});
    // The centre lies at -1.3 and half the height is 1.7, so the hull reaches from 0.4 down to -3,
    // which matches kCompositeFeetBelow. Change them together.
    hull->SetOffset({0, 0.4f - 1.7f});
    root.AddComponent<sky::Animator>()->SetController(CompositeController());
    AddBody(root);
    auto* brain = root.AddComponent<CompositeMonsterBoss>();
    root.AddComponent<CompositeMonsterAnimation>();
    // The puppet is built as an argument, so its parts exist before WireBrain hangs circles, laser
    // and hurtboxes on them.
    WireBrain(*brain, root, BuildPuppet(root, art), art);
}

// A short orange bar over each leg.
void BuildLegBar(sky::SceneObject& root) {
    root.SetName(kCompositeLegBarTemplate);
    auto* canvas = root.AddComponent<sky::Canvas>();
    canvas->SetRenderMode(sky::RenderMode::WorldSpace);
    canvas->sortingLayerName = "UI";
    root.GetComponent<sky::RectTransform>()->SetSizeDelta({70, 16});
    // Scales the canvas down to world size: 70 by 16 becomes about 0.98 by 0.22 units.
    root.transform()->SetLocalScale({0.014f, 0.014f, 1});
    BuildBarParts(root, {0.98f, 0.62f, 0.2f, 1});
}

}  // namespace

void RegisterCompositePrefabs() {
    // Layer 9 gets the name only if no layer is called Enemy yet, so an existing setup isn't
    // renamed.
    if (sky::Layers::NameToLayer("Enemy") < 0) sky::Layers::SetName(kEnemyLayer, "Enemy");
    RegisterLaserProgram();
    RegisterCombatUiContent();
    sky::Templates::Register(kCompositeLegBarTemplate, BuildLegBar);
    sky::Templates::Register(kCompositeTemplate, BuildBoss);
}

}  // namespace content
