#pragma once
// The steps the two Robin kits take alike: the trimmed effect key with its
// lookup, the copy of a named effect at the pivot, and the ground-contact
// test of the body's colliders.
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"

namespace sky {
class Collider2D;
class RigidBody2D;
class SceneObject;
class Transform;
}  // namespace sky

class RobinKitCommon {
public:
    static constexpr float kGroundNormalY = 0.5f;
    static constexpr float kLandingSpeed = 0.5f;

    static std::string TrimmedKey(const std::string& text);
    // Every non-blank key under its trimmed form, the first of a repeated key kept
    // (a warning for each repeat, on the owner).
    static void RebuildLookup(std::unordered_map<std::string, size_t>& lookup, const std::vector<std::string>& keys,
                              const sky::SceneObject* owner);
    // A copy of the template at the pivot, made its child (keeping its world
    // placement) when following, activated, its particle systems recoloured
    // when asked, destroyed after `lifetime` seconds when above 0.
    static sky::SceneObject* SpawnAtPivot(sky::SceneObject& effectTemplate, sky::Transform& pivot, bool followPivot,
                                          bool overrideParticleColor, sky::Color particleColor, float lifetime);
    // On the ground: an enabled, solid collider touches something with an upward
    // normal below the centre of mass, and the body does not rise faster than the
    // landing speed (the first such contact decides).
    static bool TouchesGround(const std::vector<sky::Ref<sky::Collider2D>>& colliders,
                              std::span<sky::ContactPoint2D> contacts, const sky::RigidBody2D& rb);
};
