// The physics module: the Box2D world, registration of bodies and colliders,
// transform sync and the step.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/layer_changes.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/transform_changes.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/rigid_body_2d.h"

namespace sky {

using detail::BodyLink;
using detail::ColliderLink;
using detail::WorldState;

namespace {

// How many passes Box2D's velocity and position solvers make in each step. More passes make stacks
// and joints stiffer and cost time for each contact.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType ToB2(BodyType t) {
    switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    }
    // Reached only by a value outside the enum, which then counts as dynamic.
    return b2_dynamicBody;
}

// A placement in Box2D's terms: position in the xy plane and the angle about z in radians.
struct Pose {
    b2Vec2 position;
    float angle;
};

// Drops z and turns the transform's Euler degrees into radians, so a transform turned 90 degrees
// gives an angle of about 1.5708.
Pose PoseOf(const Transform& t) {
    Vec3 p = t.position();
    return {{p.x, p.y}, t.eulerAngles().z * kDeg2Rad};
}

// Refreshes the cached pose of a body's transform when it changed.
void ReadPose(BodyLink& b) {
    const Transform& t = *b.xform;
    // The version decides alone. A caller that has just written the transform must store the new
    // version itself, or its own write is read back here as a move.
    if (t.version() == b.version) return;
    b.version = t.version();
    Vec3 p = t.position();
    Quat q = t.rotation();
    b.pose = {p.x, p.y};
    b.flatRotation = std::fabs(q.x) < 1e-7f && std::fabs(q.y) < 1e-7f;
    // A rotation about z alone has q.z = sin(a/2) and q.w = cos(a/2), so z = w = 0.7071 gives 2 *
    // pi/4 = pi/2. The result can lie anywhere from -2 pi to 2 pi, which is why angles are
    // compared by remainder and not directly. A tilted transform has no such short form and takes
    // its Euler z.
    b.angle = b.flatRotation ? 2 * std::atan2(q.z, q.w) : t.eulerAngles().z * kDeg2Rad;
}

// Position must match exactly, while the angle gets a small tolerance. The remainder removes whole
// turns, so angles of 0 and 2 pi count as the same.
bool SamePose(const b2Body& body, const Pose& p) {
    b2Vec2 d = body.GetPosition() - p.position;
    float da = std::remainder(body.GetAngle() - p.angle, 2 * kPi);
    return d.x == 0 && d.y == 0 && std::fabs(da) < 1e-6f;
}

// The collider's world axes and origin in the carrying body's frame.
void RelativeFrame(const Transform& t, const b2Body& body, float out[6]) {
    const Mat4& m = t.localToWorldMatrix();
    Vec3 o = m.MultiplyPoint({0, 0, 0}), x = m.MultiplyVector({1, 0, 0}), y = m.MultiplyVector({0, 1, 0});
    const b2Transform& xf = body.GetTransform();
    // The origin is a point, so the body's position and rotation are both undone; the axes are
    // directions, so only the rotation is. With the body at (10, 0) turned 90 degrees, a collider
    // origin at (10, 2) becomes (2, 0). Scale and shear stay in the lengths and angle of the two
    // axes, so a change in either shows up in the six numbers.
    b2Vec2 lo = b2MulT(xf, b2Vec2(o.x, o.y));
    b2Vec2 lx = b2MulT(xf.q, b2Vec2(x.x, x.y)), ly = b2MulT(xf.q, b2Vec2(y.x, y.y));
    float v[6] = {lo.x, lo.y, lx.x, lx.y, ly.x, ly.y};
    std::copy(v, v + 6, out);
}

// The tolerance grows with the value: 1e-5 around 0, 1e-4 around 9. It absorbs the rounding left
// when body and collider move together, which would otherwise rebuild fixtures for an unchanged
// shape.
bool SameFrame(const float a[6], const float b[6]) {
    for (int i = 0; i < 6; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-5f * (1 + std::fabs(a[i]))) return false;
    return true;
}

}  // namespace

