#pragma once
// A safety lifetime for projectile templates whose own end comes from an
// animation: the copy is removed after `seconds` even if that call never comes.
#include "engine/core/component.h"

class ProjectileLifetime : public sky::Behaviour {
    SKY_COMPONENT(ProjectileLifetime)

public:
    float seconds = 10;  // 0 or less: no safety lifetime
    void FirstFrameStep() override;
};
