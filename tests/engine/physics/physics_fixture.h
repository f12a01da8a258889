/*
 * Gives the physics tests a running engine and short helpers to fill it. A test builds objects,
 * adds a ContactRecorder to those it watches, calls Step and then compares the recorded strings in
 * order. Objects, bodies and colliders are handed out as plain pointers that the tests never
 * delete.
 */
#pragma once
// A small world for the physics tests: objects with bodies and colliders, a
// recorder of contact callbacks, and one physics step per Step().
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"

namespace sky::testing {

// Records every contact callback its object receives as "kind:other".
class ContactRecorder : public Behaviour {
public:
    SKY_COMPONENT(ContactRecorder)
    std::vector<std::string> log;
    // Filled on enter alone; stays and exits leave it as it is.
    std::vector<Collision2D> collisions;
    // Stores the name as text, so the log can still be read after the other object is destroyed.
    void TriggerEntered(Collider2D& o) override { log.push_back("TE:" + o.name()); }
    void TriggerStayed(Collider2D& o) override { log.push_back("TS:" + o.name()); }
    void TriggerExited(Collider2D& o) override { log.push_back("TX:" + o.name()); }
    void CollisionEntered(const Collision2D& c) override {
        log.push_back("CE:" + c.collider->name());
        collisions.push_back(c);
    }
    void CollisionStayed(const Collision2D& c) override { log.push_back("CS:" + c.collider->name()); }
    void CollisionExited(const Collision2D& c) override { log.push_back("CX:" + c.collider->name()); }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log) n += e == entry;
        return n;
    }
};

struct PhysicsTest : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so each one starts with its own engine.
    Engine engine;

    void Step(int steps = 1) {
        // At 0.02 s a tick, a speed of 50 moves a body 1 unit.
        for (int i = 0; i < steps; ++i) engine.Tick(0.02f);
    }
    SceneObject* Object(const std::string& name, Vec2 at, Transform* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->transform()->SetPosition({at.x, at.y, 0});
        return o;
    }
    // A gravity scale of 0 lets a dynamic body hover where it was placed.
    RigidBody2D* Body(SceneObject* o, BodyType type, float gravityScale = 1) {
        auto* rb = o->AddComponent<RigidBody2D>();
        rb->SetBodyType(type);
        rb->SetGravityScale(gravityScale);
        return rb;
    }
    // The size is the full width and height: {1, 1} reaches 0.5 to each side.
    BoxCollider2D* Box(SceneObject* o, Vec2 size, bool trigger = false) {
        auto* c = o->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return c;
    }
    CircleCollider2D* Circle(SceneObject* o, float radius, bool trigger = false) {
        auto* c = o->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return c;
    }
    // A static box collider with no body.
    BoxCollider2D* Wall(const std::string& name, Vec2 at, Vec2 size) { return Box(Object(name, at), size); }
};

}  // namespace sky::testing
