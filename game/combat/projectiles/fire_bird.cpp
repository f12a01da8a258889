/*
 * Flies a bird that faces right around 0° or, when its y scale is negative, left around 180°. The
 * first frame arms the attack data and dips the nose; each physics step then moves along the
 * current angle, turns it upward and clamps it. The set of struck foes is emptied at every step,
 * so overlaps strike again, while healing counts a target once for the bird's life.
 */
#include "game/combat/projectiles/fire_bird.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"

SKY_DEFINE_METHODS(火鸟, sky::Behaviour, SKY_METHOD(火鸟, Destroy));

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// An angle in degrees read as -180..180.
float Signed(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360;
    return a > 180 ? a - 360 : a;
}
}  // namespace

void 火鸟::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(anim);
}

// Tilt is measured from the facing's own base: with direction -1, 250° lies 70° off 180°, is cut
// to 45° and comes back as 225°.
float 火鸟::ClampFlightAngle(float angle, float direction) {
    float base = direction < 0 ? 180.0f : 0.0f;
    return base + std::clamp(Signed(angle - base), -kMaxTilt, kMaxTilt);
}

bool 火鸟::Upright() const { return transform()->localScale().y >= 0; }
float 火鸟::Angle() const { return transform()->eulerAngles().z; }
void 火鸟::SetAngle(float degrees) { transform()->SetEulerAngles({0, 0, degrees}); }

void 火鸟::ClampRotation() {
    float base = Upright() ? 0.0f : 180.0f;
    SetAngle(horizontalFlight ? base : ClampFlightAngle(Angle(), Upright() ? 1.0f : -1.0f));
}

void 火鸟::FirstFrameStep() {
    speed = kLaunchSpeed;
    data.setdata(damage, 30, 1, Upright() ? 1.0f : -1.0f, true, Mainbehavier::hitmode::z重击, Mainbehavier::Element::火);
    cd2 = 0;
    cd3 = kClimbStart;
    anim = gameObject()->GetComponent<sky::Animator>();
    if (!horizontalFlight) SetAngle(Angle() + (Upright() ? -10.0f : 10.0f));
    ClampRotation();
    float a = Angle() * kDegToRad;
    moveVector = {std::cos(a), std::sin(a)};
}

void 火鸟::PhysicsStep() {
    float dt = sky::Time::FixedDeltaTime();
    Enemyname.clear();
    cd2 += dt;
    // Shrinks by 1% per step, not per second, so the slowdown depends on the step rate.
    if (cd2 > kCurveTime) speed -= speed / 100;
    float a = Angle() * kDegToRad;
    transform()->Translate({std::cos(a) * speed * dt, std::sin(a) * speed * dt, 0});
    if (!horizontalFlight) {
        if (cd2 <= kCurveTime) {
            SetAngle(Angle() + (Upright() ? kTurnRate : -kTurnRate) * dt);
        } else {
            // The turn gives way to a vertical drift that starts at -0.15, sinking briefly, and
            // grows by 1 per second until just above 0.5.
            transform()->Translate({0, cd3 * dt, 0});
            if (cd3 <= 0.5f) cd3 += dt;
        }
    }
    ClampRotation();
}

void 火鸟::TriggerStayed(sky::Collider2D& other) {
    if (!other.gameObject()->CompareTag(kFoeTag)) return;
    sky::Ref<Mainbehavier> target = other.gameObject()->GetComponentInParent<Mainbehavier>();
    if (!target || !Enemyname.insert(target).second) return;
    const auto& immune = target->ImmuneElement;
    // Judged before gethit, which may change health or invulnerability; the handle is tested again
    // afterwards in case the hit removed the target.
    bool lands = target->health > 0 && !target->isInvincible && !target->HasHurtInvulnerability() &&
                 std::find(immune.begin(), immune.end(), Mainbehavier::Element::火) == immune.end();
    target->gethit(data);
    if (lands && target) HealOwnerOnHit(target.Get());
}

void 火鸟::HealOwnerOnHit(Mainbehavier* target) {
    Mainbehavier* owner = data.Source.Get();
    if (ownerHealFraction <= 0 || !owner || owner->health <= 0 || !target) return;
    if (!healedTargets.insert(target).second) return;
    owner->RestoreHealth(owner->MaxHealth * ownerHealFraction);
}

void 火鸟::Destroy() { sky::Destroy(gameObject()); }