// Walks from the collider's own object up through its parents, so the nearest body wins. A body
// that is not in the world is passed over and the search goes on upwards. Null means the collider
// needs a static body of its own.
BodyLink* detail::WorldState::CarrierFor(const Collider2D& c) {
    for (Transform* t = c.transform(); t; t = t->parent()) {
        if (auto* rb = t->gameObject()->GetComponent<RigidBody2D>())
            if (rb->InWorld()) return rb->m_link.p;
    }
    return nullptr;
}

// --- WorldState ---------------------------------------------------------------

detail::WorldState::WorldState(PhysicsWorld& w)
    : owner(w), world(b2Vec2(0, -9.81f)), filter(*this), listener(*this) {
    // One row per layer and one bit per other layer, all set: every layer collides with every
    // other until SetLayerCollision clears a pair.
    std::fill(matrix, matrix + 32, 0xFFFFFFFFu);
    world.SetContactFilter(&filter);
    world.SetContactListener(&listener);
    world.SetAutoClearForces(true);
    // Resting bodies stay awake: Box2D does not update a contact between a
    // sleeping body and a static one, so a trigger or platform mask that
    // changes over a resting body would never be noticed.
    world.SetAllowSleeping(false);
}

// Frees the links and clears the components' pointers to them. The Box2D bodies and fixtures are
// left to the world member, which owns them and goes down after this body has run. Holes are
// closed first because the loops dereference each entry.
detail::WorldState::~WorldState() {
    // Components may outlive the module only in teardown; leave them unlinked.
    CloseHoles();
    for (ColliderLink* l : colliders) {
        l->owner->m_link.p = nullptr;
        delete l;
    }
    for (BodyLink* l : bodies) {
        l->owner->m_link.p = nullptr;
        delete l;
    }
}

// The slot is the link's index in the list, which lets DropBody find its entry without a search.
void detail::WorldState::AddBodyLink(BodyLink& link) {
    link.slot = bodies.size();
    bodies.push_back(&link);
}

void detail::WorldState::AddColliderLink(ColliderLink& link) {
    link.slot = colliders.size();
    colliders.push_back(&link);
}

// Drops leave null entries instead of shifting the lists, so a loop that dereferences entries has
// to call this first. Erasing moves the later links down, hence the renumbering: with the middle
// of three bodies dropped, the last one goes from slot 2 to slot 1.
void detail::WorldState::CloseHoles() {
    if (holes == 0) return;
    holes = 0;
    std::erase(bodies, nullptr);
    std::erase(colliders, nullptr);
    ++shapeVersion;
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->slot = i;
    for (size_t i = 0; i < colliders.size(); ++i) colliders[i]->slot = i;
}

