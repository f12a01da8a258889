// SirinTraceBullet: arming with the first pulse, the second pulse of the
// clip, and one pulse over the circle around the projectile.
#include "game/heroes/sirin/sirin_trace_bullet.h"

#include <array>
#include <span>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"

// Deals damage in two pulses around the projectile's position. Begin copies the attack values from
// the source, stores the callbacks, pulses at once and schedules the destruction. The method
// registered here is the clip's event: it loads the second damage and pulses again. Both pulses
// run the same loop over the same damage fields, so the fields must be set before each call to
// Pulse.
SKY_DEFINE_METHODS(SirinTraceBullet, BulletCode, SKY_METHOD(SirinTraceBullet, HitTraceSecondFrame));

void SirinTraceBullet::Begin(Mainbehavier* source, float firstPercent, TargetCallback onSecondHit,
                             std::function<void()> onAnyHit, TargetTest markedTarget) {
    onHitOnce = std::move(onAnyHit);
    isMarkedTarget = std::move(markedTarget);
    hitReported = false;
    elementalGauge = kFirstGauge;
    if (source) {
        setattribute(source->ATK() * firstPercent / 100, source->Enemy, source->name(), source->gameObject(),
                     kFirstStrength, Mainbehavier::hitmode::q轻击);
        data.selfstrengthy = source->strengthy;
        direction = {source->direction, 0};
        data.selfdirection = source->direction;
        // Fixed at launch, so later changes to her ATK do not reach the second pulse: ATK 200
        // stores 300.
        secondDamage = source->ATK() * kSecondPercent / 100;
    }
    SetElement(Mainbehavier::Element::火);
    e = Mainbehavier::Element::火;
    data.selfElementattach = true;
    data.selfstrength = strength;
    resolveMark = std::move(onSecondHit);
    secondHitPending = true;
    Pulse(nullptr, false);
    sky::Destroy(gameObject(), kLifetime);
}

void SirinTraceBullet::HitTraceSecondFrame() {
    if (!secondHitPending) return;
    // Cleared first, so a clip event that fires again does nothing until the next Begin.
    secondHitPending = false;
    data.selfdamage = damage = secondDamage;
    strength = 0;
    data.selfstrength = data.selfstrengthy = 0;
    data.selfElementattach = false;
    Pulse(resolveMark, true);
    resolveMark = nullptr;
}

bool SirinTraceBullet::IsOwner(const Mainbehavier& target) const {
    return owner && target.gameObject() == owner.Get();
}

void SirinTraceBullet::Pulse(const TargetCallback& onHit, bool detonateMarks) {
    // Each pulse starts from an empty list, so names left by the first do not carry over into the
    // second.
    Enemyname.clear();
    // The limit of 64 counts colliders, not enemies; a target with several colliders takes several
    // places.
    std::array<sky::Collider2D*, 64> found{};
    const sky::Vec3 p = transform()->position();
    const int n = sky::Physics2D::OverlapCircle({p.x, p.y}, radius, std::span(found),
                                                sky::QueryFilter::All());
    for (int i = 0; i < n; ++i) {
        sky::Collider2D* collider = found[static_cast<size_t>(i)];
        if (!collider) continue;
        auto* target = collider->gameObject()->GetComponentInParent<Mainbehavier>();
        if (!target || target->health <= 0 || IsOwner(*target)) continue;
        const bool tagged = !enemytag.empty() && (collider->gameObject()->CompareTag(enemytag) ||
                                                  target->gameObject()->CompareTag(enemytag));
        if (!tagged || !TryRegisterProjectileHit(target)) continue;
        // Read before the attack, which may itself change health or invulnerability.
        const bool couldTakeDamage = target->health > 0 && !target->isInvincible && !target->HasHurtInvulnerability();
        // The attack may destroy the target, so the callback below goes through this reference and
        // is skipped when it no longer resolves.
        sky::Ref<Mainbehavier> kept = target;
        if (detonateMarks && isMarkedTarget && isMarkedTarget(*target)) {
            // The element is switched for this one attack and put back, so the next unmarked
            // target in the loop is not hit with it.
            const Mainbehavier::Element before = data.selfelement;
            data.selfelement = Mainbehavier::Element::点燃;
            attackTarget(target);
            data.selfelement = before;
        } else {
            attackTarget(target);
        }
        // The flag spans both pulses, so onHitOnce runs at most once per Begin, and a target that
        // could not take damage does not trigger it.
        if (couldTakeDamage && !hitReported) {
            hitReported = true;
            if (onHitOnce) onHitOnce();
        }
        if (onHit && kept) onHit(*kept.Get());
    }
}
