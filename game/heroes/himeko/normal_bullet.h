#pragma once
// The gunner's straight bullet. What it carries is here: its speed, its clock,
// whether it is spent, the camera feedback and impact effect of a hit, and the
// one way to aim it, SetDirection, which the firing kit and a boss that turns
// bullets back both use.
//
// Implemented: the fields and SetDirection.
// Not yet: its own flight (the sweep of its path every step) and its hits;
// until then it moves and hits as the projectile base does.
#include <string>

#include "game/combat/projectiles/bullet_code.h"

class NormalBullet : public BulletCode {
    SKY_COMPONENT(NormalBullet)

public:
    static constexpr float kShortestDirection = 1e-5f;

    float speed = 0;        // units per second, set by the firing kit
    float counttime = 0;    // seconds since the bullet began; a negative start is a slow phase
    bool stopped = false;   // spent
    float cameraeffect = 0; // camera feedback of a hit; 0 none
    std::string particle_name;  // the impact effect's name in the effect table; empty none

    // Stores the normalised travel direction; a direction too short to have
    // one stops the bullet in place (the zero vector).
    void SetDirection(sky::Vec2 dir);
};
