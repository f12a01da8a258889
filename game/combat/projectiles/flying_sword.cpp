/*
 * Moves a sword by hand each frame instead of by body velocity. The shooter's calls set flags and
 * timers; FrameStep then runs the launch wait, the hover and the follow in that order, and the
 * first that still holds the sword ends the frame. Only a released sword reaches Fly, which sweeps
 * the collider along the step, strikes what it crosses and stops at ground. Sweeps and trigger
 * contacts both end in TryHitEnemy, whose id set lets a sword hit a creature once.
 */
#include "game/combat/projectiles/flying_sword.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/projectiles/projectile_effects.h"
#include "game/combat/projectiles/projectile_visuals.h"

namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
sky::Vec2 Flat(const sky::Vec3& v) { return {v.x, v.y}; }
}  // namespace

void 飞剑射弹::RemapRefs(sky::RefRemap& remap) {
    BulletCode::RemapRefs(remap);
    remap(followTarget, rb);
}

void 飞剑射弹::FirstFrameStep() {
    EnsureCollider();
    EnsureRigidbody();
}

void 飞剑射弹::EnsureCollider() {
    if (!bulletCollider) bulletCollider = gameObject()->GetComponent<sky::Collider2D>();
}

// Gravity, detection and interpolation are also set on a body the object already had, but only an
// added one is made kinematic.
void 飞剑射弹::EnsureRigidbody() {
    if (rb) return;
    rb = gameObject()->GetComponent<sky::RigidBody2D>();
    if (!rb) {
        rb = gameObject()->AddComponent<sky::RigidBody2D>();
        rb->SetBodyType(sky::BodyType::Kinematic);
    }
    rb->SetGravityScale(0);
    rb->SetCollisionDetection(sky::CollisionDetection::Continuous);
    rb->SetInterpolation(sky::Interpolation::Interpolate);
}

// --- set-up by the shooter --------------------------------------------------------------

void 飞剑射弹::SetDirection(sky::Vec2 dir) {
    direction = dir;
    FaceDirection();
}

// A zero direction has no angle, so the last rotation is kept. Body and transform are both turned
// to stay in step; {0, -1} gives -90°.
void 飞剑射弹::FaceDirection() {
    if (direction.x == 0 && direction.y == 0) return;
    float a = std::atan2(direction.y, direction.x) * kRadToDeg;
    if (rb) rb->SetRotation(a);
    transform()->SetEulerAngles({0, 0, a});
}

void 飞剑射弹::SetGroundImpactDelay(float delay) { groundImpactDelay = std::max(0.0f, delay); }

// Looks the collider up first because the shooter may call before FirstFrameStep has run. Without
// a collider the remembered flag keeps its value.
void 飞剑射弹::DisableColliderRemembering(bool& remembered) {
    EnsureCollider();
    if (!bulletCollider) return;
    remembered = bulletCollider->enabled();
    bulletCollider->SetEnabled(false);
}

void 飞剑射弹::RestoreCollider(bool remembered) {
    if (bulletCollider) bulletCollider->SetEnabled(remembered);
}

void 飞剑射弹::FollowRelativeTo(sky::Transform* target, sky::Vec2 relativeOffset, float duration) {
    if (!target || duration <= 0) return;
    followTarget = target;
    followOffset = relativeOffset;
    followTimeRemaining = duration;
    // Stored only when the follow begins: a repeated call would read the already disabled collider
    // and later restore it as off.
    if (!followingSource) DisableColliderRemembering(colliderEnabledBeforeFollow);
    followingSource = true;
    projectile_visuals::ResetTrail(*gameObject(), false);
}

void 飞剑射弹::HoldBeforeLaunch(float duration) {
    if (duration <= 0) return;
    launchDelay = duration;
    launchHoldPosition = Flat(transform()->position());
    counttime = 0;
    if (!waitingToLaunch) DisableColliderRemembering(colliderEnabledBeforeLaunch);
    waitingToLaunch = true;
    projectile_visuals::ResetTrail(*gameObject(), false);
}

