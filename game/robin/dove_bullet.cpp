// The dove's launch, flight and hits; its staff trail, dropped notes and
// picture are in dove_bullet_trail.cpp.
#include "game/robin/dove_bullet.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/robin/effect_gate.h"
#include "game/robin/robin_projectile_parts.h"
#include "game/robin/robin_summon_effect.h"
#include "game/team/team_combat_context.h"

namespace {
// Carries the dove from launch to its end. The launch methods funnel into Init, which binds the
// components, fills the base's attack record and sets the heading. PhysicsStep then ages the dove,
// steers it, casts along the coming step, moves body and transform together and feeds the trail.
// The cast and TriggerEntered both strike through Hit, where RegisterEnemyHit keeps an enemy from
// being struck twice. The flags launched and consumed gate these callbacks, so Init must run first
// and a spent dove does nothing more.
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kTwoPi = 6.28318530718f;
constexpr sky::Color kConcertoTint{0.6f, 0.9f, 1, 1};

sky::Vec2 Planar(sky::Vec3 p) { return {p.x, p.y}; }
// Accepts degrees outside the -180 to 180 that AngleOf returns, so callers can add to an angle
// without wrapping it: 170 + 20 gives 190, the same heading as -170.
sky::Vec2 FromAngle(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
float AngleOf(sky::Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

// Matches in any letter case and anywhere in the name, so "EnemyAttackArea2" counts as a hit
// volume.
bool NamesAHitVolume(const std::string& name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("attackarea") != std::string::npos;
}
}  // namespace

void 飞鸽子弹::RemapRefs(sky::RefRemap& remap) {
    BulletCode::RemapRefs(remap);
    remap(body, hitbox, spriteRenderer, staffBackground);
    remap(staffLines);
}

// --- launch ---------------------------------------------------------------------

void 飞鸽子弹::LaunchVolley(Mainbehavier* owner, Mainbehavier* target, sky::Vec2 direction, float damage,
                        const std::string& enemyTag) {
    Init(owner, direction, damage, enemyTag, target);
}

// With no target given, the dove flies straight on its heading until UpdateHoming first searches,
// at age kHomingFrom.
void 飞鸽子弹::Launch(Mainbehavier* owner, sky::Vec2 direction, float damage, const std::string& enemyTag) {
    Init(owner, direction, damage, enemyTag, nullptr);
}

// Aims from the transform because body is not bound until Init. Without a target the dove goes
// right; a target on the very same spot gives a near-zero vector, which Init also turns into
// right.
void 飞鸽子弹::LaunchHoming(Mainbehavier* owner, Mainbehavier* target, float damage, const std::string& enemyTag) {
    sky::Vec2 towards{1, 0};
    if (target) towards = Planar(TeamCombatContext::AimPosition(target)) - Planar(transform()->position());
    Init(owner, towards, damage, enemyTag, target);
}

// The order matters: the components are bound before the trail copies the sprite's sorting and
// before OverlapsWall reads the hitbox. A near-zero direction becomes right, negative damage
// becomes 0 and an empty tag becomes "enemy".
void 飞鸽子弹::Init(Mainbehavier* owner, sky::Vec2 direction, float damage, const std::string& enemyTag,
                Mainbehavier* target) {
    body = gameObject()->GetComponent<sky::RigidBody2D>();
    hitbox = gameObject()->GetComponent<sky::CircleCollider2D>();
    spriteRenderer = gameObject()->GetComponentInChildren<sky::SpriteRenderer>(true);
    robin_projectile::MakeKinematicTrigger(body.Get(), hitbox.Get(), true);
    smallcircle = hitbox.Get();
    bulletCollider = hitbox.Get();
    source = owner;
    followTarget = target;
    sky::Vec2 dir = direction.SqrLength() < 1e-4f ? sky::Vec2{1, 0} : direction.Normalized();
    if (initialAngleSpread > 0)
        dir = FromAngle(AngleOf(dir) + sky::Random::Range(-initialAngleSpread, initialAngleSpread));
    waveForward = dir;
    SetTravel(dir);
    const std::string tag = enemyTag.empty() ? std::string("enemy") : enemyTag;
    setattribute(std::max(damage, 0.0f), tag, tag, owner ? owner->gameObject() : gameObject());
    data.Source = owner;
    e = Mainbehavier::Element::水;
    data.selfelement = e;
    data.selfstrength = strength;
    if (sky::SpriteRenderer* sprite = spriteRenderer.Get()) {
        sprite->color = doveTint;
        sprite->transform()->SetLocalScale({visualScale, visualScale, visualScale});
        if (!doveFrames.empty()) sprite->SetSprite(doveFrames.front());
    }
    BuildStaffTrail();
    lastNotePosition = transform()->position();
    launched = true;
    consumed = false;
    hitEnemies.clear();
    // A dove launched while touching a wall starts unarmed and flies through walls; PhysicsStep
    // arms it at the first step that finds it clear. Otherwise a launch beside a wall would burst
    // at once.
    wallCollisionArmed = !OverlapsWall();
}

// The record's direction, and the base's, follow the travel: left or right.
void 飞鸽子弹::SetTravel(sky::Vec2 unit) {
    travelDirection = unit;
    const float side = unit.x < 0 ? -1.0f : 1.0f;
    BulletCode::direction = {side, 0};
    data.selfdirection = side;
}

// --- flight ---------------------------------------------------------------------------

sky::Vec2 飞鸽子弹::Position() const {
    if (const sky::RigidBody2D* b = body.Get()) return b->position();
    return Planar(transform()->position());
}

// The absolute value keeps the radius positive on a mirrored object: radius 0.3 at x scale -2
// gives 0.6. Without a hitbox the result is 0, which StrikeAlong raises to 0.05 for its cast.
float 飞鸽子弹::BodyRadius() const {
    const float r = hitbox ? hitbox->radius() : 0.0f;
    return r * std::max(std::fabs(transform()->lossyScale().x), 0.01f);
}

// The offset from the launch point after `time` seconds, had the heading been waveForward
// throughout. With the defaults, 0.02 s gives 0.52 forward and about 0.10 sideways.
sky::Vec2 飞鸽子弹::WaveDisplacement(float time) const {
    const sky::Vec2 side{-waveForward.y, waveForward.x};
    return waveForward * (speed * time) + side * (waveAmplitude * std::sin(kTwoPi * waveFrequency * time));
}

void 飞鸽子弹::PhysicsStep() {
    if (!launched || consumed || RobinEffectGate::IsFrozen()) return;
    const Mainbehavier* owner = source.Get();
    // The owner must outlive the flight: a dove whose owner is gone, dead or was null at launch
    // ends at its first step that is not frozen.
    if (!owner || owner->health <= 0) {
        Despawn(gameObject());
        return;  // an ended dove neither steers nor strikes in this step
    }
    const float dt = sky::Time::FixedDeltaTime();
    age += dt;
    if (age >= lifetime) {
        Despawn(gameObject());
        return;
    }
    UpdateHoming(dt);
    if (!wallCollisionArmed && !OverlapsWall()) wallCollisionArmed = true;
    // Taking the difference of two displacements under the same waveForward means a turn by homing
    // bends only this step. Setting the position from WaveDisplacement(age) itself would swing the
    // whole path flown so far around the launch point.
    const sky::Vec2 step =
        useWaveTrajectory ? WaveDisplacement(age) - WaveDisplacement(age - dt) : travelDirection * (speed * dt);
    // Must come before StrikeAlong, which casts along travelDirection for the step's length. A
    // step of 0.001 or less keeps the old heading, as it has no reliable direction.
    if (step.SqrLength() > 1e-6f) SetTravel(step.Normalized());
    if (StrikeAlong(step)) return;
    const sky::Vec2 next = Position() + step;
    if (sky::RigidBody2D* b = body.Get()) b->SetPosition(next);
    const sky::Vec3 at = transform()->position();
    // Body and transform are both written because Position reads the body, while the trail and the
    // notes read the transform in this same step. The depth is kept.
    transform()->SetPosition({next.x, next.y, at.z});
    sampleTimer += dt;
    // The timer restarts from 0 and drops the remainder, so samples fall on whole physics steps:
    // with steps of 0.02 and an interval of 0.018, every step samples.
    if (sampleTimer >= trailSampleInterval) {
        sampleTimer = 0;
        SampleTrail();
        UpdateTrailFade();
        SpawnNotesAlongPath();
    }
}

// The cast along the step, nearest first: a wall ends the dove, enemies are
// struck until the dove is spent. True when the dove ended.
bool 飞鸽子弹::StrikeAlong(sky::Vec2 step) {
    const float radius = std::max(BodyRadius(), 0.05f);
    const int n = sky::Physics2D::CircleCastAll(Position(), radius, travelDirection, castHits, step.Length(),
                                                sky::QueryFilter::All());
    // Only the first n entries belong to this cast; the buffer is reused and may hold older hits
    // behind them. The sort makes a wall in front of an enemy shield it.
    std::stable_sort(castHits.begin(), castHits.begin() + n,
                     [](const sky::RaycastHit2D& a, const sky::RaycastHit2D& b) { return a.distance < b.distance; });
    for (int i = 0; i < n; ++i) {
        const sky::RaycastHit2D hit = castHits[static_cast<size_t>(i)];
        if (!hit.collider) continue;
        if (wallCollisionArmed && IsWall(*hit.collider)) {
            // Set before Despawn so that later callbacks on this dove return early if they arrive
            // before the object is gone.
            consumed = true;
            SpawnHitEffect(hit.point);
            Despawn(gameObject());
            return true;
        }
        Mainbehavier* target = ResolveBodyTarget(*hit.collider);
        if (!TeamCombatContext::IsEnemy(source.Get(), target) || !target->gameObject()->CompareTag(enemytag) ||
            target->isInvincible || hitEnemies.count(target))
            continue;
        Hit(target, hit.point);
        if (consumed) return true;
    }
    return false;
}

void 飞鸽子弹::UpdateHoming(float dt) {
    if (homingTurnSpeed <= 0 || age < kHomingFrom) return;
    // A target that is out of range, already struck or no longer an enemy is replaced, but the
    // search runs at most once per kSearchInterval. Until then the dove flies straight on.
    if (!CanTrack(followTarget.Get()) && age >= nextTargetSearch) {
        followTarget = FindNearestEnemy();
        nextTargetSearch = age + kSearchInterval;
    }
    Mainbehavier* target = followTarget.Get();
    if (!CanTrack(target)) return;
    const sky::Vec2 to = Planar(TeamCombatContext::AimPosition(target)) - Position();
    const float distance = to.Length();
    if (distance < 0.01f) return;
    const float current = AngleOf(useWaveTrajectory ? waveForward : travelDirection);
    // The turn limit grows near the target so the dove does not circle it. With 720 degrees a
    // second and a 0.02 s step it is 14.4 degrees from 3 units out, 28.8 at 1.5 and at most 57.6
    // from 0.75 inwards.
    const float reach = sky::Mathf::Clamp(3 / std::max(distance, 0.1f), 1.0f, 4.0f) * homingTurnSpeed * dt;
    waveForward = FromAngle(sky::Mathf::MoveTowardsAngle(current, AngleOf(to), reach));
    // On a wave only the axis turns here; PhysicsStep derives the travel direction from the step
    // itself.
    if (!useWaveTrajectory) SetTravel(waveForward);
}

// --- targets and walls -------------------------------------------------------------

bool 飞鸽子弹::CanTrack(Mainbehavier* target) const {
    if (!target || !TeamCombatContext::IsEnemy(source.Get(), target)) return false;
    if (!target->gameObject()->CompareTag(enemytag) || hitEnemies.count(target)) return false;
    return sky::Vec2::Distance(Planar(TeamCombatContext::AimPosition(target)), Position()) <= homingSearchRange;
}

// The circle only gathers candidates. They are ranked by distance to their aim position, which
// CanTrack also holds to the search range, and on a tie the first found stays.
Mainbehavier* 飞鸽子弹::FindNearestEnemy() {
    const sky::Vec2 here = Position();
    const int n = sky::Physics2D::OverlapCircle(here, homingSearchRange, overlaps, sky::QueryFilter::All());
    Mainbehavier* best = nullptr;
    float bestDistance = 0;
    for (int i = 0; i < n; ++i) {
        Mainbehavier* candidate = ResolveBodyTarget(*overlaps[static_cast<size_t>(i)]);
        if (!CanTrack(candidate)) continue;
        const float d = sky::Vec2::Distance(Planar(TeamCombatContext::AimPosition(candidate)), here);
        if (!best || d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

// A hero's hit volume stands for no body: the walk stops there.
Mainbehavier* 飞鸽子弹::ResolveBodyTarget(const sky::Collider2D& collider) {
    for (sky::Transform* t = collider.transform(); t; t = t->parent()) {
        sky::SceneObject* o = t->gameObject();
        if (o->GetComponent<attackarea>() || NamesAHitVolume(o->name())) return nullptr;
        if (auto* creature = o->GetComponent<Mainbehavier>()) return creature;
    }
    return nullptr;
}

bool 飞鸽子弹::IsWall(const sky::Collider2D& collider) const {
    if (collider.isTrigger()) return false;
    const int layer = collider.gameObject()->layer();
    // bulletGround holds one bit per layer, so layer 8 is tested with 256. The range check keeps
    // the shift defined.
    if (layer < 0 || layer >= 32 || !(bulletGround & (1u << layer))) return false;
    const sky::SceneObject* o = collider.gameObject();
    // A solid collider under a creature or a hit volume is no wall, even on a ground layer.
    return !o->GetComponentInParent<Mainbehavier>(true) && !o->GetComponentInParent<attackarea>(true);
}

bool 飞鸽子弹::OverlapsWall() {
    const int n = sky::Physics2D::OverlapCircle(Position(), BodyRadius(), overlaps,
                                                sky::QueryFilter::SolidOnly(bulletGround));
    for (int i = 0; i < n; ++i)
        if (overlaps[static_cast<size_t>(i)] && IsWall(*overlaps[static_cast<size_t>(i)])) return true;
    return false;
}

// --- hits ---------------------------------------------------------------------------

void 飞鸽子弹::TriggerEntered(sky::Collider2D& other) {
    if (!launched || consumed || RobinEffectGate::IsFrozen()) return;
    const sky::Vec2 nearest = sky::Physics2D::ClosestPoint(Position(), other);
    if (wallCollisionArmed && IsWall(other)) {
        consumed = true;
        SpawnHitEffect(nearest);
        Despawn(gameObject());
        return;
    }
    Mainbehavier* target = ResolveBodyTarget(other);
    if (!target || !target->gameObject()->CompareTag(enemytag) || target->health <= 0 || target->isInvincible) return;
    Hit(target, nearest);
}

// The owner sits in the base's hit-once set from the launch: never struck.
bool 飞鸽子弹::RegisterEnemyHit(Mainbehavier* target) {
    if (consumed || !target || hitEnemies.count(target) || Enemyname.count(target)) return false;
    hitEnemies.insert(target);
    if (static_cast<int>(hitEnemies.size()) >= std::max(maxEnemyHits, 1)) {
        consumed = true;
        if (sky::CircleCollider2D* c = hitbox.Get()) c->SetEnabled(false);
    }
    return true;
}

// The enemy is registered before attackTarget runs, so a second contact with it, from the cast or
// the trigger, is refused.
void 飞鸽子弹::Hit(Mainbehavier* target, sky::Vec2 point) {
    if (!RegisterEnemyHit(target)) return;
    const float z = transform()->position().z;
    if (concertoStrike)
        RobinSummonEffect::Play({point.x, point.y, z}, spriteRenderer.Get(), kConcertoBurstScale, false, nullptr,
                                kConcertoTint, false);
    SpawnHitEffect(point);
    // A spent dove goes even when the strike throws.
    struct Vanish {
        飞鸽子弹& dove;
        ~Vanish() {
            if (dove.consumed) Despawn(dove.gameObject());
        }
    } vanish{*this};
    attackTarget(target);
}

void 飞鸽子弹::SpawnHitEffect(sky::Vec2 point) {
    sky::SceneObject* copy =
        robin_projectile::SpawnEffect(hitEffect.Get(), {point.x, point.y, transform()->position().z});
    if (!copy) return;
    // Inactive children are included, so each particle system in the copy is told to play.
    for (sky::ParticleSystem* p : copy->GetComponentsInChildren<sky::ParticleSystem>(true)) p->Play(false);
    if (hitEffectLifetime > 0) sky::Destroy(copy, hitEffectLifetime);
}

void 飞鸽子弹::Despawn(sky::SceneObject* object) {
    if (object) sky::Destroy(object);
}
