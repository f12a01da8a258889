/*
 * Builds one attack record, lets the target take it, and only then raises the owner's OnHit with
 * that same record.
 */
#include "game/heroes/himeko/owner_strike.h"

#include "engine/core/transform.h"
#include "game/combat/attackdata.h"
#include "game/team/controlable.h"

namespace gunner {

void StrikeForOwner(Controlable& owner, Mainbehavier& target, const OwnerStrike& strike) {
    const float side = target.transform()->position().x >= owner.transform()->position().x ? 1.0f : -1.0f;
    Attackdata record;
    // ATKpercent is in percent: 200 attack at 150 percent with multiplier 2 gives 600.
    record.setdata(strike.damageMultiplier * (owner.ATK() * owner.ATKpercent / 100), strike.knockback,
                   strike.verticalKnockback, side, true, strike.weight, Mainbehavier::Element::火,
                   Mainbehavier::AttackType::Normal);
    record.setFrom(&owner);
    target.gethit(record);
    owner.OnHit.Raise(record);
}

}  // namespace gunner
