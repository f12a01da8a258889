#pragma once
// Queries against the current engine's physics world. Results go into the
// caller's buffer; the buffer's size is the cap and the return value is the
// count written. Orders: ray and shape casts nearest first; overlaps in
// collider creation order. Ties break by creation order. Every query first
// brings moved transforms into the world, so a transform written this frame
// is seen at once.
#include <cstdint>
#include <span>

#include "engine/physics/physics_types.h"

namespace sky {

class Physics2D {
public:
    static Vec2 gravity();
    static void SetGravity(Vec2 g);

    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfiniteDistance,
                                QueryFilter filter = {});
    static int RaycastAll(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results,
                          float distance = kInfiniteDistance, QueryFilter filter = {});

    static Collider2D* OverlapPoint(Vec2 point, QueryFilter filter = {});
    static int OverlapPoint(Vec2 point, std::span<Collider2D*> results, QueryFilter filter = {});
    static Collider2D* OverlapCircle(Vec2 center, float radius, QueryFilter filter = {});
    static int OverlapCircle(Vec2 center, float radius, std::span<Collider2D*> results, QueryFilter filter = {});
    // `angle` in degrees.
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, QueryFilter filter = {});
    static int OverlapBox(Vec2 center, Vec2 size, float angle, std::span<Collider2D*> results,
                          QueryFilter filter = {});
    static Collider2D* OverlapCapsule(Vec2 center, Vec2 size, CapsuleDirection2D dir, float angle,
                                      QueryFilter filter = {});
    static int OverlapCapsule(Vec2 center, Vec2 size, CapsuleDirection2D dir, float angle,
                              std::span<Collider2D*> results, QueryFilter filter = {});

    static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction,
                                   float distance = kInfiniteDistance, QueryFilter filter = {});
    static int CircleCastAll(Vec2 origin, float radius, Vec2 direction, std::span<RaycastHit2D> results,
                             float distance = kInfiniteDistance, QueryFilter filter = {});
    static RaycastHit2D BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction,
                                float distance = kInfiniteDistance, QueryFilter filter = {});
    static int BoxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction, std::span<RaycastHit2D> results,
                          float distance = kInfiniteDistance, QueryFilter filter = {});
    static RaycastHit2D CapsuleCast(Vec2 origin, Vec2 size, CapsuleDirection2D dir, float angle,
                                    Vec2 direction, float distance = kInfiniteDistance, QueryFilter filter = {});
    static int CapsuleCastAll(Vec2 origin, Vec2 size, CapsuleDirection2D dir, float angle, Vec2 direction,
                              std::span<RaycastHit2D> results, float distance = kInfiniteDistance,
                              QueryFilter filter = {});

    static Vec2 ClosestPoint(Vec2 point, const Collider2D& collider);
    static bool IsTouching(const Collider2D& a, const Collider2D& b);
    static bool IsTouchingLayers(const Collider2D& c, uint32_t mask = kAllLayers);

    // The collision matrix, by layer number.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);

    // A pointer released over a collider: the input side resolves the press and
    // release to one collider (OverlapPoint at the pointer's world position) and
    // calls this, which calls MouseUpAsButton on every component of its object.
    static void SendMouseUpAsButton(Collider2D& collider);

    // Brings every moved transform into the world now.
    static void SyncTransforms();
};

}  // namespace sky
