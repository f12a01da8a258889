#pragma once
// What the Robin projectiles share: the ground and wall masks they take from
// their source, the kinematic trigger set-up of their body, and the effect
// copies they leave at a hit.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/math.h"

class Mainbehavier;
namespace sky {
class Collider2D;
class RigidBody2D;
class SceneObject;
}  // namespace sky

namespace robin_projectile {

// The source's ground and building layers; with both empty, the named layers.
uint32_t FloorMask(const Mainbehavier* source, std::initializer_list<std::string_view> fallbackNames);
// A body that moves only where the projectile puts it; its collider a trigger.
void MakeKinematicTrigger(sky::RigidBody2D* body, sky::Collider2D* collider, bool interpolate);
// The creature among the collider's parents (itself included), or none.
Mainbehavier* CreatureOf(const sky::Collider2D& collider);
// A copy of an effect template at the point, unrotated; none without one.
sky::SceneObject* SpawnEffect(const sky::SceneObject* effectTemplate, sky::Vec3 at);
// The larger of the object's world scale magnitudes on x and y.
float LargerWorldScale(const sky::SceneObject& object);

}  // namespace robin_projectile
