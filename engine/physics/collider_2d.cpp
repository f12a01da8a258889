// Collider2D and its shapes' fields: registration, rebuilds and per-collider queries.
#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body_2d.h"

namespace sky {

// Keeps a collider's settings and its record in the physics world in step, and answers queries
// about one collider. m_link.p is that record, and null means the collider has none. Setters store
// the field first, then rebuild the shape through MarkShapeDirty or, for friction, bounciness and
// layers, update the record directly. Contact queries read the world's stored pairs, while point
// and cast queries sync transforms first so they see current positions.
Collider2D::~Collider2D() {
    if (m_link.p) m_link.p->world->DropCollider(*m_link.p);
}

void Collider2D::EnabledStep() { PhysicsWorld::Current().AddCollider(*this); }
void Collider2D::DisabledStep() {
    if (m_link.p) PhysicsWorld::Current().RemoveCollider(*this, true);
}

// Without a record there is nothing to rebuild, and the stored field is enough. Otherwise both
// marks are set before SyncCollider runs, and it runs at once, so the field must already be
// written and two setters in a row sync twice.
void Collider2D::MarkShapeDirty() {
    if (!m_link.p) return;
    m_link.p->dirty = true;
    m_link.p->world->syncedChanges = detail::WorldState::kNeverSynced;
    m_link.p->world->SyncCollider(*m_link.p);
}

void Collider2D::SetIsTrigger(bool t) {
    // Setting the same value again skips the rebuild.
    if (m_isTrigger == t) return;
    m_isTrigger = t;
    MarkShapeDirty();
}
void Collider2D::SetOffset(Vec2 o) {
    m_offset = o;
    MarkShapeDirty();
}
void Collider2D::SetDensity(float d) {
    m_density = std::max(0.0f, d);
    MarkShapeDirty();
}
// Written straight into the existing fixtures, so no rebuild is needed. Negative values become 0.
void Collider2D::SetFriction(float f) {
    m_friction = std::max(0.0f, f);
    if (m_link.p)
        for (b2Fixture* fx : m_link.p->fixtures) fx->SetFriction(m_friction);
}
void Collider2D::SetBounciness(float b) {
    m_bounciness = std::clamp(b, 0.0f, 1.0f);
    if (m_link.p)
        for (b2Fixture* fx : m_link.p->fixtures) fx->SetRestitution(m_bounciness);
}
void Collider2D::SetExcludeLayers(uint32_t mask) {
    m_excludeLayers = mask;
    if (m_link.p) m_link.p->world->Refilter(*m_link.p);
}

RigidBody2D* Collider2D::attachedRigidbody() const {
    // With a record the world's answer counts, even when it is that no body carries the collider.
    if (m_link.p) return m_link.p->carrier ? m_link.p->carrier->owner : nullptr;
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<RigidBody2D>())
            if (rb->enabled()) return rb;
    return nullptr;
}

// Stricter than having a record: the body must also exist and be enabled. The point and cast
// queries need this, the contact queries only the record.
bool Collider2D::InWorld() const {
    return m_link.p && m_link.p->sound && m_link.p->body && m_link.p->body->IsEnabled();
}

// Computed from the fields and not from the fixtures, so it also works for a collider without a
// record. If no piece is sound, the result is a box of no size at the object's position.
Bounds2D Collider2D::bounds() const {
    std::vector<detail::ShapePiece> pieces;
    BuildWorldShape(pieces);
    Vec3 at = transform()->position();
    bool any = false;
    b2AABB box;  // b2Vec2 leaves itself unset; zero it so the first piece's copy is the only source
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    for (const auto& p : pieces) {
        if (!detail::PieceIsSound(p)) continue;
        b2AABB b = detail::PieceBounds(p);
        // The first sound piece replaces the box instead of joining it; otherwise the zeroed box
        // would pull in the origin, and a piece from 10 to 12 would give 0 to 12.
        if (any) box.Combine(b);
        else box = b;
        any = true;
    }
    if (!any) return {{at.x, at.y, at.z}, {}};
    b2Vec2 c = box.GetCenter(), e = box.GetExtents();
    return {{c.x, c.y, at.z}, {e.x, e.y, 0}};
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!m_link.p) return false;
    return m_link.p->world->Touching(GetInstanceID(), other.GetInstanceID());
}

