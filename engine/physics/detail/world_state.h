#pragma once
// Inside the physics module only: the Box2D world and the links between our
// components and Box2D bodies and fixtures.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigid_body_2d.h"

namespace sky {
class PhysicsWorld;
}

namespace sky::detail {

// A convex piece of a collider's shape in world space.
struct ShapePiece {
    enum Kind { Circle, Polygon, Edge } kind = Circle;
    Vec2 center;  // circles
    float radius = 0;
    int count = 0;
    Vec2 points[b2_maxPolygonVertices];
};

struct ColliderLink;
struct WorldState;

struct BodyLink {
    WorldState* world = nullptr;
    RigidBody2D* owner = nullptr;
    const Transform* xform = nullptr;  // the owner's
    std::vector<ColliderLink*> carried;
    b2Body* body = nullptr;
    size_t slot = 0;  // place in WorldState::bodies
    uint32_t version = 0;  // transform version last seen
    bool hasMove = false;
    bool hasMoveRotation = false;
    Vec2 moveTarget;
    float moveAngle = 0;
    Vec2 frozenPosition;
    Vec2 savedVelocity;
    float savedAngular = 0;
    // The transform's pose as last read or written, valid while `version` matches.
    b2Vec2 pose;
    float angle = 0;
    bool flatRotation = true;  // rotation about z only
};

struct ColliderLink {
    WorldState* world = nullptr;
    Collider2D* owner = nullptr;
    const Transform* xform = nullptr;  // the owner's, kept for the per-step checks
    Ref<Collider2D> ref;
    int id = 0;                   // the owner's instance id, readable while it is torn down
    b2Body* body = nullptr;       // the carrying body (own static body when ownsBody)
    size_t slot = 0;              // place in WorldState::colliders
    BodyLink* carrier = nullptr;  // the rigid body it rides, if any
    bool ownsBody = false;
    bool dirty = true;
    bool sound = false;  // has a non-degenerate shape in the world
    int layer = 0;
    uint32_t version = 0;
    const Transform* parentSeen = nullptr;  // a new parent may mean a new carrier
    float rel[6] = {};  // world matrix in the carrier's frame, last built
    std::vector<b2Fixture*> fixtures;
    // Whether the object has components other than physics ones; known until
    // the object's component list changes.
    bool receiversKnown = false;
    bool hasReceivers = true;
    bool receiversAtStep = true;  // as last seen before a step
};
bool HasReceivers(ColliderLink& link);

// One touching pair of colliders, keyed by their ids (lower first).
struct ContactPair {
    uint64_t key = 0;
    Ref<Collider2D> a, b;
    bool trigger = false;
    bool quiet = false;  // neither side has anything to tell; no contact points kept
    bool gone = false;   // a side left the world; its exit is sent, it goes at the next settle
    int pointCount = 0;
    Vec2 points[Collision2D::kMaxContacts];
    Vec2 normal;  // from a to b
    float separation[Collision2D::kMaxContacts] = {};
    float impulse[Collision2D::kMaxContacts] = {};
    // Box2D's touching contacts of a pair built at the last step, in the
    // world's contact store; kept while nothing changes about the pair.
    uint32_t firstContact = 0, contactCount = 0;
};

// A pair of colliders by key, with handles to both.
struct PairHandle {
    uint64_t key = 0;
    Ref<Collider2D> a, b;
};

enum class ContactPhase { Enter, Stay, Exit };
struct ContactEvent {
    ContactPhase phase;
    ContactPair pair;
};

class Filter final : public b2ContactFilter {
public:
    explicit Filter(WorldState& s) : m_state(s) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    WorldState& m_state;
};

class Listener final : public b2ContactListener {
public:
    explicit Listener(WorldState& s) : m_state(s) {}
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    WorldState& m_state;
};

struct WorldState {
    explicit WorldState(PhysicsWorld& w);
    ~WorldState();
    PhysicsWorld& owner;
    b2World world;
    Filter filter;
    Listener listener;
    uint32_t matrix[32];
    std::unordered_set<uint64_t> ignoredPairs;
    // In registration order. A removal leaves a hole (null) in its slot, so
    // tearing down many costs each its own; the holes close, order kept, before
    // the next walk over the lists (CloseHoles).
    std::vector<BodyLink*> bodies;
    std::vector<ColliderLink*> colliders;
    size_t holes = 0;
    // Touching after the last step, sorted by key; a gone pair stays in place
    // (readers skip it) until the next settle, so a removal leaves the indices be.
    std::vector<ContactPair> pairs;
    size_t gonePairs = 0;
    size_t loudPairs = 0;            // of those, the ones not quiet (at most; exits only lower it)
    // The pairs whose touching may have changed since the last step: Box2D's
    // begin and end callbacks, a one-way platform switching a contact, a
    // collider's listeners coming or going, the overlap pass's pairs. Only
    // those, and the pairs with someone to tell, are looked at after a step.
    std::vector<PairHandle> changed;
    std::vector<int> receiverChanges;    // colliders whose listeners came or went
    std::vector<Ref<Collider2D>> receiverChecks;  // colliders whose object's components came or went
    std::vector<ContactPair> overlapPairs;  // the overlap pass's, sorted by key
    // Each collider's pairs as (collider id, index into pairs), sorted; rebuilt
    // on the first question after `pairs` changed, so touch tests cost a
    // collider's own contacts rather than the whole world's.
    std::vector<std::pair<int, uint32_t>> pairsByCollider;
    bool pairsIndexStale = true;
    std::vector<ContactPair> sortedPairs;
    std::vector<b2Contact*> scratchContacts[2];
    std::vector<b2Contact*> contactStore[2];  // this step's pairs' contacts and the last step's
    int storeSide = 0;
    struct SweepEntry {
        b2AABB box;
        b2Fixture* fixture;
        ColliderLink* link;
        bool trigger;
    };
    std::vector<SweepEntry> sweep;
    // The colliders the overlap pass looks at (sound, on an enabled body that is
    // not dynamic), in registration order; built again when shapeVersion moved.
    // Anything that makes, drops or rebuilds fixtures, or changes a body's type
    // or simulation, moves shapeVersion.
    std::vector<ColliderLink*> nonDynamic;
    uint64_t shapeVersion = 0;
    uint64_t nonDynamicVersion = ~0ull;
    std::vector<ContactEvent> queue;  // being dispatched
    size_t queueCursor = 0;
    bool dispatching = false;
    // One-way platform pass-through, with whether Box2D had the contact enabled when last looked.
    std::unordered_map<b2Contact*, bool> passingContacts;
    std::vector<ShapePiece> scratchShapes;
    uint64_t steps = 0;
    // TransformChangeCount() when every body and collider last matched its
    // transform; kNeverSynced after the registry changed.
    static constexpr uint64_t kNeverSynced = ~0ull;
    uint64_t syncedChanges = kNeverSynced;
    uint64_t layersSeen = kNeverSynced;  // LayerChangeCount() at the last layer check

