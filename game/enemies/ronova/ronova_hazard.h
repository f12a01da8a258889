#pragma once
// One attack volume of one Ronova cast, on its own object: a red warning
// outline and a charging effect, then (once the boss has left its wind-up)
// it moves straight, homing, along the ground or glued to the boss, hurts by
// pulses of a box swept over each step, and retires by handing its effect
// back to the boss to fade or burst. It stands still while the boss's hazards
// may not run.
#include <memory>
#include <set>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/enemies/ronova/ronova_effect.h"

namespace sky {
class LineRenderer;
class Material;
class Transform;
}  // namespace sky
class Mainbehavier;
class RonovaBoss;

class RonovaHazard : public sky::Behaviour {
    SKY_COMPONENT(RonovaHazard)

public:
    static constexpr const char* kOutlineName = "Danger footprint";
    static constexpr const char* kPathName = "Locked flight path";
    static constexpr float kKnockback = 4, kKnockbackY = 1;

    sky::Ref<RonovaBoss> owner;
    sky::Ref<RonovaEffect> effect;
    sky::Ref<sky::LineRenderer> outline;
    sky::Ref<sky::LineRenderer> pathOutline;
    RonovaEffect::Shape shape = RonovaEffect::Shape::Crystal;
    static std::shared_ptr<sky::Material> lineMaterial;
    sky::Vec2 size;
    sky::Vec2 velocity;
    float age = 0;
    float warning = 0;
    float duration = 0.05f;
    float damageDuration = 0.05f;
    float damagePercent = 0;
    float pulseInterval = 0.15f;
    float nextPulse = 0;
    bool singleHit = true;
    bool activated = false, cancelled = false;
    bool followOwner = false;
    bool homing = false, homingUsesPoint = false;
    sky::Ref<sky::Transform> homeTarget;
    sky::Vec2 homePoint;
    float turnRate = 0;
    float stopDistance = 0.1f;
    int castId = 0;
    std::set<int> hitTargets;
    std::set<int> pulseTargets;

    void Configure(RonovaBoss* source, int generation, RonovaEffect::Shape kind, sky::Vec2 position,
                   sky::Vec2 hitSize, sky::Vec2 movement, float warningTime, float activeTime, float percent,
                   float repeatInterval);
    void EnableHoming(sky::Transform* target, float degreesPerSecond, float stop);
    void EnableHoming(sky::Vec2 target, float degreesPerSecond, float stop);
    void ClearFlightPreview();
    void Detach() { m_detached = true; }
    void Cancel();
    void Retire(bool impact);
    void Advance(float deltaTime);
    bool OwnerValid() const;

    bool Detached() const { return m_detached; }
    int HitCount() const { return m_hitCount; }
    bool IsDamaging() const { return !cancelled && activated && age < warning + damageDuration; }
    sky::Vec2 DamageSize() const { return size; }
    RonovaEffect* Effect() const { return effect.Get(); }
    RonovaEffect::Shape Shape() const { return shape; }
    bool Activated() const { return activated; }
    bool FollowsOwner() const { return followOwner; }
    float Age() const { return age; }

    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
    // The shared line material goes at launch.
    static void ResetShared() { lineMaterial.reset(); }

private:
    void BuildOutline();
    void BuildFlightPath(sky::Vec2 movement, float activeTime);
    void Steer(float moveTime);
    void Pulse(sky::Vec2 center, sky::Vec2 area);
    bool HitCreature(Mainbehavier& creature, const sky::Vec2& at);
    void RideGround();
    bool SweepStorm(sky::Vec2 prev, float moveTime);
    sky::Vec2 Position2() const;
    sky::LineRenderer* MakeLine(const char* name, int order, float width, sky::Color color);

    bool m_detached = false;
    int m_hitCount = 0;
};
