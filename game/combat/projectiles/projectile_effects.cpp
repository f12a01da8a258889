/*
 * Defines the one hook slot that ProjectileEffects::Play goes through.
 */
#include "game/combat/projectiles/projectile_effects.h"

sky::LinkSlot<void(const std::string&, sky::Vec3, float)> ProjectileEffects::PlayNamed{
    "ProjectileEffects.PlayNamed"};
