#pragma once
// A 2D rigid body. It moves its own object's transform and carries every
// collider of its subtree that has no nearer body of its own. Values set
// before the body reaches the world are kept and applied when it does.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace sky {

enum class BodyType { Dynamic, Kinematic, Static };
enum class CollisionDetection { Discrete, Continuous };
// Render-side smoothing only: transforms always read the last step's pose.
enum class Interpolation { None, Interpolate, Extrapolate };
enum class ForceMode { Force, Impulse };

namespace BodyConstraints {
inline constexpr uint32_t kNone = 0;
inline constexpr uint32_t kFreezePositionX = 1;
inline constexpr uint32_t kFreezePositionY = 2;
inline constexpr uint32_t kFreezeRotation = 4;
inline constexpr uint32_t kFreezePosition = kFreezePositionX | kFreezePositionY;
inline constexpr uint32_t kFreezeAll = kFreezePosition | kFreezeRotation;
}  // namespace BodyConstraints

class RigidBody2D final : public Component {
    SKY_COMPONENT(RigidBody2D)
    RigidBody2D() = default;
    ~RigidBody2D() override;

    BodyType bodyType() const { return m_type; }
    void SetBodyType(BodyType t);
    bool isKinematic() const { return m_type == BodyType::Kinematic; }

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    void SetVelocityX(float x);
    void SetVelocityY(float y);
    // Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float linearDamping() const { return m_linearDamping; }
    void SetLinearDamping(float d);
    float angularDamping() const { return m_angularDamping; }
    void SetAngularDamping(float d);
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float s);

    uint32_t constraints() const { return m_constraints; }
    void SetConstraints(uint32_t c);
    bool freezeRotation() const { return (m_constraints & BodyConstraints::kFreezeRotation) != 0; }
    void SetFreezeRotation(bool f);

    // Continuous: a fast body does not pass through static and kinematic colliders
    // (Box2D sweeps every dynamic body against those anyway).
    CollisionDetection collisionDetection() const { return m_detection; }
    void SetCollisionDetection(CollisionDetection d) { m_detection = d; }
    // Also swept against other dynamic bodies, for the few fast bodies that need
    // it; costly when many bodies touch, so off unless asked for.
    bool bullet() const { return m_bullet; }
    void SetBullet(bool b);
    Interpolation interpolation() const { return m_interpolation; }
    void SetInterpolation(Interpolation i) { m_interpolation = i; }

    // Off: every collider of the body leaves contacts and queries; the
    // transform can then be moved freely.
    bool simulated() const { return m_simulated; }
    void SetSimulated(bool s);

    // Mass from the colliders' density unless set; 0 reads as "automatic".
    float mass() const;
    void SetMass(float m);
    // In the body's own frame, and in the world.
    Vec2 centerOfMass() const;
    Vec2 worldCenterOfMass() const;

    // The body's pose. Setting it teleports the body and its transform.
    Vec2 position() const;
    void SetPosition(Vec2 p);
    float rotation() const;  // degrees
    void SetRotation(float degrees);
    // Kinematic motion through the body: arrives at the next physics step.
    void MovePosition(Vec2 target);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    // Layers this body's colliders never touch.
    uint32_t excludeLayers() const { return m_excludeLayers; }
    void SetExcludeLayers(uint32_t mask);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();
    // True while the body is in the world (enabled and on an active object).
    bool InWorld() const { return m_link.p != nullptr; }

    void EnabledStep() override;
    void DisabledStep() override;

private:
    friend class PhysicsWorld;
    friend struct detail::WorldState;
    // Re-applies a set mass after the fixtures change.
    void ApplyMass();
    BodyType m_type = BodyType::Dynamic;
    float m_linearDamping = 0;
    float m_angularDamping = 0.05f;
    float m_gravityScale = 1;
    float m_mass = 0;
    uint32_t m_constraints = 0;
    uint32_t m_excludeLayers = 0;
    CollisionDetection m_detection = CollisionDetection::Discrete;
    bool m_bullet = false;
    Interpolation m_interpolation = Interpolation::None;
    bool m_simulated = true;
    Vec2 m_pendingVelocity;
    float m_pendingAngular = 0;
    detail::WorldLink<detail::BodyLink> m_link;
};

}  // namespace sky
