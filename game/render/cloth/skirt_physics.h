#pragma once
// A skirt of sprite copies hanging below the object on springs: each copy is
// pulled toward a rest point under the one above it, with gravity and a gentle
// sway, and snapped to the pixel grid so the cloth moves in whole texels.
// Runs on scaled time: in a pause it stands still.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {
class Transform;
}

class SkirtPhysics : public sky::Behaviour {
    SKY_COMPONENT(SkirtPhysics)

public:
    struct SkirtSegment {
        sky::Ref<sky::Transform> transform;
        sky::Vec3 velocity;
        float width = 1;
    };

    int segmentCount = 8;
    float segmentSpacing = 0.1f;
    float trailWidth = 0.8f;
    float gravity = 9.8f;
    float stiffness = 100;
    float damping = 5;
    float pixelSize = 0.0625f;
    bool snapToPixelGrid = true;

    std::vector<SkirtSegment> segments;
    sky::Vec3 lastPosition;

    void FirstFrameStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void InitializeSkirt();
    void UpdatePhysics();
    sky::Vec3 SnapToPixelGrid(sky::Vec3 p) const;

private:
    bool m_warned = false;
};