// Gives a detached link a Box2D body and fixtures: either it rides the carrier's body and is
// listed in `carried`, or it gets a static body that it owns. Resetting syncedChanges makes the
// next SyncTransforms do a full pass even if no transform moves.
void detail::WorldState::Attach(ColliderLink& link) {
    syncedChanges = kNeverSynced;
    ++shapeVersion;
    link.carrier = CarrierFor(*link.owner);
    link.parentSeen = link.owner->transform()->parent();
    if (link.carrier) {
        link.body = link.carrier->body;
        link.ownsBody = false;
        link.carrier->carried.push_back(&link);
    } else {
        Pose p = PoseOf(*link.owner->transform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = p.position;
        def.angle = p.angle;
        link.body = world.CreateBody(&def);
        link.ownsBody = true;
    }
    link.dirty = true;
    BuildFixtures(link);
}

// Undoes Attach and can be called on a link that is already detached. Only a body the link owns is
// destroyed; a carrier's body loses just these fixtures. The link itself stays registered, so
// Attach can follow.
void detail::WorldState::Detach(ColliderLink& link) {
    syncedChanges = kNeverSynced;
    ++shapeVersion;
    if (!link.body) return;
    for (b2Fixture* f : link.fixtures) link.body->DestroyFixture(f);
    link.fixtures.clear();
    if (link.ownsBody) world.DestroyBody(link.body);
    if (link.carrier) std::erase(link.carrier->carried, &link);
    link.body = nullptr;
    link.carrier = nullptr;
    link.ownsBody = false;
    link.sound = false;
}

// Replaces all fixtures of an attached link with ones made from the collider's current shape and
// material, then records the layer, version and relative frame they were built from. Later syncs
// compare against that record to decide whether another rebuild is needed.
void detail::WorldState::BuildFixtures(ColliderLink& link) {
    Collider2D& c = *link.owner;
    ++shapeVersion;
    for (b2Fixture* f : link.fixtures) link.body->DestroyFixture(f);
    link.fixtures.clear();
    scratchShapes.clear();
    c.BuildWorldShape(scratchShapes);
    const b2Transform& frame = link.body->GetTransform();
    // Pieces too small to be sound stay out of Box2D; with none left the
    // collider is out of the world until its size is valid again.
    for (const ShapePiece& piece : scratchShapes) {
        if (!PieceIsSound(piece)) continue;
        // CreateFixture clones the shape it is given, so these locals only need to live until that
        // call.
        b2PolygonShape poly;
        b2CircleShape circle;
        b2EdgeShape edge;
        b2FixtureDef def;
        def.shape = MakeB2Shape(piece, frame, poly, circle, edge);
        def.density = c.density();
        def.friction = c.friction();
        def.restitution = c.bounciness();
        def.isSensor = c.isTrigger();
        // The fixture carries the link's raw address, so a link must be detached before it is
        // deleted, as DropCollider does.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&link);
        link.fixtures.push_back(link.body->CreateFixture(&def));
    }
    link.sound = !link.fixtures.empty();
    link.layer = c.gameObject()->layer();
    link.version = c.transform()->version();
    RelativeFrame(*c.transform(), *link.body, link.rel);
    link.dirty = false;
    // The carrier's mass depends on the fixtures just replaced.
    if (link.carrier) link.carrier->owner->ApplyMass();
}

void detail::WorldState::DropCollider(ColliderLink& link) {
    Detach(link);
    SKY_ASSERT(link.slot < colliders.size() && colliders[link.slot] == &link);
    // A null keeps the other links' slots valid until CloseHoles renumbers them.
    colliders[link.slot] = nullptr;
    ++holes;
    link.owner->m_link.p = nullptr;
    delete &link;
}

void detail::WorldState::DropBody(BodyLink& link, bool rehome) {
    syncedChanges = kNeverSynced;
    // Copied because Detach erases each link from the carrier's own list, and because the links
    // are needed again after the carrier is deleted.
    std::vector<ColliderLink*> carried = link.carried;
    for (ColliderLink* c : carried) Detach(*c);
    // Comes after the detaching: DestroyBody frees any fixtures still on the body, and the
    // colliders' links would keep pointers to them.
    world.DestroyBody(link.body);
    SKY_ASSERT(link.slot < bodies.size() && bodies[link.slot] == &link);
    bodies[link.slot] = nullptr;
    ++holes;
    // Cleared before the re-attaching below, so that CarrierFor cannot hand out the deleted link.
    // The colliders then ride a body farther up, or get static bodies of their own.
    link.owner->m_link.p = nullptr;
    delete &link;
    if (rehome)
        for (ColliderLink* c : carried) Attach(*c);
}

void detail::WorldState::Refilter(ColliderLink& link) {
    if (link.fixtures.empty()) return;
    for (b2Fixture* f : link.fixtures) f->Refilter();
    // Box2D pairs touched proxies only after its next solve; re-posing the body
    // asks for new pairs at the start of the next step instead.
    b2Body& b = *link.body;
    b.SetTransform(b.GetPosition(), b.GetAngle());
    if (b.GetType() != b2_staticBody) b.SetAwake(true);
}

void detail::WorldState::RefilterAll() {
    CloseHoles();
    for (ColliderLink* l : colliders) Refilter(*l);
}

// --- PhysicsWorld -------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : m_state(std::make_unique<WorldState>(*this)) {}
// Defined here because the unique_ptr's deleter needs the complete WorldState, which the header
// only declares.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().Module<PhysicsWorld>(); }
PhysicsWorld* PhysicsWorld::Find() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindModule<PhysicsWorld>() : nullptr;
}

