#pragma once
// KeQing's stiletto: it flies to the nearest foe in front of it (or 20 units
// ahead), strikes once when a foe touches it there, and never sinks into the
// ground.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/combat/projectiles/bullet_code.h"

namespace sky {
class BoxCollider2D;
}

class leiqi : public BulletCode {
    SKY_COMPONENT(leiqi)

public:
    static constexpr float kReach = 20, kSearch = 50, kBelow = 5;
    static constexpr float kStep = 1.5f, kArrive = 1.2f;
    static constexpr int kMaxSteps = 80;
    static constexpr float kLift = 0.1f;
    static constexpr int kMaxLifts = 50;
    static constexpr float kStrikeKnockback = 10;

    sky::Ref<sky::BoxCollider2D> coll;
    sky::Vec2 targetposition;
    int Count = 0;
    bool istouching = false;

    void RemapRefs(sky::RefRemap& remap) override;
    void FirstFrameStep() override;
    void PhysicsStep() override;

private:
    void Fly();
    void LiftOutOfGround();
    bool GroundBelow() const;
};
