#pragma once
// One-way platforms. The colliders of this object marked usedByEffector let
// bodies pass from below (outside the surface arc) and hold them from above;
// a collider whose layer is outside colliderMask passes through. Game code
// swaps the mask at run time to let a body drop through.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace sky {

class PlatformEffector2D final : public Component {
    SKY_COMPONENT(PlatformEffector2D)
    PlatformEffector2D() = default;

    bool useOneWay = true;
    // Degrees, centred on the object's up: contacts whose normal falls inside hold.
    float surfaceArc = 180;
    bool useColliderMask = true;
    uint32_t colliderMask = kAllLayers;

    // Whether a contact with a collider on `otherLayer`, whose normal points
    // from the platform to the other collider, should hold.
    bool Holds(int otherLayer, Vec2 normalFromPlatform) const;
};

}  // namespace sky
