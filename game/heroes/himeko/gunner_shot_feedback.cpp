/*
 * Turns a hit's camera-effect level into shake and pause, spawns impact effects with a time limit
 * and decides when a flying bullet ends. EndCheck uses OwnCollider for its ground test and
 * PlayImpact for the closing effect, while the caller's stopped flag carries the state from one
 * call to the next.
 */
#include "game/heroes/himeko/gunner_shot_feedback.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/combat/fx_manager.h"
#include "game/combat/projectiles/bullet_code.h"
#include "game/heroes/himeko/normal_bullet.h"
#include "game/render/attack_sense.h"

namespace gunner {

void PlayHitFeedback(float c) {
    if (c == 0) return;
    AttackSense* sense = AttackSense::Instance();
    if (!sense) return;
    // Level 5 gives camerashake(0.13, 0.10) and hitpause(7).
    sense->camerashake(0.08f + 0.01f * c, 0.05f + 0.01f * c);
    sense->hitpause(1 + 1.2f * c);
}

void PlayImpact(const std::string& effectName, sky::Vec3 at, float seconds) {
    FXManager* fx = FXManager::instance.Get();
    if (effectName.empty() || !fx) return;
    if (sky::SceneObject* copy = fx->PlayFX(effectName, at)) sky::Destroy(copy, seconds);
}

void EndCheck(BulletCode& bullet, float counttime, bool& stopped, const std::string& effectName,
              float impactSeconds) {
    if (counttime > kFlightLifetime) sky::Destroy(bullet.gameObject());
    sky::Collider2D* own = OwnCollider(bullet);
    const bool onGround = !stopped && own && bullet.bulletGround != 0 &&
                          sky::Physics2D::IsTouchingLayers(*own, bullet.bulletGround);
    // A bullet that only ran out of time, with hits left and no ground under it, returns here and
    // so ends without an impact effect.
    if (!onGround && bullet.hitnum > 0) return;
    // Read before stopped is set, so the effect plays once even if the check runs again.
    const bool firstEnd = !stopped;
    stopped = true;
    sky::Destroy(bullet.gameObject());
    if (firstEnd) PlayImpact(effectName, bullet.transform()->position(), impactSeconds);
}

sky::Vec2 DirectionOf(sky::Vec2 dir) {
    const float length = dir.Length();
    return length > NormalBullet::kShortestDirection ? dir / length : sky::Vec2{};
}

float AngleOf(sky::Vec2 dir) { return std::atan2(dir.y, dir.x) * sky::kRad2Deg; }

sky::Vec2 Planar(const sky::Transform& t) {
    const sky::Vec3 p = t.position();
    return {p.x, p.y};
}

sky::Collider2D* OwnCollider(const BulletCode& bullet) {
    if (bullet.bulletCollider) return bullet.bulletCollider.Get();
    return bullet.gameObject()->GetComponent<sky::Collider2D>();
}

}  // namespace gunner
