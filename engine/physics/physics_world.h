#pragma once
// The physics module of an engine context: one Box2D world, the collision
// matrix, the registered bodies and colliders, and the contact bookkeeping.
// Game code talks to it through the components and Physics2D.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics_types.h"

namespace sky {

class RigidBody2D;
class Collider2D;
namespace detail {
struct WorldState;
}

class PhysicsWorld final : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    // The current engine's world, made on first use.
    static PhysicsWorld& Current();
    // The current engine's world if it exists.
    static PhysicsWorld* Find();

    void PhysicsSimulate(float fixedDelta) override;
    void ComponentListChanged(SceneObject& obj) override;

    Vec2 gravity() const;
    void SetGravity(Vec2 g);
    void SetLayerCollision(int a, int b, bool collide);
    // By the names of sky::Layers; an unknown name is refused with a log line.
    void SetLayerCollision(std::string_view a, std::string_view b, bool collide);
    bool LayersCollide(int a, int b) const;
    void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore);
    bool IsIgnored(const Collider2D& a, const Collider2D& b) const;
    // Brings moved transforms, changed layers and rebuilt shapes into the world.
    void SyncTransforms();
    // Steps taken so far.
    uint64_t stepCount() const;

    // Component bookkeeping.
    void AddBody(RigidBody2D& body);
    void RemoveBody(RigidBody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider, bool sendExits);
    detail::WorldState& state() { return *m_state; }
    const detail::WorldState& state() const { return *m_state; }

private:
    std::unique_ptr<detail::WorldState> m_state;
};

}  // namespace sky
