#pragma once
// Plain values shared by the physics components and queries: query filters,
// hits, contact points, collisions and bounds.
#include <cstdint>
#include <limits>

#include "engine/core/math.h"

namespace sky {

class Collider2D;
class RigidBody2D;
class SceneObject;
class Transform;

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// Every layer but 2, the layer that opts out of queries.
inline constexpr uint32_t kDefaultQueryLayers = ~(1u << 2);
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

enum class TriggerPolicy { Include, Exclude };

// What a query looks at: a layer mask and whether trigger colliders count.
struct QueryFilter {
    uint32_t layerMask = kDefaultQueryLayers;
    TriggerPolicy triggers = TriggerPolicy::Include;

    static QueryFilter Layers(uint32_t mask, TriggerPolicy t = TriggerPolicy::Include) { return {mask, t}; }
    static QueryFilter All(TriggerPolicy t = TriggerPolicy::Include) { return {kAllLayers, t}; }
    static QueryFilter SolidOnly(uint32_t mask = kDefaultQueryLayers) { return {mask, TriggerPolicy::Exclude}; }
    bool Accepts(int layer, bool isTrigger) const {
        if (layer < 0 || layer >= 32 || !(layerMask & (1u << layer))) return false;
        return !(isTrigger && triggers == TriggerPolicy::Exclude);
    }
};

// A ray or shape cast hit. `centroid` is where the cast shape's centre was at
// contact (the point itself for rays). A cast that starts inside a collider
// reports it at distance 0 with the normal opposite to the direction.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    Vec2 centroid;
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    RigidBody2D* rigidbody() const;
    Transform* transform() const;
};

struct ContactPoint2D {
    Vec2 point;
    // Points away from the other collider, towards the receiver.
    Vec2 normal;
    float separation = 0;
    float normalImpulse = 0;
    Collider2D* collider = nullptr;       // the receiver's
    Collider2D* otherCollider = nullptr;  // the one touched
};

// What a collision callback receives. `collider` is the other collider (the
// one touched); `otherCollider` is the receiver's own.
struct Collision2D {
    static constexpr int kMaxContacts = 4;
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    RigidBody2D* rigidbody = nullptr;       // the other collider's body, if any
    RigidBody2D* otherRigidbody = nullptr;  // the receiver's body, if any
    // The other body's velocity minus the receiver's.
    Vec2 relativeVelocity;
    int contactCount = 0;
    ContactPoint2D contacts[kMaxContacts];

    SceneObject* gameObject() const;
    Transform* transform() const;
    const ContactPoint2D& GetContact(int index) const;
};

// An axis-aligned box in world space: centre and half sizes; z stays flat.
struct Bounds2D {
    Vec3 center;
    Vec3 extents;
    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    bool Contains(const Vec3& p) const {
        Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
};

enum class CapsuleDirection2D { Vertical, Horizontal };

namespace detail {
// A pointer owned by the physics world that a component copy must not share.
template <class T>
struct WorldLink {
    T* p = nullptr;
    WorldLink() = default;
    WorldLink(const WorldLink&) {}
    WorldLink& operator=(const WorldLink&) { return *this; }
};
struct BodyLink;
struct ColliderLink;
struct ShapePiece;
struct WorldState;
}  // namespace detail

}  // namespace sky
