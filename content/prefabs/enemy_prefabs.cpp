#include <cmath>
#include <initializer_list>
#include <memory>

#include "content/prefabs/combat_prefabs.h"
#include "content/prefabs/enemy_sprites.h"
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
#include "game/combat/projectiles/attackarea.h"
#include "game/render/simple_flash.h"

namespace content {
namespace {

constexpr int kEnemyLayer = 9;

// The placeholder brain: while the body is angry and a foe stands within reach,
// it turns to the foe and plays "Attack" from the start; the clip's events warn,
// swing the club (the body's melee hit volume) and end the attack.
class TrainingEnemyBrain final : public sky::Behaviour {
public:
    SKY_COMPONENT(TrainingEnemyBrain)
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kAttack = "Attack";
    static constexpr const char* kHurt = "Hurt";

    float reach = 2.5f;
    float cooldown = 1.5f;

    void FrameStep() override {
        m_wait -= sky::Time::DeltaTime();
        auto* body = gameObject()->GetComponent<Enemy>();
        auto* anim = gameObject()->GetComponent<sky::Animator>();
        if (!body) return;
        Face(*body);
        if (!anim || body->health <= 0 || !body->Target || m_wait > 0 || body->attacking || !body->CanRunAI()) return;
        sky::Vec3 d = body->Target->transform()->position() - transform()->position();
        if (d.x * d.x + d.y * d.y > reach * reach) return;
        body->direction = d.x < 0 ? -1.0f : 1.0f;
        Face(*body);
        anim->Play(kAttack, 0, 0);
        m_wait = cooldown;
    }

private:
    // The art faces right: a left-facing body mirrors the sprite and carries
    // its club on the left.
    void Face(const Enemy& body) {
        if (body.direction == 0) return;
        const bool left = body.direction < 0;
        if (auto* sprite = gameObject()->GetComponent<sky::SpriteRenderer>()) sprite->flipX = left;
        for (const sky::Ref<sky::SceneObject>& entry : body.attackarea)
            if (sky::SceneObject* volume = entry.Get()) {
                sky::Vec3 p = volume->transform()->localPosition();
                p.x = left ? -std::fabs(p.x) : std::fabs(p.x);
                volume->transform()->SetLocalPosition(p);
            }
    }

    float m_wait = 0;
};

sky::AnimationEvent Event(float time, const char* function) {
    sky::AnimationEvent e;
    e.time = time;
    e.functionName = function;
    return e;
}

sky::ClipCurve Poses(std::initializer_list<sky::SpriteKey> keys) {
    sky::ClipCurve c;
    c.property = sky::CurveProperty::Sprite;
    c.sprites = keys;
    return c;
}

// Warn at once, swing at 0.45 s, done at 0.75 s; the club is up until the swing.
sky::AnimationClipPtr AttackClip(const EnemyLook& look) {
    auto attack = std::make_shared<sky::AnimationClip>("TrainingEnemy.Attack", 0.8f);
    attack->AddCurve(Poses({{0, look.windup}, {0.45f, look.strike}, {0.65f, look.idle[0]}}));
    sky::AnimationEvent warn = Event(0.05f, "ParryWarning");
    warn.argKind = sky::EventArgKind::Float;
    warn.floatParameter = 0.4f;
    attack->AddEvent(warn);
    attack->AddEvent(Event(0.45f, "StartAttacking"));
    attack->AddEvent(Event(0.75f, "StopAttacking"));
    return attack;
}

// A stagger cuts whatever was playing short, the attack included.
sky::AnimationClipPtr HurtClip(const EnemyLook& look) {
    auto hurt = std::make_shared<sky::AnimationClip>("TrainingEnemy.Hurt", 0.4f);
    hurt->AddCurve(Poses({{0, look.hurt}}));
    hurt->AddEvent(Event(0, "StopAttacking"));
    return hurt;
}

sky::AnimatorTransition BackToIdle() {
    sky::AnimatorTransition back;
    back.destination = TrainingEnemyBrain::kIdle;
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    return back;
}

sky::AnimatorControllerPtr TrainingController() {
    const EnemyLook& look = TrainingEnemyLook();
    auto idle = std::make_shared<sky::AnimationClip>("TrainingEnemy.Idle");
    idle->AddSpriteFrames("", look.idle, 2);
    idle->loop = true;

    auto c = std::make_shared<sky::AnimatorController>();
    c->AddLayer("Base Layer");
    c->AddParameter(Mainbehavier::kGetHitTrigger, sky::AnimatorParameterType::Trigger);
    c->AddState(0, TrainingEnemyBrain::kIdle, idle, true);
    c->AddState(0, TrainingEnemyBrain::kAttack, AttackClip(look), false).transitions.push_back(BackToIdle());
    c->AddState(0, TrainingEnemyBrain::kHurt, HurtClip(look), false).transitions.push_back(BackToIdle());
    sky::AnimatorTransition hurt;
    hurt.destination = TrainingEnemyBrain::kHurt;
    hurt.conditions.push_back({Mainbehavier::kGetHitTrigger, sky::ConditionMode::If, 0});
    c->layers[0].anyStateTransitions.push_back(hurt);
    c->Finalize();
    return c;
}

// The club: a trigger circle in front of the body that the attack arms.
sky::SceneObject* AddClub(sky::SceneObject& root) {
    sky::SceneObject* club = sky::SceneObject::Create("Club", root.transform());
    club->transform()->SetLocalPosition({1.2f, 0, 0});
    auto* circle = club->AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(1.3f);
    circle->SetIsTrigger(true);
    auto* volume = club->AddComponent<attackarea>();
    volume->smallcircle = volume->bigcircle = circle;
    volume->applicationGroup = "TrainingEnemy.Club";
    return club;
}

}  // namespace

void RegisterEnemyPrefabs() {
    if (sky::Layers::NameToLayer("Enemy") < 0) sky::Layers::SetName(kEnemyLayer, "Enemy");
    sky::Templates::Register("TrainingEnemy", [](sky::SceneObject& root) {
        root.SetName("TrainingEnemy");
        root.SetTag("enemy");
        root.SetLayer(sky::Layers::NameToLayer("Enemy"));
        auto* sprite = root.AddComponent<sky::SpriteRenderer>();
        sprite->SetSprite(TrainingEnemyLook().idle[0]);
        sprite->SetSortingLayerName("Entity");
        root.AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        auto* rb = root.AddComponent<sky::RigidBody2D>();
        rb->SetFreezeRotation(true);
        root.AddComponent<sky::Animator>()->SetController(TrainingController());
        root.AddComponent<SimpleFlash>();
        auto* body = root.AddComponent<Enemy>();
        body->team = Mainbehavier::Team::Enemy;
        body->MaxHealth = 400;
        body->baseATK = 60;
        body->strength = 6;
        body->strengthy = 3;
        body->toughnessmax = 50;
        body->direction = 1;
        body->CType = Mainbehavier::CreatureType::NoUI;
        body->attackarea = {AddClub(root)};
        root.AddComponent<TrainingEnemyBrain>();
    });
}

}  // namespace content
