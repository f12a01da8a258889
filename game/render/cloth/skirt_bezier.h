#pragma once
// A ribbon drawn by a line renderer along a chain of Bezier pieces through
// control transforms, waving in the wind; neighbouring controls are kept
// within maxSegmentLength of each other, pulled along down the chain.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {
class LineRenderer;
class Transform;
}  // namespace sky

class SkirtBezier : public sky::Behaviour {
    SKY_COMPONENT(SkirtBezier)

public:
    std::vector<sky::Ref<sky::Transform>> segments;
    int resolution = 20;
    float maxSegmentLength = 0.5f;
    sky::Vec3 windDirection{1, 0, 0};
    float windStrength = 0.5f;
    float windFrequency = 2;
    bool enableWind = true;
    sky::Ref<sky::LineRenderer> lineRenderer;

    void FirstFrameStep() override;
    void AfterFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    sky::Vec3 GetPointOnMultiSegmentBezier(float t) const;
    sky::Vec3 ApplyWindEffect(float curveT, sky::Vec3 position) const;
    static sky::Vec3 CalculateQuadraticBezierPoint(float t, sky::Vec3 p0, sky::Vec3 p1, sky::Vec3 p2);
    static sky::Vec3 CalculateCubicBezierPoint(float t, sky::Vec3 p0, sky::Vec3 p1, sky::Vec3 p2, sky::Vec3 p3);

private:
    void LimitLengths();
    bool AllPresent();
    bool m_warned = false;
};
