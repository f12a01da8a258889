#pragma once
// A cloth chain of scene transforms moved by Verlet integration: each point
// keeps most of its last movement, falls, lags behind the root's sideways
// motion, and one constraint pass keeps neighbours at their rest distance.
// Locked points (the top) never move. A pause (frame time 0) stops it whole.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {
class Transform;
}

struct VerletPoint {
    sky::Ref<sky::Transform> transform;
    bool locked = false;
    sky::Vec3 prevPos;
};

class SkirtVerlet : public sky::Behaviour {
    SKY_COMPONENT(SkirtVerlet)

public:
    std::vector<VerletPoint> points;
    float stiffness = 0.2f;
    float gravity = -10;
    float damping = 0.99f;
    float segmentLength = 0.2f;
    sky::Vec3 lastRootPos;

    void FirstFrameStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void Simulate(float dt);
    void ApplyConstraints();

private:
    bool AllPresent();
    bool m_warned = false;
};
