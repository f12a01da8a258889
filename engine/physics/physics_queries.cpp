// Physics2D: ray casts, overlaps, shape casts, closest points and touch tests.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body_2d.h"

namespace sky {

namespace detail {

namespace {

// Far enough for any level; Box2D needs a finite segment.
constexpr float kMaxCastDistance = 1e5f;
// Slack for every touch decision here: a sweep counts as arrived at this gap, an overlap counts
// below it, and a ray looks for shapes at its start in a box reaching this far each way.
constexpr float kTouchTolerance = 1e-4f;
// Bounds the work of one sweep; a piece that has not come within tolerance after this many steps
// is reported as a miss.
constexpr int kMaxAdvanceIterations = 32;

// Infinity, NaN and anything from 1e5 up become 1e5, and a negative finite distance becomes 0. So
// 250 stays 250, -3 gives 0 and kInfiniteDistance ends up as a segment Box2D can handle.
float ClampDistance(float d) { return (std::isfinite(d) && d < kMaxCastDistance) ? std::max(d, 0.0f) : kMaxCastDistance; }

// Gap between two convex shapes with their radii counted, never below 0. In the result pointA lies
// on `a` and pointB on `b`, both in world space, so the order of the arguments decides which way
// pointB - pointA points.
b2DistanceOutput Distance(const Proxy& a, const b2Transform& xa, const Proxy& b, const b2Transform& xb) {
    b2DistanceInput in;
    in.proxyA = a.proxy;
    in.proxyB = b.proxy;
    in.transformA = xa;
    in.transformB = xb;
    in.useRadii = true;
    b2SimplexCache cache;
    // A count of 0 tells b2Distance there is no earlier result to start from; the cache has to be
    // set before the call, as it is read there.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out;
}

// Box2D's query compares bounding boxes only, so `visit` gets candidates and must do its own exact
// test. A fixture can also come more than once, as a chain has one box for each edge; callers have
// to cope with repeats.
template <class F>
void ForEachFixtureIn(WorldState& s, const b2AABB& box, F&& visit) {
    struct Q : b2QueryCallback {
        F* f;
        bool ReportFixture(b2Fixture* fx) override {
            (*f)(*fx);
            // True keeps the query going; false would end it at the first candidate.
            return true;
        }
    } q;
    q.f = &visit;
    s.world.QueryAABB(&q, box);
}

bool ById(Collider2D* a, Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); }

// Sorts all hits, then keeps the first one of each collider until the buffer is full. Hits A at 2,
// B at 1 and A at 5 give B at 1, then A at 2; the third is dropped. Sorting has to come first, or
// a full buffer could hold far hits and lack near ones.
int CopySortedHits(std::vector<CastHit>& hits, std::span<RaycastHit2D> out, float maxDistance) {
    std::sort(hits.begin(), hits.end(), [](const CastHit& a, const CastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Without the id, hits at equal distance would come out in whatever order the broad phase
        // found them.
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    // One hit per collider: its nearest.
    std::vector<int> seen;
    int n = 0;
    for (const CastHit& h : hits) {
        // Tested before the write, so an empty buffer gives 0 and is never touched.
        if (n >= static_cast<int>(out.size())) break;
        int id = h.collider->GetInstanceID();
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        RaycastHit2D& r = out[n++];
        r.collider = h.collider;
        r.point = h.point;
        r.normal = h.normal;
        r.centroid = h.centroid;
        r.distance = h.distance;
        // A hit at 5 on a cast of 20 gives 0.25. A cast of length 0 would divide by zero, so its
        // fraction is 0. The length is the clamped one: an infinite cast is measured against 1e5.
        r.fraction = maxDistance > 0 ? h.distance / maxDistance : 0;
    }
    return n;
}

// Conservative advancement of one convex piece against one fixture.
bool SweepPiece(const Proxy& cast, const b2Fixture& f, Vec2 dir, float maxDist, CastHit& hit) {
    Proxy target;
    ProxyFromFixture(f, target);
    const b2Transform& xf = f.GetBody()->GetTransform();
    b2Transform at;
    // The piece's vertices are already in world coordinates, so its transform is only the distance
    // travelled; it never turns during the sweep.
    at.SetIdentity();
    float t = 0;
    // Each step moves the piece as far as it can go without passing the surface. A circle of
    // radius 1 at x = 0 moving along +x towards a wall at x = 10 has a gap of 9 closing at rate 1,
    // so t becomes 9; the next pass finds no gap and reports a hit at 9.
    for (int i = 0; i < kMaxAdvanceIterations; ++i) {
        at.p = ToB2(dir * t);
        b2DistanceOutput d = Distance(target, xf, cast, at);
        if (d.distance <= kTouchTolerance) {
            hit.distance = t;
            hit.point = FromB2(d.pointA);
            Vec2 n = FromB2(d.pointB - d.pointA).Normalized();
            // A piece that overlaps at the start, or whose closest points coincide, offers no
            // direction between the two shapes, so the normal faces back against the cast.
            hit.normal = t == 0 || n.SqrLength() == 0 ? -dir : n;
            return true;
        }
        // The gap is above the tolerance here, so the division is sound.
        Vec2 n = FromB2(d.pointB - d.pointA) * (1.0f / d.distance);  // from the fixture to the cast shape
        float approach = -Vec2::Dot(dir, n);
        // Moving away from or alongside a convex shape can never close the gap. A zero direction
        // also ends here, which leaves it only the hits found at t = 0.
        if (approach <= 1e-6f) return false;
        // The gap along n closes by `approach` for each unit travelled: a gap of 3 at a glancing
        // 0.5 allows a step of 6. Both shapes being convex, they cannot meet sooner.
        t += d.distance / approach;
        if (t > maxDist) return false;
    }
    return false;
}

}  // namespace

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool Accepts(const b2Fixture& f, const QueryFilter& filter) {
    const ColliderLink* l = LinkOf(&f);
    // Fixtures without a link are refused, so callers may use LinkOf's result unchecked once this
    // has returned true. The layer is read from the object itself, not from the link's copy.
    return l && filter.Accepts(l->owner->gameObject()->layer(), f.IsSensor());
}

float ClosestOnFixture(const b2Fixture& f, Vec2 p, Vec2& out) {
    // A point inside is its own closest point, at distance 0; only points outside need the
    // distance query.
    if (f.TestPoint(ToB2(p))) {
        out = p;
        return 0;
    }
    Proxy shape, point;
    ProxyFromFixture(f, shape);
    point.storage[0] = ToB2(p);
    // The proxy points at the vertices and does not own them, so `point` has to stay alive and in
    // place until Distance returns.
    point.proxy.m_vertices = point.storage;
    point.proxy.m_count = 1;
    point.proxy.m_radius = 0;
    b2Transform id;
    id.SetIdentity();
    b2DistanceOutput d = Distance(shape, f.GetBody()->GetTransform(), point, id);
    out = FromB2(d.pointA);
    return d.distance;
}

int OverlapPieces(WorldState& s, const std::vector<ShapePiece>& pieces, std::span<Collider2D*> out,
                  const QueryFilter& filter) {
    // All pieces are checked before the first lookup, so one bad coordinate makes the whole query
    // return 0 instead of a partial result.
    for (const ShapePiece& piece : pieces) {
        SKY_FAIL_IF(!Finite(piece.center) || !std::isfinite(piece.radius), 0);
        for (int i = 0; i < piece.count; ++i) SKY_FAIL_IF(!Finite(piece.points[i]), 0);
    }
    std::vector<Collider2D*> found;
    b2Transform id;
    id.SetIdentity();
    for (const ShapePiece& piece : pieces) {
        // Circles of radius 0 pass whatever PieceIsSound says of them, because OverlapPoint asks
        // its question with one.
        if (!PieceIsSound(piece) && !(piece.kind == ShapePiece::Circle && piece.radius >= 0)) continue;
        Proxy q;
        ProxyFromPiece(piece, q);
        ForEachFixtureIn(s, PieceBounds(piece), [&](b2Fixture& f) {
            if (!Accepts(f, filter)) return;
            Collider2D* c = LinkOf(&f)->owner;
            // A collider made of several fixtures, or reached by several pieces, is listed once;
            // looking here also saves the distance test.
            if (std::find(found.begin(), found.end(), c) != found.end()) return;
            Proxy t;
            ProxyFromFixture(f, t);
            if (Distance(t, f.GetBody()->GetTransform(), q, id).distance < kTouchTolerance) found.push_back(c);
        });
    }
    // Sorting before the cut keeps the lowest ids when the buffer is too small. The forms that
    // return one collider rely on this: with room for one they get the first created.
    std::sort(found.begin(), found.end(), ById);
    int n = std::min(static_cast<int>(found.size()), static_cast<int>(out.size()));
    std::copy(found.begin(), found.begin() + n, out.begin());
    return n;
}

int CastPieces(WorldState& s, const std::vector<ShapePiece>& pieces, Vec2 origin, Vec2 dir, float distance,
               std::span<RaycastHit2D> out, const QueryFilter& filter, const b2Body* skipBody) {
    // The pieces already stand at their starting place; `origin` serves only to work out each
    // hit's centroid. `dir` must be of unit length, since distances are multiples of it; the
    // callers below normalize it.
    SKY_FAIL_IF(!Finite(origin) || !Finite(dir), 0);
    float maxDist = ClampDistance(distance);
    // With no direction the cast becomes a test of what the shape overlaps where it stands, and
    // fractions come out as 0.
    if (dir.SqrLength() == 0) maxDist = 0;
    std::vector<CastHit> hits;
    for (const ShapePiece& piece : pieces) {
        if (!PieceIsSound(piece)) continue;
        Proxy cast;
        ProxyFromPiece(piece, cast);
        b2AABB box = PieceBounds(piece);
        b2AABB end = box;
        end.lowerBound += ToB2(dir * maxDist);
        end.upperBound += ToB2(dir * maxDist);
        // The motion is straight, so a box around the start and end boxes covers everything in
        // between.
        box.Combine(end);
        ForEachFixtureIn(s, box, [&](b2Fixture& f) {
            // A null skipBody skips nothing, as every fixture has a body.
            if (f.GetBody() == skipBody || !Accepts(f, filter)) return;
            CastHit h{LinkOf(&f)->owner, 0, {}, {}, {}};
            if (!SweepPiece(cast, f, dir, maxDist, h)) return;
            h.centroid = origin + dir * h.distance;
            // One collider can add a hit for each pairing of piece and fixture; CopySortedHits
            // keeps the nearest.
            hits.push_back(h);
        });
    }
    return CopySortedHits(hits, out, maxDist);
}

int RayAll(WorldState& s, Vec2 origin, Vec2 dir, float distance, std::span<RaycastHit2D> out,
           const QueryFilter& filter) {
    SKY_FAIL_IF(!Finite(origin) || !Finite(dir), 0);
    float maxDist = ClampDistance(distance);
    std::vector<CastHit> hits;
    // Box2D skips shapes that contain the start: those are hits at distance 0.
    b2AABB at;
    at.lowerBound = ToB2(origin) - b2Vec2(kTouchTolerance, kTouchTolerance);
    at.upperBound = ToB2(origin) + b2Vec2(kTouchTolerance, kTouchTolerance);
    ForEachFixtureIn(s, at, [&](b2Fixture& f) {
        // Such a hit has the start as its point and centroid, and a normal facing back along the
        // ray.
        if (Accepts(f, filter) && f.TestPoint(ToB2(origin)))
            hits.push_back({LinkOf(&f)->owner, 0, origin, -dir, origin});
    });
    // Box2D requires a ray of nonzero length, so without one only the shapes around the start are
    // reported.
    if (dir.SqrLength() > 0 && maxDist > 0) {
        struct R : b2RayCastCallback {
            std::vector<CastHit>* hits;
            const QueryFilter* filter;
            Vec2 origin, dir;
            float maxDist;
            float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
                if (Accepts(*f, *filter)) {
                    // Box2D gives a fraction of the segment: 0.25 on a ray of 40 is a distance of
                    // 10.
                    float d = fraction * maxDist;
                    hits->push_back({LinkOf(f)->owner, d, FromB2(p), FromB2(n), origin + dir * d});
                }
                // Returning 1 leaves the ray at full length so that farther fixtures are reported
                // too; returning `fraction` would clip it to the nearest so far.
                return 1;
            }
        } r;
        r.hits = &hits;
        r.filter = &filter;
        r.origin = origin;
        r.dir = dir;
        r.maxDist = maxDist;
        s.world.RayCast(&r, ToB2(origin), ToB2(origin + dir * maxDist));
    }
    return CopySortedHits(hits, out, maxDist);
}

}  // namespace detail

namespace {

// The way to the world state for the casts and overlaps below: syncing first lets them see
// transforms moved since the last step.
detail::WorldState& Synced() {
    PhysicsWorld& w = PhysicsWorld::Current();
    w.SyncTransforms();
    return w.state();
}

std::vector<detail::ShapePiece> CirclePieces(Vec2 c, float r) {
    detail::ShapePiece p;
    p.center = c;
    // A negative radius becomes 0. NaN passes through std::max in this argument order, and the
    // finite check in OverlapPieces then catches it.
    p.radius = std::max(r, 0.0f);
    return {p};
}

std::vector<detail::ShapePiece> BoxPieces(Vec2 c, Vec2 size, float angle) {
    float a = angle * kDeg2Rad;
    Vec2 ux{std::cos(a), std::sin(a)}, uy{-std::sin(a), std::cos(a)};
    // BoxPiece gets the rotated half extents, and the sign of a size is dropped. Size (4, 2) at 90
    // degrees gives (0, 2) and (-1, 0), a box 2 wide and 4 high.
    return {detail::BoxPiece(c, ux * (std::fabs(size.x) * 0.5f), uy * (std::fabs(size.y) * 0.5f))};
}

std::vector<detail::ShapePiece> CapsuleQuery(Vec2 c, Vec2 size, CapsuleDirection2D dir, float angle) {
    float a = angle * kDeg2Rad;
    Vec2 ux{std::cos(a), std::sin(a)}, uy{-std::sin(a), std::cos(a)};
    std::vector<detail::ShapePiece> out;
    // Takes full sizes, unlike BoxPiece above, which is given halves.
    detail::CapsulePieces(c, ux, uy, std::fabs(size.x), std::fabs(size.y), dir, out);
    return out;
}

RaycastHit2D FirstHit(const std::vector<detail::ShapePiece>& pieces, Vec2 origin, Vec2 dir, float distance,
                      const QueryFilter& filter) {
    // The nearest of all, so ties break by creation order as in the All forms.
    std::vector<RaycastHit2D> all(64);
    // CastPieces sorts before it fills the buffer, so all[0] is the nearest however many colliders
    // were hit.
    int n = detail::CastPieces(Synced(), pieces, origin, dir.Normalized(), distance, all, filter, nullptr);
    return n > 0 ? all[0] : RaycastHit2D{};
}

}  // namespace

Vec2 Physics2D::gravity() { return PhysicsWorld::Current().gravity(); }
void Physics2D::SetGravity(Vec2 g) { PhysicsWorld::Current().SetGravity(g); }

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    // Room for one is enough, as the results are sorted before they are cut to the buffer.
    RaycastHit2D one[1];
    return RaycastAll(origin, direction, one, distance, filter) > 0 ? one[0] : RaycastHit2D{};
}
int Physics2D::RaycastAll(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results, float distance,
                          QueryFilter filter) {
    // Returns before Synced, so a call with no room does not bring moved transforms into the
    // world.
    if (results.empty()) return 0;
    return detail::RayAll(Synced(), origin, direction.Normalized(), distance, results, filter);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, QueryFilter filter) {
    Collider2D* one[1] = {};
    return OverlapPoint(point, one, filter) > 0 ? one[0] : nullptr;
}
int Physics2D::OverlapPoint(Vec2 point, std::span<Collider2D*> results, QueryFilter filter) {
    return detail::OverlapPieces(Synced(), CirclePieces(point, 0), results, filter);
}
Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
    Collider2D* one[1] = {};
    return OverlapCircle(center, radius, one, filter) > 0 ? one[0] : nullptr;
}
int Physics2D::OverlapCircle(Vec2 center, float radius, std::span<Collider2D*> results, QueryFilter filter) {
    return detail::OverlapPieces(Synced(), CirclePieces(center, radius), results, filter);
}
Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, QueryFilter filter) {
    Collider2D* one[1] = {};
    return OverlapBox(center, size, angle, one, filter) > 0 ? one[0] : nullptr;
}
int Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, std::span<Collider2D*> results, QueryFilter filter) {
    return detail::OverlapPieces(Synced(), BoxPieces(center, size, angle), results, filter);
}
Collider2D* Physics2D::OverlapCapsule(Vec2 center, Vec2 size, CapsuleDirection2D dir, float angle,
                                      QueryFilter filter) {
    Collider2D* one[1] = {};
    return OverlapCapsule(center, size, dir, angle, one, filter) > 0 ? one[0] : nullptr;
}
int Physics2D::OverlapCapsule(Vec2 center, Vec2 size, CapsuleDirection2D dir, float angle,
                              std::span<Collider2D*> results, QueryFilter filter) {
    return detail::OverlapPieces(Synced(), CapsuleQuery(center, size, dir, angle), results, filter);
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, QueryFilter filter) {
    // The origin is passed twice, to place the shape and as the base of the centroid; the two must
    // agree for the centroid to be the shape's centre at the hit.
    return FirstHit(CirclePieces(origin, radius), origin, direction, distance, filter);
}
int Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, std::span<RaycastHit2D> results,
                             float distance, QueryFilter filter) {
    return detail::CastPieces(Synced(), CirclePieces(origin, radius), origin, direction.Normalized(), distance,
                              results, filter, nullptr);
}
RaycastHit2D Physics2D::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                                QueryFilter filter) {
    return FirstHit(BoxPieces(origin, size, angle), origin, direction, distance, filter);
}
int Physics2D::BoxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction, std::span<RaycastHit2D> results,
                          float distance, QueryFilter filter) {
    return detail::CastPieces(Synced(), BoxPieces(origin, size, angle), origin, direction.Normalized(), distance,
                              results, filter, nullptr);
}
RaycastHit2D Physics2D::CapsuleCast(Vec2 origin, Vec2 size, CapsuleDirection2D dir, float angle, Vec2 direction,
                                    float distance, QueryFilter filter) {
    return FirstHit(CapsuleQuery(origin, size, dir, angle), origin, direction, distance, filter);
}
int Physics2D::CapsuleCastAll(Vec2 origin, Vec2 size, CapsuleDirection2D dir, float angle, Vec2 direction,
                              std::span<RaycastHit2D> results, float distance, QueryFilter filter) {
    return detail::CastPieces(Synced(), CapsuleQuery(origin, size, dir, angle), origin, direction.Normalized(),
                              distance, results, filter, nullptr);
}

