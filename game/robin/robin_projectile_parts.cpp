/*
 * Stateless helpers over engine objects: whatever they need comes in as an argument, and the ones
 * that take pointers accept null and then do nothing, or fall back.
 */
#include "game/robin/robin_projectile_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/mainbehavier.h"

namespace robin_projectile {

uint32_t FloorMask(const Mainbehavier* source, std::initializer_list<std::string_view> fallbackNames) {
    const uint32_t own = source ? (source->ground | source->building) : 0u;
    // One layer set on either field is enough to keep the fallback names from being looked up.
    if (own != 0) return own;
    uint32_t mask = 0;
    for (std::string_view name : fallbackNames) {
        const int layer = sky::Layers::NameToLayer(name);
        // A negative index is passed over because shifting by it is undefined; layers 3 and 8
        // together give 8 + 256 = 264.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void MakeKinematicTrigger(sky::RigidBody2D* body, sky::Collider2D* collider, bool interpolate) {
    if (body) {
        body->SetBodyType(sky::BodyType::Kinematic);
        body->SetGravityScale(0);
        if (interpolate) body->SetInterpolation(sky::Interpolation::Interpolate);
    }
    if (collider) collider->SetIsTrigger(true);
}

Mainbehavier* CreatureOf(const sky::Collider2D& collider) {
    sky::SceneObject* o = collider.gameObject();
    return o ? o->GetComponentInParent<Mainbehavier>(true) : nullptr;
}

sky::SceneObject* SpawnEffect(const sky::SceneObject* effectTemplate, sky::Vec3 at) {
    if (!effectTemplate) return nullptr;
    return sky::Instantiate(*effectTemplate, at);
}

float LargerWorldScale(const sky::SceneObject& object) {
    const sky::Vec3 s = object.transform()->lossyScale();
    // Magnitudes, since mirroring makes a scale negative: (-2, 1.5) gives 2, not 1.5.
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

}  // namespace robin_projectile
