#pragma once
// Effects that projectiles play by name where they strike the ground. The
// effect spawner registers the hook when it exists; empty: no spawner, no effect.
#include <functional>
#include <string>

#include "engine/core/link_slot.h"
#include "engine/core/math.h"

struct ProjectileEffects {
    // Plays the named effect at a point and removes it after `lifetime` seconds.
    static sky::LinkSlot<void(const std::string& name, sky::Vec3 at, float lifetime)> PlayNamed;
    static constexpr float kGroundEffectLifetime = 3;

    static void Play(const std::string& name, sky::Vec3 at) {
        if (!name.empty() && PlayNamed) PlayNamed(name, at, kGroundEffectLifetime);
    }
    static void Reset() { PlayNamed = nullptr; }
};
