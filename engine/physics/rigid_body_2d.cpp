// RigidBody2D: values kept on the component and mirrored into the Box2D body
// while it is in the world.
#include "engine/physics/rigid_body_2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_world.h"

namespace sky {

namespace {
// Null while the body is out of the world. The methods below branch on this: with a Box2D body
// they read and write it, without one they fall back on the kept values or the transform.
b2Body* BodyOf(const detail::WorldLink<detail::BodyLink>& l) { return l.p ? l.p->body : nullptr; }
}  // namespace

RigidBody2D::~RigidBody2D() {
    if (m_link.p) m_link.p->world->DropBody(*m_link.p, false);
}

void RigidBody2D::EnabledStep() { PhysicsWorld::Current().AddBody(*this); }
void RigidBody2D::DisabledStep() {
    if (m_link.p) m_link.p->world->DropBody(*m_link.p, true);
}

// Box2D recomputes mass from the fixtures when the type changes, which drops a mass given to
// SetMass, so ApplyMass has to follow SetType.
void RigidBody2D::SetBodyType(BodyType t) {
    m_type = t;
    if (b2Body* b = BodyOf(m_link)) {
        b2BodyType bt = t == BodyType::Dynamic ? b2_dynamicBody
                        : t == BodyType::Kinematic ? b2_kinematicBody
                                                   : b2_staticBody;
        b->SetType(bt);
        ++m_link.p->world->shapeVersion;
        ApplyMass();
    }
}

Vec2 RigidBody2D::velocity() const {
    if (b2Body* b = BodyOf(m_link)) return detail::FromB2(b->GetLinearVelocity());
    return m_pendingVelocity;
}
// The value is kept even when the body is static and cannot take it. While a body exists,
// velocity() reads Box2D instead of this copy.
void RigidBody2D::SetVelocity(Vec2 v) {
    SKY_FAIL_IF(!std::isfinite(v.x) || !std::isfinite(v.y), );
    m_pendingVelocity = v;
    if (b2Body* b = BodyOf(m_link)) {
        if (b->GetType() == b2_staticBody) return;
        b->SetLinearVelocity(detail::ToB2(v));
        if (v.x != 0 || v.y != 0) b->SetAwake(true);
    }
}
// The other axis comes from velocity(), so in the world it is the speed the simulation has now,
// not the one last set.
void RigidBody2D::SetVelocityX(float x) { SetVelocity({x, velocity().y}); }
void RigidBody2D::SetVelocityY(float y) { SetVelocity({velocity().x, y}); }

float RigidBody2D::angularVelocity() const {
    if (b2Body* b = BodyOf(m_link)) return b->GetAngularVelocity() * kRad2Deg;
    return m_pendingAngular;
}
// Degrees outside, radians in Box2D: 180 becomes about 3.14. With rotation frozen the body gets 0,
// while m_pendingAngular still holds the requested spin.
void RigidBody2D::SetAngularVelocity(float d) {
    SKY_FAIL_IF(!std::isfinite(d), );
    m_pendingAngular = d;
    if (b2Body* b = BodyOf(m_link)) {
        if (b->GetType() == b2_staticBody) return;
        // Box2D would still turn a fixed-rotation body that is given a spin.
        if (freezeRotation()) d = 0;
        b->SetAngularVelocity(d * kDeg2Rad);
        if (d != 0) b->SetAwake(true);
    }
}

void RigidBody2D::SetLinearDamping(float d) {
    m_linearDamping = d < 0 ? 0 : d;
    if (b2Body* b = BodyOf(m_link)) b->SetLinearDamping(m_linearDamping);
}
void RigidBody2D::SetAngularDamping(float d) {
    m_angularDamping = d < 0 ? 0 : d;
    if (b2Body* b = BodyOf(m_link)) b->SetAngularDamping(m_angularDamping);
}
void RigidBody2D::SetGravityScale(float s) {
    m_gravityScale = s;
    if (b2Body* b = BodyOf(m_link)) {
        b->SetGravityScale(s);
        b->SetAwake(true);
    }
}

void RigidBody2D::SetConstraints(uint32_t c) {
    // Bits outside the three known flags are dropped.
    m_constraints = c & BodyConstraints::kFreezeAll;
    if (b2Body* b = BodyOf(m_link)) {
        b->SetFixedRotation(freezeRotation());
        // The anchor is taken anew on each call while in the world, even if the flags did not
        // change.
        if (m_link.p) m_link.p->frozenPosition = detail::FromB2(b->GetPosition());
    }
}
void RigidBody2D::SetFreezeRotation(bool f) {
    // Only the rotation bit changes and the position bits survive: 3 becomes 7 when set, and 7
    // goes back to 3 when cleared.
    SetConstraints(f ? (m_constraints | BodyConstraints::kFreezeRotation)
                     : (m_constraints & ~BodyConstraints::kFreezeRotation));
}

void RigidBody2D::SetBullet(bool on) {
    m_bullet = on;
    if (b2Body* b = BodyOf(m_link)) b->SetBullet(on);
}

void RigidBody2D::SetSimulated(bool s) {
    m_simulated = s;
    if (b2Body* b = BodyOf(m_link)) {
        // Setting the state it already has must not cost a sync or bump shapeVersion.
        if (b->IsEnabled() == s) return;
        // Re-enabling puts the body where its transform is now.
        if (s) PhysicsWorld::Current().SyncTransforms();
        // Enabling creates the broad-phase proxies at the body's current pose, so the sync has to
        // come before this.
        b->SetEnabled(s);
        ++m_link.p->world->shapeVersion;
    }
}

float RigidBody2D::mass() const {
    if (b2Body* b = BodyOf(m_link)) return b->GetMass();
    return m_mass;
}
void RigidBody2D::SetMass(float m) {
    // Written as a negated comparison so that NaN is refused along with negative values. Zero
    // passes and returns the body to its density-based mass.
    SKY_FAIL_IF(!(m >= 0), );
    m_mass = m;
    ApplyMass();
}
// Scales the density-based mass and inertia to the set mass, leaving the centre where the fixtures
// put it.
void RigidBody2D::ApplyMass() {
    b2Body* b = BodyOf(m_link);
    if (!b) return;
    // Starting again from the fixtures keeps repeated calls from scaling an already scaled result.
    b->ResetMassData();
    // With no set mass the density result just computed stands, and only dynamic bodies carry
    // mass.
    if (m_mass <= 0 || b->GetType() != b2_dynamicBody) return;
    b2MassData md;
    b->GetMassData(&md);
    float k = md.mass > 0 ? m_mass / md.mass : 0;
    b2Vec2 c = md.center;
    // Box2D gives and takes inertia about the body origin, but only the part about the centre of
    // mass scales by k, so the offset term is removed and added back with the new mass. With mass
    // 2, I 3 and centre (1, 0), the central part is 1; a set mass of 4 gives k = 2 and I = 1 * 2 +
    // 4 * 1 = 6. Without density mass k is 0 and so is the inertia.
    md.I = k > 0 ? (md.I - md.mass * b2Dot(c, c)) * k + m_mass * b2Dot(c, c) : 0;
    md.mass = m_mass;
    b->SetMassData(&md);
}

Vec2 RigidBody2D::centerOfMass() const {
    if (b2Body* b = BodyOf(m_link)) return detail::FromB2(b->GetLocalCenter());
    return {};
}
Vec2 RigidBody2D::worldCenterOfMass() const {
    if (b2Body* b = BodyOf(m_link)) {
        // Brings in transform changes made since the last sync; without it the result could be a
        // stale pose.
        PhysicsWorld::Current().SyncTransforms();
        return detail::FromB2(b->GetWorldCenter());
    }
    return Vec2(transform()->position());
}

Vec2 RigidBody2D::position() const {
    if (b2Body* b = BodyOf(m_link)) {
        PhysicsWorld::Current().SyncTransforms();
        return detail::FromB2(b->GetPosition());
    }
    return Vec2(transform()->position());
}
// Writes the transform, not the Box2D body, which catches up at a sync such as the one in
// position(). The object's z is kept.
void RigidBody2D::SetPosition(Vec2 p) {
    Vec3 cur = transform()->position();
    transform()->SetPosition({p.x, p.y, cur.z});
    // Cancels a waiting MovePosition, which would otherwise still pull the body to its old target.
    if (m_link.p) m_link.p->hasMove = false;
}
float RigidBody2D::rotation() const {
    if (b2Body* b = BodyOf(m_link)) {
        PhysicsWorld::Current().SyncTransforms();
        return b->GetAngle() * kRad2Deg;
    }
    return transform()->eulerAngles().z;
}
void RigidBody2D::SetRotation(float degrees) {
    Vec3 e = transform()->eulerAngles();
    e.z = degrees;
    transform()->SetRotation(Quat::Euler(e));
    if (m_link.p) m_link.p->hasMoveRotation = false;
}

// Only records the target, so a second call before the step replaces the first. A body that is
// absent or disabled is not simulated, so it is teleported at once.
void RigidBody2D::MovePosition(Vec2 target) {
    if (!m_link.p || !m_link.p->body->IsEnabled()) {
        SetPosition(target);
        return;
    }
    m_link.p->hasMove = true;
    m_link.p->moveTarget = target;
}
void RigidBody2D::MoveRotation(float degrees) {
    if (!m_link.p || !m_link.p->body->IsEnabled()) {
        SetRotation(degrees);
        return;
    }
    m_link.p->hasMoveRotation = true;
    m_link.p->moveAngle = degrees * kDeg2Rad;
}

// Kinematic and static bodies ignore this, as do bodies out of the world; nothing is kept for
// later. A force acts over the coming step, while an impulse changes velocity immediately: 6 on a
// mass of 2 adds 3. The final true wakes a sleeping body.
void RigidBody2D::AddForce(Vec2 f, ForceMode mode) {
    SKY_FAIL_IF(!std::isfinite(f.x) || !std::isfinite(f.y), );
    b2Body* b = BodyOf(m_link);
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode::Force) b->ApplyForceToCenter(detail::ToB2(f), true);
    else b->ApplyLinearImpulseToCenter(detail::ToB2(f), true);
}
// The point is in world space; off the centre of mass, the push also turns the body.
void RigidBody2D::AddForceAtPosition(Vec2 f, Vec2 p, ForceMode mode) {
    b2Body* b = BodyOf(m_link);
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode::Force) b->ApplyForce(detail::ToB2(f), detail::ToB2(p), true);
    else b->ApplyLinearImpulse(detail::ToB2(f), detail::ToB2(p), true);
}
void RigidBody2D::AddTorque(float t, ForceMode mode) {
    b2Body* b = BodyOf(m_link);
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode::Force) b->ApplyTorque(t, true);
    else b->ApplyAngularImpulse(t, true);
}

void RigidBody2D::SetExcludeLayers(uint32_t mask) {
    m_excludeLayers = mask;
    if (!m_link.p) return;
    // Existing contacts were filtered with the old mask, so each carried collider is filtered
    // again. Out of the world the mask is only stored.
    for (detail::ColliderLink* c : m_link.p->carried) m_link.p->world->Refilter(*c);
}

bool RigidBody2D::IsAwake() const {
    b2Body* b = BodyOf(m_link);
    return b && b->IsAwake();
}
void RigidBody2D::WakeUp() {
    if (b2Body* b = BodyOf(m_link)) b->SetAwake(true);
}
void RigidBody2D::Sleep() {
    if (b2Body* b = BodyOf(m_link)) b->SetAwake(false);
}

}  // namespace sky
