/*
 * Takes x and z from the singer's transform but the height from groundTop.
 */
#include "content/scenes/robin_origin_stand_in.h"

#include "engine/core/transform.h"

namespace content {

sky::Vec3 RobinOriginStandIn::StageGroundPosition() const {
    const sky::Vec3 at = transform()->position();
    return {at.x, groundTop, at.z};
}

}  // namespace content