bool Collider2D::IsTouchingLayers(uint32_t mask) const {
    if (!m_link.p) return false;
    const int id = GetInstanceID();
    detail::WorldState& w = *m_link.p->world;
    for (const auto& [self, index] : w.PairsOf(id)) {
        const detail::ContactPair& p = w.pairs[index];
        if (p.gone) continue;
        // A pair holds its two colliders in either order, so the other one is whichever does not
        // carry this id.
        Collider2D* o = (p.a.Id() == id ? p.b : p.a).GetEvenIfDestroyed();
        // The mask has one bit per layer: layer 3 tests bit value 8, so a mask of 9 matches layers
        // 0 and 3.
        if (o && o->gameObject() && (mask & (1u << o->gameObject()->layer()))) return true;
    }
    return false;
}

// Returns how many entries were written, never more than out can hold; further contacts are
// dropped.
int Collider2D::GetContacts(std::span<ContactPoint2D> out) const {
    if (!m_link.p) return 0;
    const int id = GetInstanceID();
    int n = 0;
    detail::WorldState& w = *m_link.p->world;
    for (const auto& [self, index] : w.PairsOf(id)) {
        const detail::ContactPair& p = w.pairs[index];
        if (p.gone) continue;
        bool selfIsA = p.a.Id() == id;
        Collider2D* o = (selfIsA ? p.b : p.a).GetEvenIfDestroyed();
        // A pair without points still yields one entry, with this object's position as the point
        // and zero separation and impulse.
        int count = std::max(p.pointCount, 1);
        for (int i = 0; i < count && n < static_cast<int>(out.size()); ++i) {
            ContactPoint2D& cp = out[n++];
            cp.point = p.pointCount ? p.points[i] : Vec2(transform()->position());
            // The pair stores one normal, flipped when this collider is a, so the two colliders
            // report opposite directions.
            cp.normal = selfIsA ? -p.normal : p.normal;
            cp.separation = p.pointCount ? p.separation[i] : 0;
            cp.normalImpulse = p.pointCount ? p.impulse[i] : 0;
            cp.collider = const_cast<Collider2D*>(this);
            cp.otherCollider = o;
        }
    }
    return n;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!InWorld()) return false;
    PhysicsWorld::Current().SyncTransforms();
    for (b2Fixture* f : m_link.p->fixtures)
        if (f->TestPoint(detail::ToB2(point))) return true;
    return false;
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    // Outside the world the point itself comes back, which looks the same as a closest point at
    // distance zero.
    if (!InWorld()) return point;
    PhysicsWorld::Current().SyncTransforms();
    float best = kInfiniteDistance;
    Vec2 result = point;
    for (b2Fixture* f : m_link.p->fixtures) {
        Vec2 q;
        float d = detail::ClosestOnFixture(*f, point, q);
        // The strict comparison keeps the first fixture when two are equally near.
        if (d < best) {
            best = d;
            result = q;
        }
    }
    return result;
}

int Collider2D::Cast(Vec2 direction, std::span<RaycastHit2D> results, float distance, QueryFilter filter) const {
    if (!InWorld() || results.empty()) return 0;
    PhysicsWorld& w = PhysicsWorld::Current();
    w.SyncTransforms();
    std::vector<detail::ShapePiece> pieces;
    BuildWorldShape(pieces);
    // Normalising makes distance a length in world units: direction (3, 4) with distance 10 ends
    // at an offset of (6, 8).
    return detail::CastPieces(w.state(), pieces, Vec2(bounds().center), direction.Normalized(), distance, results,
                              filter, m_link.p->body);
}

void BoxCollider2D::SetSize(Vec2 s) {
    m_size = s;
    MarkShapeDirty();
}
void BoxCollider2D::SetEdgeRadius(float r) {
    // A negative radius becomes 0, while the sizes and the circle's radius are stored as given.
    m_edgeRadius = std::max(0.0f, r);
    MarkShapeDirty();
}
void CircleCollider2D::SetRadius(float r) {
    m_radius = r;
    MarkShapeDirty();
}
void CapsuleCollider2D::SetSize(Vec2 s) {
    m_size = s;
    MarkShapeDirty();
}
void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
    m_direction = d;
    MarkShapeDirty();
}
void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    // The list was passed by value and is moved in, so a caller that hands over a temporary pays
    // for no copy. It replaces all earlier points.
    m_points = std::move(points);
    MarkShapeDirty();
}
void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    m_points = std::move(points);
    MarkShapeDirty();
}

}  // namespace sky
