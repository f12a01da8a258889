#pragma once
// The gunners' homing bullet: each frame its direction vector is moved toward
// the unit vector at its target by at most `turnSpeed` per second. The vector
// is not renormalised, so the bullet slows while it turns sharply. It hits by
// contact within its budget.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/combat/projectiles/bullet_code.h"

namespace sky {
class Transform;
}

class HomingBullet : public BulletCode {
    SKY_COMPONENT(HomingBullet)

public:
    static constexpr float kImpactSeconds = 3;

    float speed = 0;
    sky::Ref<sky::Transform> target;
    float turnSpeed = 5;
    float counttime = 0;
    bool stopped = false;
    float cameraeffect = 0;
    std::string particle_name;

    void FrameStep() override;
    void TriggerStayed(sky::Collider2D& other) override;
    void RemapRefs(sky::RefRemap& remap) override;

    void SetDirection(sky::Vec2 dir);
    void SetTarget(sky::Transform* t) { target = t; }
    void SetTargetPosition(sky::Vec2 position);

private:
    void Steer(float dt);
};
