/*
 * Turns an enemy description into a working enemy, and makes placed enemies ready for a fight.
 * RegisterEnemyTemplate stores the description and BuildEnemyBody later adds the sprite, physics,
 * animator, body, hit volumes and a brain to the object. The default brain picks the moment and
 * plays "Attack", and that clip's events then warn, strike and stop. SpawnFightEnemy copies a
 * template and dresses it, which adds a stride that walks it to its target. Brain and stride work
 * together through the body's direction, anger, Target and attacking fields.
 */
#include "content/prefabs/enemy_builder.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "content/prefabs/enemy_sprites.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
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

// Used only when no layer is named "Enemy" yet; an existing one keeps its number.
constexpr int kEnemyLayer = 9;
constexpr const char* kIdle = "Idle";
constexpr const char* kAttack = "Attack";
constexpr const char* kHurt = "Hurt";

// The default brain: while the body is angry and a foe stands within reach,
// it turns to the foe and plays "Attack" from the start; the clip's events
// warn, swing (the body's melee hit volumes) and end the attack.
class TrainingEnemyBrain final : public sky::Behaviour {
public:
    SKY_COMPONENT(TrainingEnemyBrain)
    float reach = 2.5f;
    // Counted from the start of an attack, not its end: with the default 0.8 second clip, about
    // 0.7 seconds remain after the swing is over.
    float cooldown = 1.5f;

    void FrameStep() override {
        // Runs before the checks, so the wait also passes while the enemy cannot act. It may fall
        // below zero, which simply means ready.
        m_wait -= sky::Time::DeltaTime();
        auto* body = gameObject()->GetComponent<Enemy>();
        auto* anim = gameObject()->GetComponent<sky::Animator>();
        if (!body) return;
        // Done each frame, even without an attack, because the stride changes the direction and
        // flips the sprite but leaves the hit volumes to this call.
        FaceEnemy(*body);
        if (!anim || body->health <= 0 || m_wait > 0 || body->attacking || !body->CanRunAI()) return;
        sky::SceneObject* target = TargetWithin(*body, reach);
        if (!target) return;
        body->direction = target->transform()->position().x < transform()->position().x ? -1.0f : 1.0f;
        // The direction may just have changed, so the volumes move to the new side before the clip
        // can strike.
        FaceEnemy(*body);
        anim->Play(kAttack, 0, 0);
        m_wait = cooldown;
    }

private:
    float m_wait = 0;
};

// The club is up until the strike, out for a moment, then back at rest.
sky::AnimationClipPtr AttackClip(const std::string& name, const EnemyLook& look, const EnemyAttackTiming& t) {
    auto attack = std::make_shared<sky::AnimationClip>(name + ".Attack", t.length);
    // With the default strike at 0.45 the rest pose comes at 0.65. A strike at 0.45 in a clip of
    // 0.6 seconds is capped at 0.6, so the key never lies past the end.
    const float rest = std::min(t.strikeAt + 0.2f, t.length);
    // Reads the first idle frame, so a look used with this clip needs at least one.
    attack->AddCurve(Poses({{0, look.windup}, {t.strikeAt, look.strike}, {rest, look.idle[0]}}));
    sky::AnimationEvent warn = Event(t.warnAt, "ParryWarning");
    warn.argKind = sky::EventArgKind::Float;
    // The event hands the length of the warning to its handler as the float argument.
    warn.floatParameter = t.warnSeconds;
    attack->AddEvent(warn);
    attack->AddEvent(Event(t.strikeAt, "StartAttacking"));
    attack->AddEvent(Event(t.stopAt, "StopAttacking"));
    return attack;
}

// A stagger cuts whatever was playing short, the attack included.
sky::AnimationClipPtr HurtClip(const std::string& name, const EnemyLook& look) {
    auto hurt = std::make_shared<sky::AnimationClip>(name + ".Hurt", 0.4f);
    hurt->AddCurve(Poses({{0, look.hurt}}));
    // Leaving "Attack" early skips that clip's own stop event, so a swing already begun would have
    // no matching stop without this one.
    hurt->AddEvent(Event(0, "StopAttacking"));
    return hurt;
}

