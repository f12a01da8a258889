/*
 * Defines the named slots through which projectile code asks about boss legs; after Reset empties
 * all four, Leg answers false and projectiles treat creatures as ordinary ones.
 */
#include "game/combat/projectiles/boss_leg_hooks.h"

#include "engine/core/scene.h"

sky::LinkSlot<bool(const Mainbehavier&)> BossLegHooks::IsLeg{"BossLegHooks.IsLeg"};
sky::LinkSlot<bool(const Mainbehavier&)> BossLegHooks::CanReceiveProjectile{
    "BossLegHooks.CanReceiveProjectile"};
sky::LinkSlot<Mainbehavier*(const Mainbehavier&)> BossLegHooks::DamageOwner{"BossLegHooks.DamageOwner"};
sky::LinkSlot<Mainbehavier*(Mainbehavier&, sky::Collider2D&)> BossLegHooks::FindTouchedLeg{
    "BossLegHooks.FindTouchedLeg"};

void BossLegHooks::Reset() {
    IsLeg = nullptr;
    CanReceiveProjectile = nullptr;
    DamageOwner = nullptr;
    FindTouchedLeg = nullptr;
}
