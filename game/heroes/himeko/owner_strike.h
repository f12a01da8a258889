#pragma once
// The hit the end-skill pieces deal in their owner's name: a fire hit of a
// multiple of the owner's attack, knocked away from the owner, reported to the
// owner's body as one of its own hits.
#include "game/combat/mainbehavier.h"

class Controlable;

namespace gunner {

struct OwnerStrike {
    float damageMultiplier = 1;
    float knockback = 0, verticalKnockback = 0;
    Mainbehavier::hitmode weight = Mainbehavier::hitmode::q轻击;
};

void StrikeForOwner(Controlable& owner, Mainbehavier& target, const OwnerStrike& strike);

}  // namespace gunner