void 飞剑射弹::HoverAt(sky::Vec2 center, float spreadDuration, float amplitude, float frequency, float phase) {
    hoverStart = Flat(transform()->position());
    hoverCenter = center;
    // StepHover divides by this, so it must stay above zero.
    hoverSpreadDuration = std::max(0.01f, spreadDuration);
    hoverAmplitude = std::max(0.0f, amplitude);
    hoverFrequency = std::max(0.0f, frequency);
    hoverPhase = phase;
    hoverSpreadTime = hoverTime = 0;
    stopped = false;
    counttime = 0;
    waitingToFall = false;
    direction = {0, -1};
    if (!hovering) DisableColliderRemembering(colliderEnabledBeforeLaunch);
    hovering = true;
    projectile_visuals::ResetTrail(*gameObject(), false);
    FaceDirection();
}

// Ignored unless hovering. The delay runs even while the sword is still spreading, so it can drop
// before reaching its centre.
void 飞剑射弹::FallDown(float newSpeed, float delay) {
    if (!hovering) return;
    fallSpeed = std::max(0.0f, newSpeed);
    fallDelay = std::max(0.0f, delay);
    waitingToFall = true;
}

// Friend and Player count as one side; other teams are allied only with themselves.
bool 飞剑射弹::AreAllies(int first, int second) {
    auto friendly = [](int t) {
        return t == static_cast<int>(Mainbehavier::Team::Friend) || t == static_cast<int>(Mainbehavier::Team::Player);
    };
    return first == second || (friendly(first) && friendly(second));
}

// --- every frame ----------------------------------------------------------------------------

void 飞剑射弹::FrameStep() {
    float dt = sky::Time::DeltaTime();
    counttime += dt;
    EnsureRigidbody();
    // A finished wait returns true, so the same frame goes on to the next stage and no frame is
    // lost at release.
    if (waitingToLaunch && !StepLaunchWait(dt)) return;
    if (hovering && !StepHover(dt)) return;
    if (followingSource && !StepFollow(dt)) return;
    if (stopped) return;
    Fly(dt);
}

// Each answers whether the sword flies on this frame.
bool 飞剑射弹::StepLaunchWait(float dt) {
    launchDelay -= dt;
    MoveBy(launchHoldPosition - Flat(transform()->position()));
    if (launchDelay > 0) {
        FaceDirection();
        return false;
    }
    waitingToLaunch = false;
    // Time spent waiting must not count against kFlightLifetime.
    counttime = 0;
    RestoreCollider(colliderEnabledBeforeLaunch);
    projectile_visuals::ResetTrail(*gameObject(), true);
    return true;
}

bool 飞剑射弹::StepHover(float dt) {
    hoverSpreadTime += dt;
    hoverTime += dt;
    float s = std::clamp(hoverSpreadTime / hoverSpreadDuration, 0.0f, 1.0f);
    // Smoothstep eases both ends: a quarter of the time gives w = 0.15625, half gives 0.5.
    float w = 3 * s * s - 2 * s * s * s;
    sky::Vec2 at = hoverStart + (hoverCenter - hoverStart) * w;
    // Bobbing waits for arrival, so the way out stays a straight line.
    if (w >= 1) at.y += hoverAmplitude * std::sin(hoverTime * hoverFrequency + hoverPhase);
    MoveBy(at - Flat(transform()->position()));
    if (waitingToFall) {
        fallDelay -= dt;
        if (fallDelay <= 0) {
            hovering = waitingToFall = false;
            speed = fallSpeed;
            counttime = 0;
            direction = {0, -1};
            RestoreCollider(colliderEnabledBeforeLaunch);
            projectile_visuals::ResetTrail(*gameObject(), true);
        }
    }
    FaceDirection();
    // True only in the frame the fall begins, so the sword starts dropping at once.
    return !hovering;
}

bool 飞剑射弹::StepFollow(float dt) {
    followTimeRemaining -= dt;
    // A vanished target ends the follow early, just as an expired timer does.
    if (followTarget && followTimeRemaining > 0) {
        MoveBy(Flat(followTarget->position()) + followOffset - Flat(transform()->position()));
        FaceDirection();
        return false;
    }
    EndRelativeFollow();
    return true;
}

void 飞剑射弹::EndRelativeFollow() {
    followingSource = false;
    RestoreCollider(colliderEnabledBeforeFollow);
    projectile_visuals::ResetTrail(*gameObject(), true);
}

void 飞剑射弹::Fly(float dt) {
    sky::Vec2 step = direction * (speed * dt);
    float length = step.Length();
    // When TryMoveAndStop returns true it has already moved the sword; a second move would push it
    // into the ground.
    if (length > 0 && !TryMoveAndStop(step * (1 / length), length)) MoveBy(step);
    normal();
    FaceDirection();
}

