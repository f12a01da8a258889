#include "game/combat/projectiles/projectile_effects.h"

std::function<void(const std::string&, sky::Vec3, float)> ProjectileEffects::PlayNamed;
