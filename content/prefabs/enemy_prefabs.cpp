#include <memory>

#include "content/prefabs/combat_prefabs.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/methods.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/render/simple_flash.h"

namespace content {
namespace {

constexpr int kEnemyLayer = 9;

// The placeholder brain: while the body is angry and a foe stands within reach,
// it plays "Attack" from the start; the clip's events warn, strike and end.
class TrainingEnemyBrain final : public sky::Behaviour {
public:
    SKY_COMPONENT(TrainingEnemyBrain)
    SKY_METHODS();
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kAttack = "Attack";

    float reach = 2.5f;
    float cooldown = 1.5f;
    float damagePercent = 100;

    void FrameStep() override {
        m_wait -= sky::Time::DeltaTime();
        auto* body = gameObject()->GetComponent<Enemy>();
        auto* anim = gameObject()->GetComponent<sky::Animator>();
        if (!body || !anim || body->health <= 0 || !body->Target || m_wait > 0 || body->attacking) return;
        sky::Vec3 d = body->Target->transform()->position() - transform()->position();
        if (d.x * d.x + d.y * d.y > reach * reach) return;
        body->direction = d.x < 0 ? -1.0f : 1.0f;
        anim->Play(kAttack, 0, 0);
        m_wait = cooldown;
    }
    // Clip event: the hit itself.
    void Strike() {
        if (auto* body = gameObject()->GetComponent<Enemy>())
            body->AttackInRadius(reach, body->ATK() * damagePercent / 100, 6, 3);
    }

private:
    float m_wait = 0;
};

SKY_DEFINE_METHODS(TrainingEnemyBrain, sky::Behaviour, SKY_METHOD(TrainingEnemyBrain, Strike));

sky::AnimatorControllerPtr TrainingController() {
    auto attack = std::make_shared<sky::AnimationClip>("TrainingEnemy.Attack", 0.8f);
    sky::AnimationEvent warn;
    warn.time = 0.05f;
    warn.functionName = "ParryWarning";
    warn.argKind = sky::EventArgKind::Float;
    warn.floatParameter = 0.4f;
    attack->AddEvent(warn);
    sky::AnimationEvent strike;
    strike.time = 0.45f;
    strike.functionName = "Strike";
    attack->AddEvent(strike);
    sky::AnimationEvent stop;
    stop.time = 0.75f;
    stop.functionName = "StopAttacking";
    attack->AddEvent(stop);

    auto c = std::make_shared<sky::AnimatorController>();
    c->AddLayer("Base Layer");
    c->AddParameter(Mainbehavier::kGetHitTrigger, sky::AnimatorParameterType::Trigger);
    c->AddState(0, TrainingEnemyBrain::kIdle, nullptr, true);
    auto& state = c->AddState(0, TrainingEnemyBrain::kAttack, attack, false);
    sky::AnimatorTransition back;
    back.destination = TrainingEnemyBrain::kIdle;
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    state.transitions.push_back(back);
    c->Finalize();
    return c;
}

}  // namespace

void RegisterEnemyPrefabs() {
    if (sky::Layers::NameToLayer("Enemy") < 0) sky::Layers::SetName(kEnemyLayer, "Enemy");
    sky::Templates::Register("TrainingEnemy", [](sky::SceneObject& root) {
        root.SetName("TrainingEnemy");
        root.SetTag("enemy");
        root.SetLayer(sky::Layers::NameToLayer("Enemy"));
        root.AddComponent<sky::SpriteRenderer>();
        root.AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        auto* rb = root.AddComponent<sky::RigidBody2D>();
        rb->SetFreezeRotation(true);
        root.AddComponent<sky::Animator>()->SetController(TrainingController());
        root.AddComponent<SimpleFlash>();
        auto* body = root.AddComponent<Enemy>();
        body->team = Mainbehavier::Team::Enemy;
        body->MaxHealth = 400;
        body->baseATK = 60;
        body->toughnessmax = 50;
        body->CType = Mainbehavier::CreatureType::NoUI;
        root.AddComponent<TrainingEnemyBrain>();
    });
}

}  // namespace content