// The transform moves at once so casts and contacts of this frame see the sword
// where it is; the body follows.
void 飞剑射弹::MoveBy(sky::Vec2 delta) {
    if (delta.x == 0 && delta.y == 0) return;
    transform()->Translate({delta.x, delta.y, 0});
    if (rb) rb->SetPosition(Flat(transform()->position()));
}

// --- sweeping, sticking and hitting --------------------------------------------------------------

bool 飞剑射弹::TryMoveAndStop(sky::Vec2 dir, float distance) {
    if (distance <= 0 || !bulletCollider) return false;
    std::array<sky::RaycastHit2D, 1> ground{};
    int n = bulletCollider->Cast(dir, ground, distance, sky::QueryFilter::SolidOnly(bulletGround));
    if (n == 0) {
        HitEnemiesAlongMove(dir, distance);
        return false;
    }
    float d = ground[0].distance;
    // Foes are swept only as far as the ground, so none behind it is struck: with a step of 0.8
    // and ground at 0.3, sweep and move both cover 0.3.
    HitEnemiesAlongMove(dir, d);
    MoveBy(dir * d);
    StopOnGround();
    return true;
}

void 飞剑射弹::HitEnemiesAlongMove(sky::Vec2 dir, float distance) {
    if (!bulletCollider || distance <= 0) return;
    int n = bulletCollider->Cast(dir, moveHits, distance, sky::QueryFilter::All());
    // Hits may destroy what the buffer points at; take handles first.
    std::vector<sky::Ref<sky::Collider2D>> touched;
    for (int i = 0; i < n; ++i) touched.emplace_back(moveHits[i].collider);
    for (auto& c : touched)
        if (c) TryHitEnemy(c.Get());
}

void 飞剑射弹::normal() {
    if (stopped) return;
    // Also catches a sword that touches ground without a step to sweep, such as one with speed 0.
    if (bulletCollider && bulletCollider->IsTouchingLayers(bulletGround)) {
        StopOnGround();
    } else if (counttime > kFlightLifetime) {
        Destroy();
    }
}

void 飞剑射弹::StopOnGround() {
    // Keeps the effect and the timed removal from being started twice; the sword stays stuck for
    // groundImpactDelay seconds.
    if (stopped) return;
    stopped = true;
    PlayGroundImpactFx();
    sky::Destroy(gameObject(), groundImpactDelay);
}

void 飞剑射弹::PlayGroundImpactFx() { ProjectileEffects::Play(groundImpactFxName, transform()->position()); }

void 飞剑射弹::TriggerEntered(sky::Collider2D& other) {
    BulletCode::TriggerEntered(other);
    if (!followingSource && !waitingToLaunch) TryHitEnemy(&other);
}

// Runs repeatedly during an overlap, so it leans on hitTargetIds to keep one contact from becoming
// many hits.
void 飞剑射弹::TriggerStayed(sky::Collider2D& other) {
    if (!followingSource && !waitingToLaunch) TryHitEnemy(&other);
}

void 飞剑射弹::TryHitEnemy(sky::Collider2D* other) {
    if (!other || other == bulletCollider.Get()) return;
    // Looked up through the parents, so a creature with several colliders is one target.
    auto* creature = other->gameObject()->GetComponentInParent<Mainbehavier>();
    if (!creature || creature->gameObject() == owner.Get()) return;
    bool tagged = enemytag.empty() || other->gameObject()->CompareTag(enemytag) ||
                  creature->gameObject()->CompareTag(enemytag);
    // With a shooter creature, teams alone decide and the tag is not consulted. Without one, the
    // tag on the collider or its creature decides, and an empty enemytag accepts every creature
    // but the owner.
    Mainbehavier* shooter = owner ? owner->GetComponentInParent<Mainbehavier>() : nullptr;
    if (shooter) {
        if (AreAllies(static_cast<int>(shooter->team), static_cast<int>(creature->team))) return;
    } else if (!tagged) {
        return;
    }
    // Recorded only after the checks above, so a rejected ally is not marked as struck.
    if (!hitTargetIds.insert(creature->GetInstanceID()).second) return;
    Enemyname.insert(creature);
    attackTarget(creature);
}
