/*
 * Decides whether a contact with the platform holds, first by layer and then by how far its normal
 * leans from the object's up.
 */
#include "engine/physics/platform_effector_2d.h"

#include <cmath>

#include "engine/core/transform.h"

namespace sky {

bool PlatformEffector2D::Holds(int otherLayer, Vec2 normalFromPlatform) const {
    if (useColliderMask && (otherLayer < 0 || otherLayer >= 32 || !(colliderMask & (1u << otherLayer))))
        return false;
    if (!useOneWay) return true;
    Vec3 up3 = transform()->up();
    Vec2 up{up3.x, up3.y};
    float cosHalf = std::cos(surfaceArc * 0.5f * kDeg2Rad);
    // At an arc of 180 the limit is about 0, so the slack lets exactly sideways normals hold.
    return Vec2::Dot(normalFromPlatform.Normalized(), up.Normalized()) > cosHalf - 1e-4f;
}

}  // namespace sky
