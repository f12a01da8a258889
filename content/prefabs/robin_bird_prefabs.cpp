/*
 * Registers the three summoned birds and the puff they share as an attack effect. One builder
 * serves all the birds; index, role and projectile are what set them apart. The projectiles and
 * the puff are registered ahead of the birds, whose builders look them up by name.
 */
#include "content/prefabs/robin_bird_prefabs.h"

#include "content/effects/robin_bird_art.h"
#include "content/prefabs/robin_projectile_prefabs.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/robin_summoned_bird.h"

namespace content {
namespace {

// The puff draws one step above this, so it shows in front of the bird.
constexpr int kBirdOrder = 7;

void RegisterPuff() {
    sky::Templates::Register(kRobinBirdPuffTemplate, [](sky::SceneObject& root) {
        root.SetName(kRobinBirdPuffTemplate);
        auto* ps = root.AddComponent<sky::ParticleSystem>();
        ps->SetSortingLayerName("Entity");
        ps->sortingOrder = kBirdOrder + 1;
        ps->main.duration = 0.3f;
        ps->main.loop = false;
        // The puff waits until it is played, and since it does not loop, each play gives one puff.
        ps->main.playOnAwake = false;
        ps->main.startLifetime = sky::MinMaxCurve::Between(0.2f, 0.4f);
        ps->main.startSpeed = sky::MinMaxCurve::Between(1.0f, 2.5f);
        ps->main.startSize = sky::MinMaxCurve{0.08f};
        ps->main.startColor = sky::MinMaxGradient::Between({0.46f, 0.93f, 0.95f, 1}, {0.86f, 0.68f, 0.96f, 1});
        ps->main.simulationSpace = sky::SimulationSpace::World;
        ps->main.maxParticles = 16;
        // With no steady rate, the burst below is the only source of particles.
        ps->emission.rateOverTime = sky::MinMaxCurve{0.0f};
        ps->emission.bursts = {sky::ParticleSystem::Burst{0, 10, 1, 0.01f}};
        ps->shape.shapeType = sky::ShapeType::Circle;
        ps->shape.radius = 0.15f;
    });
}

// The index selects both the template's name and the sprite, so the name list and the art must
// keep the same order. The strings are captured as pointers and have to outlive the registration,
// which constants and literals do.
void RegisterBird(int index, RobinSummonedBird::BirdRole role, const char* projectile) {
    const char* name = kRobinBirdTemplates[index];
    sky::Templates::Register(name, [name, index, role, projectile](sky::SceneObject& root) {
        root.SetName(name);
        root.AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        auto* box = root.AddComponent<sky::BoxCollider2D>();
        box->SetSize({0.7f, 0.55f});
        // As a trigger, the box detects contact without blocking anyone.
        box->SetIsTrigger(true);
        // The sprite lives on a child, so it can be moved or scaled without touching the body and
        // its collider.
        sky::SceneObject* look = sky::SceneObject::Create("Bird Sprite", root.transform());
        auto* sprite = look->AddComponent<sky::SpriteRenderer>();
        sprite->SetSprite(RobinBirdSprite(index));
        sprite->SetSortingLayerName("Entity");
        sprite->sortingOrder = kBirdOrder;
        auto* bird = root.AddComponent<RobinSummonedBird>();
        bird->role = role;
        bird->MaxHealth = 300;
        // The healer passes null and keeps the script's default here.
        if (projectile) bird->projectileTemplate = sky::Templates::Get(projectile);
        bird->attackEffect = sky::Templates::Get(kRobinBirdPuffTemplate);
    });
}

}  // namespace

// The flag is static and never reset, so the templates are registered once per process.
void RegisterRobinBirdContent() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterRobinProjectileContent();
    RegisterPuff();
    RegisterBird(0, RobinSummonedBird::BirdRole::SingleNote, kRobinNoteTemplate);
    RegisterBird(1, RobinSummonedBird::BirdRole::Healer, nullptr);
    RegisterBird(2, RobinSummonedBird::BirdRole::GroupWave, kRobinDrumNoteTemplate);
}

}  // namespace content
