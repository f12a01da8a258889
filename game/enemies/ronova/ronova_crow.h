#pragma once
// One crow of the Ronova boss's swarm, launched from its orbit: a homing
// projectile on its own object "dav乌鸦" that chases the active hero, hits
// the first foe on its swept path once and hands its picture back to the
// boss to fade. It hangs still while the boss's hazards may not run.
#include <set>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {
class Transform;
}
class RonovaBoss;
class RonovaEffect;

class RonovaCrow : public sky::Behaviour {
    SKY_COMPONENT(RonovaCrow)

public:
    static constexpr const char* kObjectName = "dav乌鸦";
    static constexpr const char* kTag = "Ronova_R13Crows";

    sky::Ref<RonovaBoss> owner;
    sky::Ref<RonovaEffect> effect;
    sky::Ref<sky::Transform> target;
    sky::Vec2 velocity;
    sky::Vec2 size;
    float speed = 0.2f;
    float turnRate = 0;
    float damagePercent = 0;
    float life = 0;
    float age = 0;
    std::set<int> hitTargets;

    static RonovaCrow* Create(RonovaBoss* source, sky::Vec2 origin, sky::Transform* target, float speed,
                              float damagePercent, sky::Vec2 size, float turnRate, float life);
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
    void Steer(float deltaTime);
    bool Hit(sky::Vec2 from, sky::Vec2 to);
    void Dispose();
};