Vec2 PhysicsWorld::gravity() const { return detail::FromB2(m_state->world.GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 g) {
    m_state->world.SetGravity(detail::ToB2(g));
    m_state->CloseHoles();
    for (BodyLink* b : m_state->bodies) b->body->SetAwake(true);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    SKY_FAIL_IF(a < 0 || a >= 32 || b < 0 || b >= 32, );
    uint32_t* m = m_state->matrix;
    if (collide) {
        // Both rows are written to keep the matrix symmetric: for layers 3 and 5, bit 5 of row 3
        // and bit 3 of row 5. LayersCollide relies on this and reads one row only.
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    } else {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    }
    m_state->RefilterAll();
}

void PhysicsWorld::SetLayerCollision(std::string_view a, std::string_view b, bool collide) {
    int la = Layers::NameToLayer(a), lb = Layers::NameToLayer(b);
    SKY_FAIL_IF(la < 0 || lb < 0, );
    SetLayerCollision(la, lb, collide);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (m_state->matrix[a] >> b) & 1u;
}

void PhysicsWorld::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    uint64_t key = detail::PairKey(a.GetInstanceID(), b.GetInstanceID());
    if (ignore) m_state->ignoredPairs.insert(key);
    else m_state->ignoredPairs.erase(key);
    // Contacts may already exist under the old rule, so both colliders are filtered again. One
    // that is not in the world has no link and picks the rule up when it is added.
    if (a.m_link.p) m_state->Refilter(*a.m_link.p);
    if (b.m_link.p) m_state->Refilter(*b.m_link.p);
}

bool PhysicsWorld::IsIgnored(const Collider2D& a, const Collider2D& b) const {
    return m_state->ignoredPairs.count(detail::PairKey(a.GetInstanceID(), b.GetInstanceID())) > 0;
}

uint64_t PhysicsWorld::stepCount() const { return m_state->steps; }

void PhysicsWorld::AddBody(RigidBody2D& rb) {
    // A second call for a registered body does nothing.
    if (rb.m_link.p) return;
    WorldState& s = *m_state;
    s.syncedChanges = WorldState::kNeverSynced;
    Pose p = PoseOf(*rb.transform());
    b2BodyDef def;
    def.type = ToB2(rb.m_type);
    def.position = p.position;
    def.angle = p.angle;
    // Velocities set before the body existed take effect now; the angular one is kept in degrees
    // per second and Box2D wants radians.
    def.linearVelocity = detail::ToB2(rb.m_pendingVelocity);
    def.angularVelocity = rb.m_pendingAngular * kDeg2Rad;
    def.linearDamping = rb.m_linearDamping;
    def.angularDamping = rb.m_angularDamping;
    def.gravityScale = rb.m_gravityScale;
    def.fixedRotation = rb.freezeRotation();
    def.bullet = rb.m_bullet;
    def.enabled = rb.m_simulated;
    auto* link = new BodyLink;
    link->world = &s;
    link->owner = &rb;
    link->xform = rb.transform();
    link->body = s.world.CreateBody(&def);
    // The complement cannot equal the current version, so ReadPose is sure to fill the cached
    // pose.
    link->version = ~rb.transform()->version();
    ReadPose(*link);
    link->frozenPosition = {p.position.x, p.position.y};
    // Must be set before the subtree is visited, since CarrierFor finds the new body through this
    // pointer.
    rb.m_link.p = link;
    s.AddBodyLink(*link);
    // Colliders of the subtree that rode a farther body (or none) now ride this one.
    rb.gameObject()->VisitTree([&](SceneObject* o) {
        for (Collider2D* c : o->GetComponents<Collider2D>()) {
            ColliderLink* cl = c->m_link.p;
            if (!cl || cl->carrier == link) continue;
            // A collider with a nearer body in between keeps that one.
            if (s.CarrierFor(*c) != link) continue;
            s.Detach(*cl);
            s.Attach(*cl);
        }
        return true;
    });
}

