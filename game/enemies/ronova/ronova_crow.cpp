/*
 * Launches, steers and ends a single crow. Create sets its numbers, picks a first heading and
 * attaches the picture; from then on FrameStep turns the velocity through Steer, moves the object
 * and lets Hit test the stretch just covered. Velocity carries the heading from one step to the
 * next, and the picture is turned to match it. The crow depends on its boss throughout: the boss
 * decides whether it may live and whether it may move, and supplies the attack values. Expiry, a
 * hit and the loss of the boss all end in Dispose.
 */
#include "game/enemies/ronova/ronova_crow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/combat/attackdata.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_effect.h"
#include "game/team/gamemanager.h"
#include "game/team/team_combat_context.h"

namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
sky::Vec2 Flat(sky::Vec3 p) { return {p.x, p.y}; }
float Length(sky::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

void RonovaCrow::RemapRefs(sky::RefRemap& remap) { remap(owner, effect, target); }

RonovaCrow* RonovaCrow::Create(RonovaBoss* source, sky::Vec2 origin, sky::Transform* target, float speed,
                               float damagePercent, sky::Vec2 size, float turnRate, float life) {
    sky::SceneObject* o = sky::SceneObject::Create(kObjectName);
    o->transform()->SetPosition({origin.x, origin.y, 0});
    auto* crow = o->AddComponent<RonovaCrow>();
    crow->owner = source;
    crow->target = target;
    crow->size = size;
    // The floor keeps velocity from being zero; Steer reads the current heading from it alone.
    crow->speed = std::max(speed, 0.2f);
    crow->turnRate = turnRate;
    crow->damagePercent = damagePercent;
    crow->life = life;
    sky::Vec2 heading{1, 0};
    const sky::Vec2 toTarget = target ? Flat(target->position()) - origin : sky::Vec2{};
    // Within 0.1 of the target the direction is unreliable, and at zero distance it would divide
    // by zero, so the boss's facing is used instead, and right if that is not known to be left.
    if (target && Length(toTarget) > 0.1f)
        heading = toTarget * (1 / Length(toTarget));
    else if (source && source->Enemy() && source->Enemy()->direction < 0)
        heading = {-1, 0};
    crow->velocity = heading * crow->speed;
    RonovaEffect* fx = RonovaEffect::Create(RonovaEffect::Shape::Crow, origin, {1.4f, 1.4f}, o->transform(), nullptr);
    if (fx) {
        fx->Release();
        fx->SetDirection(crow->velocity);
    }
    crow->effect = fx;
    return crow;
}

void RonovaCrow::FrameStep() {
    RonovaBoss* boss = owner.Get();
    if (!boss || !boss->CanKeepDetachedHazards()) {
        Dispose();
        return;
    }
    // Returning before the age is advanced means that time spent frozen does not count against the
    // crow's life.
    if (!boss->HazardsCanRun()) return;
    const float dt = sky::Time::DeltaTime();
    age += dt;
    if (age > life) {
        Dispose();
        return;
    }
    Steer(dt);
    const sky::Vec2 from = Flat(transform()->position());
    const sky::Vec2 to = from + velocity * dt;
    transform()->SetPosition({to.x, to.y, 0});
    if (RonovaEffect* fx = effect.Get()) {
        fx->SetDirection(velocity);
        fx->Advance(dt, 1);
    }
    // Comes last because a hit disposes of the crow.
    Hit(from, to);
}

// Every crow chases the active hero whenever there is one.
void RonovaCrow::Steer(float deltaTime) {
    if (gamemanager* m = gamemanager::instance.Get())
        if (sky::SceneObject* hero = m->player.Get()) target = hero->transform();
    const sky::Transform* t = target.Get();
    if (!t) return;
    const sky::Vec2 d = Flat(t->position()) - Flat(transform()->position());
    if (Length(d) < 0.01f) return;
    const float heading = std::atan2(velocity.y, velocity.x) * kRadToDeg;
    const float bearing = std::atan2(d.y, d.x) * kRadToDeg;
    // Brings the turn into the range from -180 to 180 so that the crow takes the short way round.
    // From heading 170 to bearing -170 the raw difference is -340, which becomes 20.
    float delta = std::fmod(bearing - heading, 360.0f);
    if (delta <= -180) delta += 360;
    if (delta > 180) delta -= 360;
    const float most = turnRate * deltaTime;
    const float next = std::fabs(delta) < most ? bearing : heading + (delta > 0 ? most : -most);
    velocity = sky::Vec2{std::cos(next / kRadToDeg), std::sin(next / kRadToDeg)} * speed;
}

bool RonovaCrow::Hit(sky::Vec2 from, sky::Vec2 to) {
    RonovaBoss* boss = owner.Get();
    ::Enemy* body = boss ? boss->Enemy() : nullptr;
    if (!body) return false;
    std::array<sky::Collider2D*, 32> found{};
    // One box covers the start, the end and the way between, so a fast crow cannot jump over a
    // foe. A step of 0.5 by 0.2 with a size of 0.6 tests 1.1 by 0.8.
    const sky::Vec2 area{std::fabs(to.x - from.x) + size.x, std::fabs(to.y - from.y) + size.y};
    const int n = sky::Physics2D::OverlapBox((from + to) * 0.5f, area, 0, found, sky::QueryFilter::All());
    const std::string& foe = body->Mainbehavier::Enemy;
    for (int i = 0; i < n; ++i) {
        sky::Collider2D* c = found[static_cast<size_t>(i)];
        if (!c || c->isTrigger()) continue;
        Mainbehavier* creature = c->gameObject()->GetComponentInParent<Mainbehavier>();
        if (!creature || creature == body || creature->health <= 0) continue;
        // A creature may own several colliders; the set of ids lets it be considered only once.
        if (!hitTargets.insert(creature->GetInstanceID()).second) continue;
        if (creature->gameObject()->tag() != foe && c->gameObject()->tag() != foe) continue;
        Attackdata hit;
        // The sign is -1 when the creature stands to the left of the crow's new position,
        // otherwise 1.
        const float direction = creature->transform()->position().x < to.x ? -1.0f : 1.0f;
        hit.setdata(body->ATK() * damagePercent / 100, 4, 1, direction, boss->attachElement,
                    Mainbehavier::hitmode::q轻击, boss->attackElement);
        hit.Source = body;
        hit.ApplicationTag = kTag;
        TeamCombatContext::ReportAttackTarget(body, creature);
        creature->gethit(hit);
        Dispose();
        return true;
    }
    return false;
}

// The picture is a child of the crow, so it must be unparented, in place, before the object is
// destroyed; the boss then owns its fade. If the boss is gone or no longer keeps loose hazards,
// the picture is left to go with the crow.
void RonovaCrow::Dispose() {
    RonovaBoss* boss = owner.Get();
    RonovaEffect* fx = effect.Get();
    if (fx && boss && boss->CanKeepDetachedHazards()) {
        fx->transform()->SetParent(nullptr, true);
        fx->FadeOut(0.3f);
        boss->AdoptEffect(fx);
    }
    effect = nullptr;
    sky::Destroy(gameObject());
}
