#pragma once
// 2D colliders. A collider rides the nearest enabled RigidBody2D on its own
// object or an ancestor; with none it is static. Its shape follows the world
// scale of its transform (absolute sizes, mirrored offsets for negative
// scale, z ignored); a shape too small to be sound is taken out of the world
// until its size is valid again. Contact callbacks go to the components of
// the collider's own object.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace sky {

class Collider2D : public Component {
    SKY_ABSTRACT_COMPONENT(Collider2D)
    Collider2D() = default;
    ~Collider2D() override;

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool t);
    Vec2 offset() const { return m_offset; }
    void SetOffset(Vec2 o);
    float density() const { return m_density; }
    void SetDensity(float d);
    float friction() const { return m_friction; }
    void SetFriction(float f);
    float bounciness() const { return m_bounciness; }
    void SetBounciness(float b);
    // Hands this collider's contacts to the object's PlatformEffector2D.
    bool usedByEffector() const { return m_usedByEffector; }
    void SetUsedByEffector(bool u) { m_usedByEffector = u; }
    // Layers this collider never touches.
    uint32_t excludeLayers() const { return m_excludeLayers; }
    void SetExcludeLayers(uint32_t mask);

    // The body this collider rides; null for a static collider.
    RigidBody2D* attachedRigidbody() const;
    // In the world: enabled, on an active object, with a sound shape, and its body simulating.
    bool InWorld() const;
    // World bounds of the shape as it stands now (empty at the transform when degenerate).
    Bounds2D bounds() const;

    // Answered from the contacts of the last physics step.
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(uint32_t mask = kAllLayers) const;
    int GetContacts(std::span<ContactPoint2D> out) const;

    bool OverlapPoint(Vec2 point) const;
    // The point of this collider nearest to `point` (the point itself when inside).
    Vec2 ClosestPoint(Vec2 point) const;
    // Sweeps this collider's shape; its own body's colliders are skipped.
    int Cast(Vec2 direction, std::span<RaycastHit2D> results, float distance = kInfiniteDistance,
             QueryFilter filter = {}) const;

    // Rebuilds the shape at the next sync (sizes set through the setters do this already).
    void MarkShapeDirty();

    void EnabledStep() override;
    void DisabledStep() override;

protected:
    Collider2D(const Collider2D&) = default;
    friend class PhysicsWorld;
    friend struct detail::WorldState;
    // The shape in world space, from the transform and the fields.
    virtual void BuildWorldShape(std::vector<detail::ShapePiece>& out) const = 0;

private:
    bool m_isTrigger = false;
    bool m_usedByEffector = false;
    Vec2 m_offset;
    float m_density = 1;
    float m_friction = 0.4f;
    float m_bounciness = 0;
    uint32_t m_excludeLayers = 0;
    detail::WorldLink<detail::ColliderLink> m_link;
};

class BoxCollider2D final : public Collider2D {
    SKY_COMPONENT(BoxCollider2D)
    BoxCollider2D() = default;
    Vec2 size() const { return m_size; }
    void SetSize(Vec2 s);
    // Rounds the corners, growing the box outwards by this much.
    float edgeRadius() const { return m_edgeRadius; }
    void SetEdgeRadius(float r);

protected:
    void BuildWorldShape(std::vector<detail::ShapePiece>& out) const override;

private:
    Vec2 m_size{1, 1};
    float m_edgeRadius = 0;
};

class CircleCollider2D final : public Collider2D {
    SKY_COMPONENT(CircleCollider2D)
    CircleCollider2D() = default;
    float radius() const { return m_radius; }
    void SetRadius(float r);

protected:
    void BuildWorldShape(std::vector<detail::ShapePiece>& out) const override;

private:
    float m_radius = 0.5f;
};

class CapsuleCollider2D final : public Collider2D {
    SKY_COMPONENT(CapsuleCollider2D)
    CapsuleCollider2D() = default;
    Vec2 size() const { return m_size; }
    void SetSize(Vec2 s);
    CapsuleDirection2D direction() const { return m_direction; }
    void SetDirection(CapsuleDirection2D d);

protected:
    void BuildWorldShape(std::vector<detail::ShapePiece>& out) const override;

private:
    Vec2 m_size{0.5f, 1};
    CapsuleDirection2D m_direction = CapsuleDirection2D::Vertical;
};

// One closed outline in the object's local space (convex or not).
class PolygonCollider2D final : public Collider2D {
    SKY_COMPONENT(PolygonCollider2D)
    PolygonCollider2D() = default;
    const std::vector<Vec2>& points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildWorldShape(std::vector<detail::ShapePiece>& out) const override;

private:
    std::vector<Vec2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open chain of segments in the object's local space.
class EdgeCollider2D final : public Collider2D {
    SKY_COMPONENT(EdgeCollider2D)
    EdgeCollider2D() = default;
    const std::vector<Vec2>& points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildWorldShape(std::vector<detail::ShapePiece>& out) const override;

private:
    std::vector<Vec2> m_points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace sky
