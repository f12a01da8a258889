/*
 * Schedules the object's removal once, on its first frame, so later changes to seconds have no
 * effect.
 */
#include "game/combat/projectiles/projectile_lifetime.h"

#include "engine/core/engine.h"

void ProjectileLifetime::FirstFrameStep() {
    if (seconds > 0) sky::Destroy(gameObject(), seconds);
}