void PhysicsWorld::ComponentListChanged(SceneObject& obj) {
    for (const auto& c : obj.components()) {
        auto* col = KindCast<Collider2D>(c.get());
        if (!col || !col->m_link.p) continue;
        // Only marks and queues the collider; the receivers are looked up at the start of the next
        // step, so several changes before it do not each cost a lookup.
        col->m_link.p->receiversKnown = false;
        m_state->receiverChecks.push_back(col);
    }
}

void PhysicsWorld::RemoveBody(RigidBody2D& rb) {
    if (rb.m_link.p) m_state->DropBody(*rb.m_link.p, true);
}

void PhysicsWorld::AddCollider(Collider2D& c) {
    if (c.m_link.p) return;
    auto* link = new ColliderLink;
    link->world = m_state.get();
    link->owner = &c;
    link->ref = Ref<Collider2D>(&c);
    link->id = c.GetInstanceID();
    link->xform = c.transform();
    link->receiversAtStep = detail::HasReceivers(*link);
    c.m_link.p = link;
    m_state->AddColliderLink(*link);
    m_state->Attach(*link);
}

void PhysicsWorld::RemoveCollider(Collider2D& c, bool sendExits) {
    if (!c.m_link.p) return;
    m_state->DropCollider(*c.m_link.p);
    // The link is already deleted here, so the pairs are found through the collider itself.
    if (sendExits) m_state->ExitPairsOf(c);
}

// Every query and step starts here, so it returns at once when no transform has
// moved since the last full pass; otherwise it compares each body and collider
// with its transform's version.
void PhysicsWorld::SyncTransforms() {
    WorldState& s = *m_state;
    const uint64_t changes = TransformChangeCount();
    if (s.syncedChanges == changes) return;
    s.CloseHoles();
    // Bodies go before colliders: a collider's relative frame is measured against its body, and a
    // stale body pose would make a plain move look like a changed shape.
    for (BodyLink* b : s.bodies) {
        if (b->xform->version() == b->version) continue;
        ReadPose(*b);
        Pose p{b->pose, b->angle};
        // A broken placement must not reach Box2D's tree.
        if (!p.position.IsValid() || !std::isfinite(p.angle)) {
            Log::WarningOnce("physics.badpose", "a body's transform is not finite; the body stays where it was",
                             b->owner);
            continue;
        }
        // Skips bodies whose transform has a new version but the same pose, which spares Box2D the
        // update of its tree.
        if (!SamePose(*b->body, p)) {
            b->body->SetTransform(p.position, p.angle);
            b->frozenPosition = {p.position.x, p.position.y};
            if (b->body->GetType() != b2_staticBody) b->body->SetAwake(true);
        }
    }
    bool settled = true;
    for (ColliderLink* l : s.colliders) {
        if (l->dirty || l->xform->version() != l->version) s.SyncCollider(*l);
        settled = settled && !l->dirty;
    }
    // A collider left dirty (a shape that could not be built) is tried again next time.
    s.syncedChanges = settled && TransformChangeCount() == changes ? changes : WorldState::kNeverSynced;
}

void detail::WorldState::SyncCollider(ColliderLink& link) {
    Collider2D& c = *link.owner;
    const Transform& t = *link.xform;
    if (!link.dirty && t.version() == link.version) return;
    link.version = t.version();
    // The parent check is cheap and spares the walk up the tree on ordinary moves. A new parent
    // matters only if it leads to another carrier; then the fixtures must move to a different
    // Box2D body.
    if (t.parent() != link.parentSeen && CarrierFor(c) != link.carrier) {
        Detach(link);
        Attach(link);
        return;
    }
    if (link.ownsBody) {
        Pose p = PoseOf(t);
        SKY_FAIL_IF(!p.position.IsValid() || !std::isfinite(p.angle), );
        if (!SamePose(*link.body, p)) link.body->SetTransform(p.position, p.angle);
    }
    float rel[6];
    RelativeFrame(t, *link.body, rel);
    for (float v : rel)
        if (!std::isfinite(v)) return;  // a broken placement keeps the last sound shape
    // A collider that moved along with its body has the same relative frame and keeps its
    // fixtures, and with them its contacts. A collider shifted, turned or scaled relative to the
    // body is rebuilt.
    if (link.dirty || !SameFrame(rel, link.rel)) BuildFixtures(link);
}