sky::AnimatorControllerPtr EnemyController(const EnemyBodyDesc& desc, const EnemyLook& look) {
    auto idle = std::make_shared<sky::AnimationClip>(desc.name + ".Idle");
    idle->AddSpriteFrames("", look.idle, 2);
    idle->loop = true;

    auto c = std::make_shared<sky::AnimatorController>();
    c->name = desc.name;
    c->AddLayer("Base Layer");
    // The same name is used by the condition below; the two must agree for a stagger to reach
    // "Hurt".
    c->AddParameter(Mainbehavier::kGetHitTrigger, sky::AnimatorParameterType::Trigger);
    c->AddState(0, kIdle, idle, true);
    c->AddState(0, kAttack, AttackClip(desc.name, look, desc.attack), false).transitions.push_back(BackToIdle());
    c->AddState(0, kHurt, HurtClip(desc.name, look), false).transitions.push_back(BackToIdle());
    sky::AnimatorTransition hurt;
    hurt.destination = kHurt;
    hurt.conditions.push_back({Mainbehavier::kGetHitTrigger, sky::ConditionMode::If, 0});
    // Starting from any state lets a hit break into the attack as well as idle. It has no exit
    // time, so it does not wait for the running clip to end.
    c->layers[0].anyStateTransitions.push_back(hurt);
    c->Finalize();
    return c;
}

// A trigger circle in front of the body that the attack arms.
sky::SceneObject* AddHitVolume(sky::SceneObject& root, const std::string& group, const EnemyHitVolume& v, int n) {
    // The first volume is "Club" and the following ones are "Club2", "Club3" and so on.
    sky::SceneObject* volume = sky::SceneObject::Create(n == 1 ? "Club" : "Club" + std::to_string(n), root.transform());
    volume->transform()->SetLocalPosition({v.offset.x, v.offset.y, 0});
    auto* circle = volume->AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(v.radius);
    circle->SetIsTrigger(true);
    auto* area = volume->AddComponent<attackarea>();
    // One circle fills both roles, so there is no separate outer range here.
    area->smallcircle = area->bigcircle = circle;
    area->applicationGroup = group;
    return volume;
}

}  // namespace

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

sky::AnimatorTransition BackToIdle() {
    sky::AnimatorTransition back;
    back.destination = kIdle;
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    return back;
}

void BuildEnemyBody(sky::SceneObject& root, const EnemyBodyDesc& desc) {
    // The name has to exist before the lookup below puts the root on that layer.
    if (sky::Layers::NameToLayer("Enemy") < 0) sky::Layers::SetName(kEnemyLayer, "Enemy");
    const EnemyLook& look = desc.look ? *desc.look : TrainingEnemyLook();
    root.SetName(desc.name);
    root.SetTag("enemy");
    root.SetLayer(sky::Layers::NameToLayer("Enemy"));
    auto* sprite = root.AddComponent<sky::SpriteRenderer>();
    sprite->SetSprite(look.idle.empty() ? look.windup : look.idle[0]);
    sprite->SetSortingLayerName("Entity");
    root.AddComponent<sky::BoxCollider2D>()->SetSize(desc.bodySize);
    root.AddComponent<sky::RigidBody2D>()->SetFreezeRotation(true);
    root.AddComponent<sky::Animator>()->SetController(desc.controller ? desc.controller()
                                                                      : EnemyController(desc, look));
    root.AddComponent<SimpleFlash>();
    // addBody must return a body, since the result is used unchecked. The assignments that follow
    // replace any values it gave to the same fields.
    Enemy* body = desc.addBody ? desc.addBody(root) : root.AddComponent<Enemy>();
    body->team = Mainbehavier::Team::Enemy;
    body->enemyType = desc.boss ? Enemy::EnemyType::Boss : Enemy::EnemyType::Normal;
    body->MaxHealth = desc.maxHealth;
    body->baseATK = desc.baseATK;
    body->strength = desc.strength;
    body->strengthy = desc.strengthy;
    body->toughnessmax = desc.toughnessmax;
    body->direction = 1;
    body->CType = desc.showUi ? Mainbehavier::CreatureType::Normal : Mainbehavier::CreatureType::NoUI;
    int n = 0;
    // All volumes of an enemy share one application group, such as "Slime.Club", while the counter
    // gives each its own object name.
    for (const EnemyHitVolume& v : desc.hitVolumes) body->attackarea.push_back(AddHitVolume(root, desc.name + ".Club", v, ++n));
    // With a brain of its own, the template's reach and cooldown are not read here, and turning
    // the hit volumes with FaceEnemy is up to that brain.
    if (desc.addBrain) {
        desc.addBrain(root);
        return;
    }
    auto* brain = root.AddComponent<TrainingEnemyBrain>();
    brain->reach = desc.reach;
    brain->cooldown = desc.cooldown;
}

