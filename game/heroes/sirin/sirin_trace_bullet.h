#pragma once
// The pyro hero's trace projectile: two pulses around where it stands. The
// first, at once, deals a share of her attack with fire; the second, at its
// own clip's hit frame, deals 150 % without knockback or element and burns
// marked targets, each reported to the kit so that it detonates the mark.
#include <functional>

#include "game/combat/projectiles/bullet_code.h"

class SirinTraceBullet : public BulletCode {
    SKY_COMPONENT(SirinTraceBullet)
    SKY_METHODS();

public:
    using TargetCallback = std::function<void(Mainbehavier&)>;
    using TargetTest = std::function<bool(Mainbehavier&)>;

    static constexpr float kFirstGauge = 1.5f, kFirstStrength = 8, kSecondPercent = 150, kLifetime = 1.2f;

    float radius = 2;
    float secondDamage = 0;
    TargetCallback resolveMark;
    std::function<void()> onHitOnce;
    TargetTest isMarkedTarget;
    bool hitReported = false;
    bool secondHitPending = false;

    void Begin(Mainbehavier* source, float firstPercent, TargetCallback onSecondHit, std::function<void()> onAnyHit,
               TargetTest markedTarget);
    // Clip event of the projectile's own animation.
    void HitTraceSecondFrame();
    void Pulse(const TargetCallback& onHit, bool detonateMarks);

private:
    bool IsOwner(const Mainbehavier& target) const;
};
