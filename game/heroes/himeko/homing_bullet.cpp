/*
 * FrameStep steers, moves and turns the bullet, while TriggerStayed spends the hit budget on
 * contact. Both depend on counttime, which while negative means a slow phase at a tenth of the
 * speed without hits, and on stopped, which ends movement and damage together.
 */
#include "game/heroes/himeko/homing_bullet.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "game/heroes/himeko/gunner_shot_feedback.h"

void HomingBullet::RemapRefs(sky::RefRemap& remap) {
    BulletCode::RemapRefs(remap);
    remap(target);
}

void HomingBullet::SetDirection(sky::Vec2 dir) { direction = gunner::DirectionOf(dir); }

// Aims once at a fixed point and gives up any tracked target; a point within 0.01 units leaves the
// direction as it was.
void HomingBullet::SetTargetPosition(sky::Vec2 position) {
    target = nullptr;
    const sky::Vec2 to = position - gunner::Planar(*transform());
    if (to.SqrLength() > 1e-4f) direction = to.Normalized();
}

void HomingBullet::Steer(float dt) {
    if (!target) return;  // a destroyed target reads null: the bullet keeps flying straight
    const sky::Vec2 to = gunner::Planar(*target) - gunner::Planar(*transform());
    if (to.SqrLength() <= 1e-4f) return;
    const sky::Vec2 goal = to.Normalized();
    const sky::Vec2 step = goal - direction;
    const float maxStep = turnSpeed * dt, length = step.Length();
    // With turnSpeed 5 and dt 0.02 the step is at most 0.1: heading (1, 0) with the goal at (-1,
    // 0), the direction becomes (0.9, 0), so a full reversal passes through zero speed.
    direction = length <= maxStep || length == 0 ? goal : direction + step * (maxStep / length);
}

void HomingBullet::FrameStep() {
    const float dt = sky::Time::DeltaTime();
    if (!stopped) {
        Steer(dt);
        const bool slow = counttime < 0;
        const sky::Vec2 movement = direction * ((slow ? speed / 10 : speed) * dt);
        transform()->SetPosition(transform()->position() + sky::Vec3{movement.x, movement.y, 0});
        if (!slow) gunner::EndCheck(*this, counttime, stopped, particle_name, kImpactSeconds);
        transform()->SetEulerAngles({0, 0, gunner::AngleOf(direction)});
    }
    counttime += dt;
}

void HomingBullet::TriggerStayed(sky::Collider2D& other) {
    if (stopped || counttime < 0 || enemytag.empty() || !other.gameObject()->CompareTag(enemytag)) return;
    Mainbehavier* creature = ResolveTouchedProjectileTarget(other, gunner::OwnCollider(*this));
    // The budget is checked first, so a spent bullet does not register the creature.
    if (hitnum <= 0 || !TryRegisterProjectileHit(creature)) return;
    attackTarget(creature);
    gunner::PlayHitFeedback(cameraeffect);
    --hitnum;
}
