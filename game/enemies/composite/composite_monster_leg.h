#pragma once
// One breakable leg of the composite monster: a small combatant of its own on
// an object whose collider is its hurtbox, with a health bar. Its hits take
// health only (no multiplier, element, stagger, knockback or number); at 0 it
// breaks and the boss collapses. Projectiles hit a touched leg and then the
// boss's body with the same record, counting both as one target.
#include "game/combat/mainbehavier.h"

namespace sky {
class Collider2D;
}
class CompositeMonsterBoss;

class CompositeMonsterLeg : public Mainbehavier {
    SKY_COMPONENT(CompositeMonsterLeg)

public:
    static constexpr sky::Vec3 kBarPosition{0, 0.7f, 0};

    sky::Ref<CompositeMonsterBoss> owner;
    sky::Ref<sky::Collider2D> hurtbox;

    void CreationStep() override;
    void FirstFrameStep() override;
    void gethit2(float dam, float direction, float strength, Element element, hitmode hm, float stry,
                 bool Elementattach, const Attackdata* from) override;
    // A leg runs none of the combatant's own physics or frame work.
    void PhysicsStep() override {}
    void FrameStep() override {}
    void RemapRefs(sky::RefRemap& remap) override;

    // The owner's `Enemy`, or null without an owner.
    Mainbehavier* DamageOwner() const;
    bool CanReceiveProjectile() const;
    bool IsTouchedBy(const sky::Collider2D& projectile) const;
    void Restore();
    bool IsBroken() const { return health <= 0; }

    // How projectiles see legs and the composite boss (the projectile hooks).
    static void RegisterHooks();
    static void RegisterHooksIfEmpty();
};
