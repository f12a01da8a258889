#pragma once
// The gunners' short beam: it rides its owner at the offset it had on its
// first frame (not once the owner is parked on the bench), turns toward its
// target, hits everything it touches from `delay` on and forgets whom it hit
// every `hitcd` seconds of its own clock.
#include "engine/core/ref.h"
#include "game/combat/projectiles/bullet_code.h"

namespace sky {
class Transform;
}

class Laser : public BulletCode {
    SKY_COMPONENT(Laser)

public:
    float counttime = 0;
    float cameraeffect = 0;
    float hittimer = 0;
    float delay = 0.25f;
    float lifetime = 0.5f;
    float hitcd = 0.15f;
    sky::Vec2 offset;
    sky::Ref<sky::Transform> target;

    void FirstFrameStep() override;
    void FrameStep() override;
    void TriggerStayed(sky::Collider2D& other) override;
    void RemapRefs(sky::RefRemap& remap) override;

    void SetDirection(sky::Vec2 dir);
};
