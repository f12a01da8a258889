/*
 * Lets a leg take damage on its own account and break, while the boss decides when it may be hurt
 * and when it heals. The hooks are static callbacks through which projectile code recognises a
 * leg, finds the one it touches and learns whose body it belongs to. A hit arrives in gethit2,
 * which at 0 health switches the hurtbox off and calls the boss's BreakLeg; the boss later calls
 * Restore when its repair timer runs out. `owner` must be set, as a leg without one takes no
 * damage.
 */
#include "game/enemies/composite/composite_monster_leg.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/combat/attackdata.h"
#include "game/combat/enemy.h"
#include "game/combat/projectiles/boss_leg_hooks.h"
#include "game/enemies/composite/composite_monster_boss.h"
#include "game/ui/health_bar.h"

void CompositeMonsterLeg::RegisterHooks() {
    // Compares the exact type, so a class derived from the leg would not count as one here.
    BossLegHooks::IsLeg = [](const Mainbehavier& m) { return typeid(m) == typeid(CompositeMonsterLeg); };
    BossLegHooks::CanReceiveProjectile = [](const Mainbehavier& m) {
        const auto* leg = dynamic_cast<const CompositeMonsterLeg*>(&m);
        return leg && leg->CanReceiveProjectile();
    };
    BossLegHooks::DamageOwner = [](const Mainbehavier& m) -> Mainbehavier* {
        const auto* leg = dynamic_cast<const CompositeMonsterLeg*>(&m);
        return leg ? leg->DamageOwner() : nullptr;
    };
    BossLegHooks::FindTouchedLeg = [](Mainbehavier& body, sky::Collider2D& projectile) -> Mainbehavier* {
        const auto* brain = body.gameObject()->GetComponent<CompositeMonsterBoss>();
        return brain ? brain->FindTouchedLeg(projectile) : nullptr;
    };
}

void CompositeMonsterLeg::RegisterHooksIfEmpty() {
    // One empty hook is enough to set all four again, replacing those already filled.
    if (!BossLegHooks::IsLeg || !BossLegHooks::CanReceiveProjectile || !BossLegHooks::DamageOwner ||
        !BossLegHooks::FindTouchedLeg)
        RegisterHooks();
}

void CompositeMonsterLeg::RemapRefs(sky::RefRemap& remap) {
    Mainbehavier::RemapRefs(remap);
    remap(owner, hurtbox);
}

void CompositeMonsterLeg::CreationStep() {
    RegisterHooksIfEmpty();
    hurtbox = gameObject()->GetComponent<sky::Collider2D>();
    health = MaxHealth;
}

void CompositeMonsterLeg::FirstFrameStep() {
    ShowHealthBar();
    if (HealthBar* bar = healthbar.Get()) bar->transform()->SetLocalPosition(kBarPosition);
}

void CompositeMonsterLeg::gethit2(float dam, float, float, Element, hitmode, float, bool, const Attackdata* from) {
    const CompositeMonsterBoss* boss = owner.Get();
    if (!boss || !boss->CanDamageLeg() || !(dam > 0) || IsBroken()) return;
    // Hits from the enemies' own side are ignored; a hit without a known source counts.
    if (const Mainbehavier* source = from ? from->Source.Get() : nullptr; source && source->team == Team::Enemy)
        return;
    health = std::max(0.0f, health - dam);
    if (HealthBar* bar = healthbar.Get()) bar->setHealth(health);
    if (health > 0) return;
    // No projectile can touch the leg from here until Restore switches the hurtbox on again.
    if (sky::Collider2D* box = hurtbox.Get()) box->SetEnabled(false);
    owner->BreakLeg(*this);
}

Mainbehavier* CompositeMonsterLeg::DamageOwner() const {
    const CompositeMonsterBoss* boss = owner.Get();
    // Written `::Enemy` because inside this class plain `Enemy` finds the member of Mainbehavier.
    return boss ? boss->gameObject()->GetComponent<::Enemy>() : nullptr;
}

bool CompositeMonsterLeg::CanReceiveProjectile() const {
    const CompositeMonsterBoss* boss = owner.Get();
    return boss && boss->CanDamageLeg() && health > 0;
}

bool CompositeMonsterLeg::IsTouchedBy(const sky::Collider2D& projectile) const {
    const sky::Collider2D* box = hurtbox.Get();
    return CanReceiveProjectile() && box && sky::Physics2D::IsTouching(projectile, *box);
}

void CompositeMonsterLeg::Restore() {
    health = MaxHealth;
    if (sky::Collider2D* box = hurtbox.Get()) box->SetEnabled(true);
    ShowHealthBar();
}
