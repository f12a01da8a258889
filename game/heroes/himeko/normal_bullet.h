#pragma once
// The gunners' straight bullet. After an optional slow, harmless phase (a
// negative `counttime` on the template) it sweeps its whole path every frame
// with a circle cast, so no target is passed through however fast it flies; a
// composite boss is struck through a leg crossed by the same sweep.
#include <string>

#include "game/combat/projectiles/bullet_code.h"

namespace sky {
struct RaycastHit2D;
}

class NormalBullet : public BulletCode {
    SKY_COMPONENT(NormalBullet)

public:
    static constexpr float kImpactSeconds = 1;
    static constexpr float kShortestDirection = 1e-5f;  // a shorter aim is none: the bullet stops in place
    static constexpr float kDefaultSweepRadius = 0.1f;

    float speed = 0;
    float counttime = 0;
    bool stopped = false;
    float cameraeffect = 0;
    std::string particle_name;

    void FrameStep() override;
    void TriggerStayed(sky::Collider2D& other) override;

    void SetDirection(sky::Vec2 dir);
    bool TryHitTarget(sky::Collider2D* collider);
    void SweepForTargets(sky::Vec2 start, sky::Vec2 movement);

private:
    float SweepRadius() const;
    bool TryLegsOfBoss(const Mainbehavier& boss, const sky::RaycastHit2D* hits, int count);
};
