#pragma once
// The exploding decoy: a summon that foes looking for heroes find by tag. It
// explodes once, when it is killed or when its lifetime runs out, and is
// destroyed.
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "game/team/older/summons.h"

class BaronBunny : public Summons {
    SKY_COMPONENT(BaronBunny)

public:
    static constexpr float kExplosionKnockback = 10;
    static constexpr float kKillHitPause = 20, kExplosionHitPause = 5;
    static constexpr float kShakeLevel = 2;

    float time = 0;
    sky::Ref<sky::SceneObject> explosion;  // a BulletCode template
    float maxtime = 0;

    void RemapRefs(sky::RefRemap& remap) override;
    void PhysicsStep() override;
    void EndAbility();
    bool Exploded() const { return m_exploded; }

private:
    bool m_exploded = false;
};
