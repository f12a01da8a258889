/*
 * FrameStep sweeps a circle along the coming movement before the bullet is moved, and
 * TriggerStayed adds hits by plain contact. Both routes end in TryHitTarget, which registers the
 * target, deals the damage and spends hitnum. The hit that uses up the budget sets stopped, and
 * this ends movement, sweeping and contact hits alike.
 */
#include "game/heroes/himeko/normal_bullet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/combat/projectiles/boss_leg_hooks.h"
#include "game/heroes/himeko/gunner_shot_feedback.h"

namespace {
// TryLegsOfBoss searches the same buffer, so a leg can be found only if it is among these hits.
constexpr int kSweepCapacity = 64;
}

void NormalBullet::SetDirection(sky::Vec2 dir) { direction = gunner::DirectionOf(dir); }

void NormalBullet::FrameStep() {
    const float dt = sky::Time::DeltaTime();
    if (!stopped) {
        sky::Vec2 movement;
        if (counttime < 0) {
            movement = direction * (speed / 10 * dt);
        } else {
            movement = direction * (speed * dt);
            // Has to precede SetPosition: the cast starts at the old position and covers exactly
            // this frame's movement.
            SweepForTargets(gunner::Planar(*transform()), movement);
            // A bullet spent in the sweep stays at its position from the start of the frame, where
            // its impact was played.
            if (stopped) return;
            gunner::EndCheck(*this, counttime, stopped, particle_name, kImpactSeconds);
        }
        transform()->SetPosition(transform()->position() + sky::Vec3{movement.x, movement.y, 0});
        transform()->SetEulerAngles({0, 0, gunner::AngleOf(direction)});
    }
    counttime += dt;
}

float NormalBullet::SweepRadius() const {
    auto* circle = dynamic_cast<const sky::CircleCollider2D*>(gunner::OwnCollider(*this));
    if (!circle) return kDefaultSweepRadius;
    const sky::Vec3 s = transform()->lossyScale();
    // The larger axis counts, and fabs allows for mirrored scales: radius 0.2 at scale (-1.5, 1)
    // sweeps with 0.3.
    return circle->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
}

void NormalBullet::SweepForTargets(sky::Vec2 start, sky::Vec2 movement) {
    const float distance = movement.Length();
    // Guards the division by distance below; a bullet that does not move can still hit through
    // TriggerStayed.
    if (distance <= std::numeric_limits<float>::min() || hitnum <= 0) return;
    std::array<sky::RaycastHit2D, kSweepCapacity> hits{};
    const int n = sky::Physics2D::CircleCastAll(start, SweepRadius(), movement / distance, hits, distance,
                                                sky::QueryFilter::All());
    for (int i = 0; i < n; ++i) {
        sky::Collider2D* c = hits[static_cast<size_t>(i)].collider;
        if (!c || c->IsDestroyed() || enemytag.empty() || !c->gameObject()->CompareTag(enemytag)) continue;
        const Mainbehavier* creature = c->gameObject()->GetComponentInParent<Mainbehavier>();
        // The legs get the first try, and the body is tried below only while hits remain.
        if (creature && BossLegHooks::IsLeg && !BossLegHooks::Leg(*creature)) TryLegsOfBoss(*creature, hits.data(), n);
        if (hitnum <= 0) return;
        if (TryHitTarget(c) && hitnum <= 0) return;
    }
}

// A boss body crossed by the sweep is struck through one of its legs the same
// sweep crosses, in cast order; the leg registers the boss, so the body itself
// is not struck again by this bullet.
bool NormalBullet::TryLegsOfBoss(const Mainbehavier& boss, const sky::RaycastHit2D* hits, int count) {
    // Without this hook no leg can be matched to its boss, and the caller goes on to the body
    // itself.
    if (!BossLegHooks::DamageOwner) return false;
    for (int i = 0; i < count && hitnum > 0; ++i) {
        sky::Collider2D* c = hits[i].collider;
        if (!c || c->IsDestroyed()) continue;
        const Mainbehavier* leg = c->gameObject()->GetComponent<Mainbehavier>();
        if (!leg || !BossLegHooks::Leg(*leg) || BossLegHooks::DamageOwner(*leg) != &boss) continue;
        if (TryHitTarget(c)) return true;
    }
    return false;
}

// Returns true only for a strike that was dealt; a target refused by registration costs no budget.
bool NormalBullet::TryHitTarget(sky::Collider2D* collider) {
    if (!collider || enemytag.empty() || !collider->gameObject()->CompareTag(enemytag) || hitnum <= 0) return false;
    Mainbehavier* target = ResolveTouchedProjectileTarget(*collider, gunner::OwnCollider(*this));
    if (!TryRegisterProjectileHit(target)) return false;
    attackTarget(target);
    gunner::PlayHitFeedback(cameraeffect);
    if (--hitnum <= 0) {
        // Set at once so that FrameStep and later contacts see the bullet as spent.
        stopped = true;
        sky::Destroy(gameObject());
        gunner::PlayImpact(particle_name, transform()->position(), kImpactSeconds);
    }
    return true;
}

void NormalBullet::TriggerStayed(sky::Collider2D& other) {
    if (!stopped && counttime >= 0) TryHitTarget(&other);
}
