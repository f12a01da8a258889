#pragma once
// One beam of the gunner's end skill: drawn from its origin to a tip that
// sweeps along a straight path, it damages every creature the tip crosses once
// and reveals its rift behind it; in its first half the path follows a
// tracked target. It removes itself 0.06 s after the sweep, or at once when
// its owner or origin is gone (its line would otherwise stay drawn).
#include <memory>
#include <unordered_set>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {
class Collider2D;
class LineRenderer;
class Material;
class Transform;
}  // namespace sky
class Controlable;
class HimekoRift;
class Mainbehavier;

class HimekoSweepLaser : public sky::Behaviour {
    SKY_COMPONENT(HimekoSweepLaser)

public:
    static constexpr float kSweepRadius = 0.45f;
    static constexpr float kLinger = 0.06f;

    float maxWidth = 0.5f;
    float slowStartAcceleration = 3;

    sky::Ref<Controlable> owner;
    sky::Ref<sky::Transform> origin;
    sky::Ref<HimekoRift> rift;
    sky::Ref<Mainbehavier> trackedTarget;
    sky::Ref<sky::LineRenderer> line;
    std::shared_ptr<sky::Material> runtimeMaterial;
    sky::Vec2 pathStart, pathEnd, previousTip;
    float sweepDuration = 0.01f, damageMultiplier = 0, elapsed = 0;
    bool finished = false, useSlowStart = false;
    std::unordered_set<int> hitTargets;

    void FrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void Configure(Controlable* source, sky::Transform* beamOrigin, sky::Vec2 endpointStart, sky::Vec2 endpointEnd,
                   HimekoRift* linkedRift, float duration, float linkedDamageMultiplier, bool slowStart,
                   Mainbehavier* target);
    static sky::Vec2 TargetCenter(const Mainbehavier& creature);
    float Progress(float a) const;

private:
    void InitializeLine();
    void FollowTarget();
    void DamageAlongSweep(sky::Vec2 from, sky::Vec2 to);
    void TryDamage(sky::Collider2D* collider);
    void DrawBeam(sky::Vec2 tip);
};
