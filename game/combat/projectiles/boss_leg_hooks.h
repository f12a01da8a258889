#pragma once
// How projectiles see the two-legged composite boss, whose classes are built
// with the enemy brains. A leg is a combatant standing for one breakable leg;
// hits on a leg and on the boss body count as one target. Empty hooks: no such
// boss in this build, every creature is an ordinary one.
#include <functional>

#include "engine/core/link_slot.h"

namespace sky {
class Collider2D;
}
class Mainbehavier;

struct BossLegHooks {
    // Is this creature a leg (exactly the leg class)?
    static sky::LinkSlot<bool(const Mainbehavier&)> IsLeg;
    static sky::LinkSlot<bool(const Mainbehavier&)> CanReceiveProjectile;
    // The boss body owning the leg; null without an owner.
    static sky::LinkSlot<Mainbehavier*(const Mainbehavier&)> DamageOwner;
    // When the creature is a composite boss body: the leg that the projectile
    // collider touches and that can take projectiles, else null.
    static sky::LinkSlot<Mainbehavier*(Mainbehavier& body, sky::Collider2D& projectile)> FindTouchedLeg;

    static bool Leg(const Mainbehavier& m) { return IsLeg && IsLeg(m); }
    static void Reset();
};
