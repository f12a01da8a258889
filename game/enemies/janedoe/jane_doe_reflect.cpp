// Turning projectiles around whenever the body starts an attack.
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "game/combat/enemy.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/enemies/janedoe/jane_doe.h"
#include "game/heroes/himeko/normal_bullet.h"

namespace {

// Sends projectiles within kReflectDistance back the way they came and makes them JaneDoe's own.
// Reflect, connected to the body's OnAttack event, filters by kind, owner and range, then rewrites
// direction, target tag and owner before updating the motion of the particular projectile kind.
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// Only the flying kinds turn: moving projectiles (less the meteor's landing
// and the held attacks) and straight bullets.
bool Reflectable(BulletCode& p) {
    if (auto* moving = sky::KindCast<射弹移动轨迹>(&p))
        return moving->tags != JaneDoe::kMeteorTag && moving->tags != JaneDoe::kHeldAttackTag;
    return sky::KindCast<NormalBullet>(&p) != nullptr;
}

sky::Vec2 Reversed(sky::Vec2 d) {
    const float length = d.Length();
    // Too short a direction gives the zero vector, which avoids dividing by a length near zero.
    // Otherwise the result has length 1: (3, 4) becomes (-0.6, -0.8).
    if (length <= NormalBullet::kShortestDirection) return {};
    return d / -length;
}

}  // namespace

void JaneDoe::Reflect(Mainbehavier*) {
    Enemy* body = Body();
    if (!body) return;
    const sky::Vec3 here = transform()->position();
    bool reflected = false;
    for (BulletCode* p : sky::FindObjectsOfType<BulletCode>()) {
        // Taking ownership below also means a projectile already turned is skipped on her next
        // attack.
        if (!Reflectable(*p) || p->owner.Get() == gameObject()) continue;
        if (sky::Vec3::Distance(p->transform()->position(), here) > kReflectDistance) continue;
        const sky::Vec2 back = Reversed(p->direction);
        p->direction = back;
        p->Enemyname.clear();
        p->enemytag = body->Mainbehavier::Enemy;
        p->owner = gameObject();
        if (auto* moving = sky::KindCast<射弹移动轨迹>(p)) {
            moving->Reset();
            moving->angle += 180;
            moving->FaceAtAngle(moving->angle);
        } else if (auto* bullet = sky::KindCast<NormalBullet>(p)) {
            bullet->SetDirection(back);
            // The sprite follows the new heading: (0, 1) gives 90 degrees.
            bullet->transform()->SetEulerAngles({0, 0, std::atan2(back.y, back.x) * kRadToDeg});
        }
        if (sky::ParticleSystem* particles = p->particle.Get()) {
            particles->Stop();
            particles->Play();
        }
        reflected = true;
    }
    // One burst, however many projectiles turned.
    if (reflected) PlayEffect(kCounterEffect);
}
