/*
 * Assembles the boss and its wind shot as scene objects and registers both builders as templates.
 * BuildDozezi puts the physics, the animator, the Enemy body and the Dozezi brain on the root,
 * then hangs the head, beam, sparks and hit volumes under it and stores pointers to them in the
 * body and the brain. The child names matter, since the animation clips find the head and its
 * pivot by path. The boss takes the shot by template name, so the shot has to be registered before
 * a boss is built.
 */
#include "content/enemies/dozezi_prefabs.h"

#include <memory>
#include <string>

#include "content/effects/laser_program.h"
#include "content/enemies/dozezi_art.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/combat/projectiles/projectile_lifetime.h"
#include "game/enemies/dozezi/dozezi.h"
#include "game/render/simple_flash.h"

namespace content {
namespace {

// Used only when no layer is called "Enemy" yet; the builder looks the layer up by name.
constexpr int kEnemyLayer = 9;
constexpr const char* kEntity = "Entity";
constexpr sky::Vec3 kFrontHead{0, 1.7f, 0};
constexpr float kBeamBoxWidth = 1.8f;
constexpr float kShotLife = 20;  // a shot whose burst never plays is removed after this

// Everything here shares one sorting layer, so the order decides what covers what: beam 1, body 2,
// head 3, shot 6, sparks 7, burst 8.
sky::SpriteRenderer* AddSprite(sky::SceneObject& o, const sky::SpritePtr& sprite, int order) {
    auto* sr = o.AddComponent<sky::SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSortingLayerName(kEntity);
    sr->sortingOrder = order;
    return sr;
}

// Sparks of wind light: a steady spray where the beam starts and where it lands.
sky::SceneObject* AddSparks(sky::SceneObject& root, const char* name, float rate) {
    sky::SceneObject* o = sky::SceneObject::Create(name, root.transform());
    auto* ps = o->AddComponent<sky::ParticleSystem>();
    ps->texture = DozeziArt().spark->texture();
    ps->SetSharedMaterial(sky::Material::Create(sky::shaders::kUnlitParticle, std::string(name) + ".Sparks"));
    ps->SetSortingLayerName(kEntity);
    ps->sortingOrder = 7;
    ps->main.loop = true;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = sky::MinMaxCurve::Between(0.2f, 0.45f);
    ps->main.startSpeed = sky::MinMaxCurve::Between(3.0f, 7.0f);
    ps->main.startSize = sky::MinMaxCurve::Between(0.15f, 0.35f);
    ps->main.startColor = sky::MinMaxGradient::Between({0.7f, 1, 0.95f, 1}, {1, 1, 1, 1});
    // World space leaves emitted sparks where they are when the dragon moves on.
    ps->main.simulationSpace = sky::SimulationSpace::World;
    // Well above what is needed: at the higher rate of 70 a second and a longest life of 0.45
    // seconds, about 32 sparks live at once.
    ps->main.maxParticles = 80;
    ps->emission.rateOverTime = sky::MinMaxCurve{rate};
    ps->shape.shapeType = sky::ShapeType::Circle;
    ps->shape.radius = 0.4f;
    // Starts inactive and without play on awake, so the spray has to be switched on and started by
    // whoever holds the object; BuildDozezi gives it to the brain.
    o->SetActive(false);
    return o;
}

// The body's own burst at the beam's end, tinted by its element when it strikes.
sky::ParticleSystem* AddBodyParticle(sky::SceneObject& root) {
    sky::SceneObject* o = sky::SceneObject::Create("Particle", root.transform());
    auto* ps = o->AddComponent<sky::ParticleSystem>();
    ps->texture = DozeziArt().spark->texture();
    ps->SetSharedMaterial(sky::Material::Create(sky::shaders::kUnlitParticle, "Dozezi.Burst"));
    ps->SetSortingLayerName(kEntity);
    ps->sortingOrder = 8;
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = 0.3f;
    ps->main.startLifetime = sky::MinMaxCurve::Between(0.3f, 0.6f);
    ps->main.startSpeed = sky::MinMaxCurve::Between(4.0f, 8.0f);
    ps->main.startSize = sky::MinMaxCurve::Between(0.3f, 0.5f);
    ps->main.simulationSpace = sky::SimulationSpace::World;
    // With a rate of zero the particles come from the burst below alone. The object stays active,
    // so playOnAwake = false is what keeps it from firing at spawn.
    ps->emission.rateOverTime = sky::MinMaxCurve{0.0f};
    ps->emission.bursts.push_back({0, 3, 1, 0.01f});
    ps->shape.shapeType = sky::ShapeType::Hemisphere;
    ps->shape.radius = 0.5f;
    return ps;
}

// A trigger circle at a fixed offset from the root; the caller collects the returned objects in
// the body's attack list.
sky::SceneObject* AddHitVolume(sky::SceneObject& root, const char* name, sky::Vec2 at, float radius) {
    sky::SceneObject* o = sky::SceneObject::Create(name, root.transform());
    o->transform()->SetLocalPosition({at.x, at.y, 0});
    auto* circle = o->AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(true);
    auto* volume = o->AddComponent<attackarea>();
    // Both the small and the big shape are this one circle, so the volume has a single size.
    volume->smallcircle = volume->bigcircle = circle;
    // The name gives each volume its own group, such as "Dozezi.Claws", apart from the beam's
    // "Dozezi.Beam".
    volume->applicationGroup = std::string("Dozezi.") + name;
    return o;
}

// The head with its pivot (turned by the side clips) and the beam under it:
// a world-space line and the box that strikes along the pivot's local -y.
sky::SceneObject* AddHeadAndBeam(sky::SceneObject& root, Dozezi& brain) {
    const DozeziLook& art = DozeziArt();
    // The clips address "Head" and "Head/Pivot", so renaming or re-parenting these objects cuts
    // them off from their curves.
    sky::SceneObject* head = sky::SceneObject::Create("Head", root.transform());
    head->transform()->SetLocalPosition(kFrontHead);
    AddSprite(*head, art.headFront, 3);
    sky::SceneObject* pivot = sky::SceneObject::Create("Pivot", head->transform());
    sky::SceneObject* beam = sky::SceneObject::Create("Laser", pivot->transform());
    // Hung under the pivot, the start of the beam turns with it: 0.8 below the head in front, 0.8
    // ahead of it once the pivot has turned by 90 degrees.
    beam->transform()->SetLocalPosition({0, -0.8f, 0});
    auto* line = beam->AddComponent<sky::LineRenderer>();
    line->useWorldSpace = true;
    // The program must be registered before the materials name it. RegisterDozeziPrefabs calls
    // this as well, so the call has to tolerate repeats.
    RegisterLaserProgram();
    auto core = sky::Material::Create(kLaserProgram, "DozeziBeam.Core");
    core->SetTexture("_MainTex", art.beam->texture());
    auto glow = sky::Material::Create(kLaserProgram, "DozeziBeam.Glow");
    glow->SetTexture("_MainTex", art.beam->texture());
    glow->SetColor("_Color", {0.5f, 1, 0.9f, 0.6f});
    // Two materials on one line: the plain core and a tinted, half-transparent glow with the same
    // texture.
    line->SetSharedMaterials({core, glow});
    line->SetSortingLayerName(kEntity);
    line->sortingOrder = 1;  // behind the body: the beam leaves from under the head
    // At rest the line has no width and is disabled, the box is a stub 0.1 long and the whole
    // object is inactive. A beam that shows and strikes needs all of these set.
    line->SetWidth(0, 0);
    line->SetEnabled(false);
    auto* box = beam->AddComponent<sky::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({kBeamBoxWidth, 0.1f});
    auto* volume = beam->AddComponent<attackarea>();
    volume->smallcircle = volume->bigcircle = box;
    volume->applicationGroup = "Dozezi.Beam";
    beam->SetActive(false);
    brain.head = head;
    brain.laser = beam;
    // The brain's field takes the box collider, not the component of type attackarea that sits on
    // the same object.
    brain.attackarea = box;
    return beam;
}

Enemy* AddBody(sky::SceneObject& root) {
    auto* body = root.AddComponent<Enemy>();
    body->enemyType = Enemy::EnemyType::Boss;
    body->team = Mainbehavier::Team::Enemy;
    body->MaxHealth = kDozeziHealth;
    body->baseATK = 80;
    body->ATKpercent = 100;
    body->strength = 10;
    body->strengthy = 6;
    body->selfhitmode = Mainbehavier::hitmode::z重击;
    body->currentElement = Mainbehavier::Element::风;
    body->toughnessmax = 0;  // never staggered: a flying boss has no ground to fall to
    body->height = 3;
    body->direction = 1;
    // The health bar is optional: without that template hb1 is left as it was.
    if (sky::Templates::Has("HealthBar")) body->hb1 = sky::Templates::Get("HealthBar");
    return body;
}

void BuildDozezi(sky::SceneObject& root) {
    root.SetName(kDozeziTemplate);
    root.SetTag("enemy");
    root.SetLayer(sky::Layers::NameToLayer("Enemy"));
    // The folded sprite is a starting value; the animator's clips key the sprite from then on.
    AddSprite(root, DozeziArt().frontFolded, 2);
    auto* rb = root.AddComponent<sky::RigidBody2D>();
    // It flies, so gravity is off; damping slows it when nothing drives it, and the frozen
    // rotation keeps hits from spinning it.
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    rb->SetLinearDamping(1);
    // The root's circle is not made a trigger, unlike the hit volumes, the beam's box and the
    // shot's circle.
    auto* circle = root.AddComponent<sky::CircleCollider2D>();
    circle->SetOffset({0.09f, -0.53f});
    circle->SetRadius(1.87f);
    root.AddComponent<sky::Animator>()->SetController(DozeziController());
    root.AddComponent<SimpleFlash>();
    Enemy* body = AddBody(root);
    auto* brain = root.AddComponent<Dozezi>();
    brain->speed = 14;
    brain->maximumHeightAboveSpawn = 6;
    brain->ground = sky::Layers::Mask({"Ground"});
    // Needs the shot template to be registered by now. One shot template serves both looks, with
    // the bolt and bullet sprites handed over beside it.
    brain->energyball = sky::Templates::Get(kDozeziShotTemplate);
    brain->sprite = DozeziArt().bolt;
    brain->sprite2 = DozeziArt().bullet;
    sky::SceneObject* main = sky::SceneObject::Create("MainBody", root.transform());
    main->transform()->SetLocalPosition({0, -0.5f, 0});
    body->MainBody = main;
    sky::SceneObject* beam = AddHeadAndBeam(root, *brain);
    brain->shooteffect = AddSparks(root, "ShootEffect", 40);
    brain->shooteffectend = AddSparks(root, "ShootEffectEnd", 70);
    body->particle = AddBodyParticle(root);
    // The indices are Claws 0, Maw 1, Horns 2 and the beam 3, so new volumes belong at the end.
    // Horns sits at x 2.6, near the side stance's head at 2.9.
    body->attackarea = {AddHitVolume(root, "Claws", {0, -2.6f}, 1.5f), AddHitVolume(root, "Maw", {0, -0.4f}, 2.0f),
                        AddHitVolume(root, "Horns", {2.6f, -0.2f}, 1.5f), beam};
}

// A wind shot: flies by its tag; on impact it bursts and removes itself.
void BuildShot(sky::SceneObject& root) {
    root.SetName(kDozeziShotTemplate);
    AddSprite(root, DozeziArt().bolt, 6);
    auto* circle = root.AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(0.35f);
    circle->SetIsTrigger(true);
    root.AddComponent<sky::RigidBody2D>()->SetGravityScale(0);
    // This clip has no curves; it gives the shot a looping state to stay in until it hits.
    auto fly = std::make_shared<sky::AnimationClip>("DozeziShot.Fly", 0.5f);
    fly->loop = true;
    auto burst = std::make_shared<sky::AnimationClip>("DozeziShot.Burst", 0.25f);
    sky::ClipCurve fade;
    fade.property = sky::CurveProperty::ColorA;
    fade.keys = {{0, 1}, {0.25f, 0}};
    burst->AddCurve(fade);
    sky::AnimationEvent end;
    // The event falls on the clip's last moment, when the fade has reached zero, so the shot is
    // removed once it can no longer be seen.
    end.time = 0.25f;
    end.functionName = "Destroy";
    burst->AddEvent(end);
    auto controller = std::make_shared<sky::AnimatorController>();
    controller->AddLayer("Base Layer");
    controller->AddParameter(射弹移动轨迹::kDestroyTrigger, sky::AnimatorParameterType::Trigger);
    controller->AddState(0, "Fly", fly, true);
    controller->AddState(0, "Burst", burst);
    sky::AnimatorTransition hit;
    hit.destination = "Burst";
    hit.conditions.push_back({射弹移动轨迹::kDestroyTrigger, sky::ConditionMode::If, 0});
    // An any-state transition, so the trigger leads to the burst whichever state is playing.
    controller->layers[0].anyStateTransitions.push_back(hit);
    controller->Finalize();
    root.AddComponent<sky::Animator>()->SetController(controller);
    auto* shot = root.AddComponent<射弹移动轨迹>();
    shot->hitnum = 1;
    shot->smallcircle = circle;
    root.AddComponent<ProjectileLifetime>()->seconds = kShotLife;
}

}  // namespace

void RegisterDozeziPrefabs() {
    // A negative index means the name is unknown. A layer already called "Enemy" keeps its number.
    if (sky::Layers::NameToLayer("Enemy") < 0) sky::Layers::SetName(kEnemyLayer, "Enemy");
    RegisterLaserProgram();
    // The shot goes first because the boss's builder asks for it.
    sky::Templates::Register(kDozeziShotTemplate, BuildShot);
    sky::Templates::Register(kDozeziTemplate, BuildDozezi);
}

}  // namespace content