    // Registry (physics_world.cpp).
    BodyLink* CarrierFor(const Collider2D& c);
    void Attach(ColliderLink& link);
    void Detach(ColliderLink& link);
    void BuildFixtures(ColliderLink& link);
    void SyncCollider(ColliderLink& link);
    void DropBody(BodyLink& link, bool rehome);
    void DropCollider(ColliderLink& link);
    void Refilter(ColliderLink& link);
    void RefilterAll();
    void AddBodyLink(BodyLink& link);
    void AddColliderLink(ColliderLink& link);
    void CloseHoles();
    // Contacts (physics_contacts.cpp).
    void NoteChange(const b2Contact& c);
    void NoteReceivers(ColliderLink& link);
    void OverlapPass();
    // Box2D's touching contacts of two colliders, in its own order.
    void ContactsBetween(ColliderLink& la, ColliderLink& lb, std::vector<b2Contact*>& out);
    // The pair as it stands after the step; false when not touching. `was` is
    // the pair as it was when nothing changed about it but its points.
    bool BuildPair(const PairHandle& h, const ContactPair* was, ContactPair& out);
    // Turns the step's changes into enter, stay and exit events, in key order.
    void SettlePairs();
    void ExitPairsOf(const Collider2D& c);
    void Dispatch();
    bool Touching(int idA, int idB) const;
    // The indices into `pairs` of the pairs one collider is in, in pair order.
    std::span<const std::pair<int, uint32_t>> PairsOf(int id);
    const ContactPair* FindPair(int idA, int idB) const;
};

inline uint64_t PairKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}
// Every fixture's user data is its collider's link, which holds the collider's Ref.
inline ColliderLink* LinkOf(const b2Fixture* f) {
    return reinterpret_cast<ColliderLink*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Shape helpers shared by the world and the queries.
// Smallest edge or radius a piece may have; anything smaller stays out of Box2D.
inline constexpr float kMinEdge = 0.006f;
inline constexpr float kMinRadius = 1e-4f;
bool PieceIsSound(const ShapePiece& piece);
// Converts a world-space piece into a Box2D shape in `frame`; returns the shape used.
b2Shape* MakeB2Shape(const ShapePiece& piece, const b2Transform& frame, b2PolygonShape& poly,
                     b2CircleShape& circle, b2EdgeShape& edge);
// A box from its centre and half-extent vectors.
ShapePiece BoxPiece(Vec2 center, Vec2 halfX, Vec2 halfY);
// A capsule of world width and height along unit axes, as a box and two circles.
void CapsulePieces(Vec2 center, Vec2 unitX, Vec2 unitY, float width, float height, CapsuleDirection2D dir,
                   std::vector<ShapePiece>& out);
// Exact geometry for distance tests: polygons without Box2D's skin.
struct Proxy {
    b2DistanceProxy proxy;
    b2Vec2 storage[b2_maxPolygonVertices];
};
void ProxyFromPiece(const ShapePiece& piece, Proxy& out);
void ProxyFromFixture(const b2Fixture& fixture, Proxy& out);
b2AABB PieceBounds(const ShapePiece& piece);

}  // namespace sky::detail

namespace sky::detail {

// Query internals (physics_queries.cpp).
struct CastHit {
    Collider2D* collider;
    float distance;
    Vec2 point, normal, centroid;
};
bool Accepts(const b2Fixture& f, const QueryFilter& filter);
// Colliders overlapping any of the pieces, in creation order, deduplicated.
int OverlapPieces(WorldState& s, const std::vector<ShapePiece>& pieces, std::span<Collider2D*> out,
                  const QueryFilter& filter);
// Sweeps the pieces (centre `origin`) along a unit direction; nearest first.
int CastPieces(WorldState& s, const std::vector<ShapePiece>& pieces, Vec2 origin, Vec2 dir, float distance,
               std::span<RaycastHit2D> out, const QueryFilter& filter, const b2Body* skipBody);
// Nearest point of a fixture to a point, and the distance (0 inside).
float ClosestOnFixture(const b2Fixture& f, Vec2 p, Vec2& out);

}  // namespace sky::detail