Vec2 Physics2D::ClosestPoint(Vec2 point, const Collider2D& collider) { return collider.ClosestPoint(point); }
bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) { return a.IsTouching(b); }
bool Physics2D::IsTouchingLayers(const Collider2D& c, uint32_t mask) { return c.IsTouchingLayers(mask); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The world stores which layers collide, so the flag is turned round here and again when it is
    // read back.
    PhysicsWorld::Current().SetLayerCollision(a, b, !ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !PhysicsWorld::Current().LayersCollide(a, b); }
void Physics2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    PhysicsWorld::Current().IgnoreCollision(a, b, ignore);
}
bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    return PhysicsWorld::Current().IsIgnored(a, b);
}
void Physics2D::SendMouseUpAsButton(Collider2D& collider) {
    SceneObject* obj = collider.gameObject();
    // Destroyed colliders and inactive or destroyed objects hear nothing.
    if (collider.IsDestroyed() || !obj || obj->IsDestroyed() || !obj->activeInHierarchy()) return;
    Engine& engine = Engine::Current();
    const auto& comps = obj->components();
    // `comps` is the object's live list and a callback may change it, so the loop goes by index
    // and reads the size again on each pass.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        // Checked at each turn, as an earlier callback may have destroyed this component.
        if (!c->IsDestroyed()) engine.Guard(c, "MouseUpAsButton", [&] { c->MouseUpAsButton(); });
    }
}

void Physics2D::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

// --- value helpers ---

RigidBody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
// A hit without a collider gives null here, so the result of a missed cast can be asked without a
// check first.
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }
SceneObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision2D::transform() const { return collider ? collider->transform() : nullptr; }
const ContactPoint2D& Collision2D::GetContact(int index) const {
    // Static, so the reference returned for a bad index stays valid after the call.
    static const ContactPoint2D kNone;
    // The limit is the number of contacts filled in, not the size of the array, so unused slots
    // are never handed out.
    SKY_FAIL_IF(index < 0 || index >= contactCount, kNone);
    return contacts[index];
}

}  // namespace sky