namespace {

// Turns a requested move into the velocity that covers it in one step, so the body sweeps towards
// the target and meets things on the way. A target 0.1 units off with dt 0.02 gives 5 units per
// second. dt must not be zero. The body's real velocity is saved for AfterStep.
void BeforeStep(BodyLink& b, float dt) {
    b2Body& body = *b.body;
    uint32_t frozen = b.owner->constraints();
    if (b.hasMove || b.hasMoveRotation) {
        b.savedVelocity = detail::FromB2(body.GetLinearVelocity());
        b.savedAngular = body.GetAngularVelocity();
    }
    if (b.hasMove) {
        b2Vec2 v = (detail::ToB2(b.moveTarget) - body.GetPosition());
        v *= 1.0f / dt;
        body.SetLinearVelocity(v);
        body.SetAwake(true);
    }
    if (b.hasMoveRotation) {
        // The remainder picks the short way round: from 350 to 10 degrees it turns by +20, not
        // -340.
        float d = std::remainder(b.moveAngle - body.GetAngle(), 2 * kPi);
        body.SetAngularVelocity(d / dt);
        body.SetAwake(true);
    }
    // Runs after the move velocities are set, so a frozen axis wins over a requested move during
    // the solve.
    if (frozen & BodyConstraints::kFreezeRotation) body.SetAngularVelocity(0);
    if (frozen & BodyConstraints::kFreezePosition) {
        b2Vec2 v = body.GetLinearVelocity();
        if (frozen & BodyConstraints::kFreezePositionX) v.x = 0;
        if (frozen & BodyConstraints::kFreezePositionY) v.y = 0;
        body.SetLinearVelocity(v);
        // Taken afresh before each step, so a frozen body that was placed elsewhere is held at its
        // new position.
        b.frozenPosition = detail::FromB2(body.GetPosition());
    }
}

void AfterStep(BodyLink& b) {
    b2Body& body = *b.body;
    uint32_t frozen = b.owner->constraints();
    if (b.hasMove || b.hasMoveRotation) {
        b2Vec2 p = b.hasMove ? detail::ToB2(b.moveTarget) : body.GetPosition();
        float a = b.hasMoveRotation ? b.moveAngle : body.GetAngle();
        // Lands exactly on the target, whatever contacts or Box2D's limits did to the motion. The
        // borrowed velocity is then swapped for the saved one, so the move leaves no momentum
        // behind, and the request is cleared because it lasts one step.
        body.SetTransform(p, a);
        if (b.hasMove) body.SetLinearVelocity(detail::ToB2(b.savedVelocity));
        if (b.hasMoveRotation) body.SetAngularVelocity(b.savedAngular);
        b.hasMove = b.hasMoveRotation = false;
    }
    // The solver can still push a frozen body out of an overlap, so frozen axes are put back. This
    // follows the move above and therefore overrides its target on those axes.
    if (frozen & BodyConstraints::kFreezePosition) {
        b2Vec2 p = body.GetPosition();
        if (frozen & BodyConstraints::kFreezePositionX) p.x = b.frozenPosition.x;
        if (frozen & BodyConstraints::kFreezePositionY) p.y = b.frozenPosition.y;
        if (p != body.GetPosition()) body.SetTransform(p, body.GetAngle());
    }
}

// The rotation about z from Box2D's cosine and sine, without trigonometry.
Quat QuatFromRot(const b2Rot& r) {
    float c = r.c, s = r.s;
    // Half-angle formulas, split so that the divisor is at least about 1.41. At 90 degrees c = 0
    // and s = 1 give z = w = 0.7071. At 180 degrees w is 0 and this branch would divide by it; the
    // other one gives z = 1, w = 0.
    if (c >= 0) {
        float w = std::sqrt((1 + c) * 0.5f);
        return {0, 0, s / (2 * w), w};
    }
    float z = std::sqrt((1 - c) * 0.5f);
    return {0, 0, z, s / (2 * z)};
}

// Writes the body's pose to its transform; colliders on the same object keep
// their shapes (their pose relative to the body did not change).
void WriteBack(BodyLink& b) {
    b2Body& body = *b.body;
    if (body.GetType() == b2_staticBody || !body.IsEnabled()) return;
    // Writing back a parent body may have moved this transform since the sync. Reading it again
    // makes the comparison below use where the object is now, so it is returned to its own body's
    // pose.
    ReadPose(b);
    const b2Vec2& pos = body.GetPosition();
    float angle = body.GetAngle();
    bool moved = pos != b.pose;
    bool turned = angle != b.angle && std::fabs(std::remainder(angle - b.angle, 2 * kPi)) >= 1e-6f;
    if (!moved && !turned) return;
    Transform& t = *b.owner->transform();
    if (turned) {
        if (b.flatRotation) {
            t.SetRotation(QuatFromRot(body.GetTransform().q));
        } else {
            // A tilted object keeps its x and y angles; only z comes from the simulation.
            Vec3 e = t.eulerAngles();
            e.z = angle * kRad2Deg;
            t.SetRotation(Quat::Euler(e));
        }
        b.angle = angle;
    }
    if (moved) {
        if (t.parent()) t.SetPosition({pos.x, pos.y, t.position().z});
        else t.SetLocalPosition({pos.x, pos.y, t.localPosition().z});
        // The cache holds Box2D's own values, not ones read back through the transform, so
        // rounding there does not make a resting body look moved.
        b.pose = pos;
    }
    // Marks this write as known, otherwise the next sync would treat it as a move from outside.
    // Colliders on the same transform are marked too. Those on child objects have transforms of
    // their own and go through SyncCollider, which finds their relative frame unchanged.
    b.version = t.version();
    for (ColliderLink* c : b.carried)
        if (c->xform == &t && c->sound) c->version = t.version();
}

}  // namespace