void RegisterEnemyTemplate(EnemyBodyDesc desc) {
    // Copied first because the description is moved into the lambda in the same call that needs
    // the name.
    std::string name = desc.name;
    // The lambda owns the description for later builds, but look is a plain pointer, so the look
    // it points to must live as long as the template.
    sky::Templates::Register(name, [d = std::move(desc)](sky::SceneObject& root) { BuildEnemyBody(root, d); });
}

void FaceEnemy(Enemy& body) {
    // A direction of 0 keeps the last facing.
    if (body.direction == 0) return;
    const bool left = body.direction < 0;
    if (auto* sprite = body.gameObject()->GetComponent<sky::SpriteRenderer>()) sprite->flipX = left;
    for (const sky::Ref<sky::SceneObject>& entry : body.attackarea)
        if (sky::SceneObject* volume = entry.Get()) {
            sky::Vec3 p = volume->transform()->localPosition();
            // The sign is set from the absolute value, so repeated calls change nothing: an offset
            // of 1.2 becomes -1.2 facing left and stays there. Plain negation would swap sides on
            // every call.
            p.x = left ? -std::fabs(p.x) : std::fabs(p.x);
            volume->transform()->SetLocalPosition(p);
        }
}

sky::SceneObject* TargetWithin(const Enemy& body, float reach) {
    sky::SceneObject* target = body.Target.Get();
    if (!target) return nullptr;
    sky::Vec3 d = target->transform()->position() - body.transform()->position();
    // Compares squares to avoid a root, ignoring depth; the edge counts as within. For a reach of
    // 2.5 the limit is 6.25, so a target 2 across and 1 up (5) is in reach and one 2 across and 2
    // up (8) is not.
    return d.x * d.x + d.y * d.y <= reach * reach ? target : nullptr;
}

void DressFightEnemy(Enemy& body, float barHeight) {
    body.anger = 30;  // awake from the start; the stride keeps it so
    body.CType = Mainbehavier::CreatureType::Normal;
    body.hb1 = sky::Templates::Get("HealthBar");
    body.height = barHeight;
    // The check keeps a second call from adding another stride.
    if (!body.gameObject()->GetComponent<ArenaEnemyStride>()) body.gameObject()->AddComponent<ArenaEnemyStride>();
}

Enemy* SpawnFightEnemy(const std::string& templateName, sky::Vec3 at, const std::string& name) {
    sky::SceneObject* source = sky::Templates::Get(templateName);
    if (!source) {
        // The key contains the template name, so each missing template is reported once for
        // itself.
        sky::Log::ErrorOnce("fight-enemy-" + templateName, "No enemy template named " + templateName + "; it is not placed");
        return nullptr;
    }
    sky::SceneObject* o = sky::Instantiate(*source, at);
    auto* enemy = o ? o->GetComponent<Enemy>() : nullptr;
    if (!enemy) return nullptr;
    if (!name.empty()) o->SetName(name);
    DressFightEnemy(*enemy);
    return enemy;
}

void ArenaEnemyStride::PhysicsStep() {
    auto* body = gameObject()->GetComponent<Enemy>();
    // Raises anger to the minimum but never lowers it: 30 stays 30, while 12 becomes 20. A dead
    // body is left alone.
    if (body && body->health > 0) body->anger = std::max(body->anger, minimumAnger);
    sky::RigidBody2D* rb = body ? body->rb.Get() : nullptr;
    sky::SceneObject* target = body ? body->Target.Get() : nullptr;
    if (!rb || !target || !body->CanRunAI() || body->attacking || body->anger <= 0) return;
    float dx = target->transform()->position().x - transform()->position().x;
    // Distance is horizontal only. The default stop at 1.8 lies inside the brain's default reach
    // of 2.5, so an enemy on level ground walks close enough to attack; a stop distance beyond the
    // reach would leave it standing idle. While Force exceeds 0.1 in either direction the stride
    // does not override the velocity.
    if (std::fabs(dx) <= stopDistance || std::fabs(body->Force) > 0.1f) return;
    body->direction = dx < 0 ? -1.0f : 1.0f;
    // Keeps the vertical speed, so walking does not interrupt a fall.
    rb->SetVelocity({body->direction * speed, rb->velocity().y});
    if (auto* sr = gameObject()->GetComponent<sky::SpriteRenderer>()) sr->flipX = body->direction < 0;
}

}  // namespace content
