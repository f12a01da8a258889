#include "game/combat/projectiles/boss_leg_hooks.h"

#include "engine/core/scene.h"

std::function<bool(const Mainbehavier&)> BossLegHooks::IsLeg;
std::function<bool(const Mainbehavier&)> BossLegHooks::CanReceiveProjectile;
std::function<Mainbehavier*(const Mainbehavier&)> BossLegHooks::DamageOwner;
std::function<Mainbehavier*(Mainbehavier&, sky::Collider2D&)> BossLegHooks::FindTouchedLeg;

void BossLegHooks::Reset() {
    IsLeg = nullptr;
    CanReceiveProjectile = nullptr;
    DamageOwner = nullptr;
    FindTouchedLeg = nullptr;
}