void PhysicsWorld::PhysicsSimulate(float fixedDelta) {
    WorldState& s = *m_state;
    s.CloseHoles();
    // Pairs count as well: after the last collider is gone, pairs left over still have to be
    // settled and dispatched.
    if (s.colliders.empty() && s.bodies.empty() && s.pairs.empty()) return;
    // A collider's object gaining or losing components that hear its contacts
    // is seen once per step.
    for (const Ref<Collider2D>& r : s.receiverChecks)
        if (Collider2D* c = r.GetEvenIfDestroyed(); c && c->m_link.p) s.NoteReceivers(*c->m_link.p);
    s.receiverChecks.clear();
    // Layer changes are seen once per step; queries read layers live. With no
    // layer changed anywhere since the last look there is nothing to see.
    if (const uint64_t layers = LayerChangeCount(); layers != s.layersSeen) {
        // Stored before the loop, so the next step looks again only if a layer changes after this
        // point.
        s.layersSeen = layers;
        for (ColliderLink* l : s.colliders) {
            int layer = l->owner->gameObject()->layer();
            if (layer == l->layer) continue;
            l->layer = layer;
            s.Refilter(*l);
        }
    }
    // The order matters from here on: transforms go into Box2D, requested moves become velocities,
    // the world steps, and poses go back out. The pair passes come last and so see objects where
    // the step left them. The loops over bodies assume that none is dropped meanwhile, since a
    // dropped one leaves a null entry.
    SyncTransforms();
    for (BodyLink* b : s.bodies) BeforeStep(*b, fixedDelta);
    s.world.Step(fixedDelta, kVelocityIterations, kPositionIterations);
    ++s.steps;
    for (BodyLink* b : s.bodies) {
        AfterStep(*b);
        WriteBack(*b);
    }
    s.OverlapPass();
    s.SettlePairs();
    s.Dispatch();
}

}  // namespace sky
