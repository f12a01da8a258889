/*
 * Steps physics at a fixed rate and resets the shared combat, team and boss-leg state both before
 * and after a test, so tests do not depend on their order. The builders return raw pointers to
 * components whose objects live in the engine's scene. Such a pointer is good only until its
 * object is destroyed, so tests hold a sky::Ref where that may happen.
 */
#pragma once
// A physics world without a window for the gunner projectiles: sturdy foes
// that count their hits, an owner body, and projectiles built in code.
#include <gtest/gtest.h>

#include <string>

#include "content/heroes/hero_body.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/projectiles/boss_leg_hooks.h"
#include "game/team/controlable.h"
#include "game/team/team_launch_resets.h"

class GunnerWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 50;

    // Members are built before the constructor's body and destroyed after the destructor's body,
    // so both sets of resets run while the engine exists.
    sky::Engine engine;
    sky::LogCapture log;

    GunnerWorld() {
        CombatHooks::Reset();
        ResetTeamServices();
        BossLegHooks::Reset();
        content::NameHeroLayers();
    }
    ~GunnerWorld() override {
        // Hooks set by a test may capture its local variables, so they must be gone before another
        // test runs.
        BossLegHooks::Reset();
        ResetTeamServices();
        CombatHooks::Reset();
    }

    // A foe at (x, y) whose hits are counted in `hits`.
    Mainbehavier* Foe(sky::Vec2 at, sky::Vec2 size, int& hits, const std::string& tag = "enemy",
                      sky::Transform* parent = nullptr) {
        sky::SceneObject* o = sky::SceneObject::Create("Foe", parent);
        o->SetTag(tag);
        o->SetLayer(sky::Layers::NameToLayer("Enemy"));
        o->transform()->SetPosition({at.x, at.y, 0});
        // A foe with a parent is a part of it, such as a boss's leg: it gets no body of its own
        // and its box is a trigger.
        if (!parent) o->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        auto* box = o->AddComponent<sky::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(parent != nullptr);
        auto* m = o->AddComponent<Mainbehavier>();
        // Any tag other than "enemy" puts the creature on the player's side.
        m->team = tag == "enemy" ? Mainbehavier::Team::Enemy : Mainbehavier::Team::Player;
        m->Enemy = tag == "enemy" ? "Player" : "enemy";
        m->CType = Mainbehavier::CreatureType::NoUI;
        m->MaxHealth = m->health = 1e7f;
        m->toughnessmax = 0;
        m->ignoreHitImpulse = true;
        // The counter is held by reference, so it must outlive the last hit the foe can take.
        m->OnGetHit.Connect([&hits](Mainbehavier*) { ++hits; });
        return m;
    }
    // The hero body that owns the end-skill pieces.
    Controlable* Owner(sky::Vec2 at) {
        sky::SceneObject* o = sky::SceneObject::Create("Gunner");
        o->SetTag("Player");
        o->transform()->SetPosition({at.x, at.y, 0});
        auto* body = o->AddComponent<Controlable>();
        body->Enemy = "enemy";
        body->baseATK = 100;
        body->ATKpercent = 100;
        return body;
    }
    // A trigger circle moved by its script, as the bullet templates are.
    template <class T>
    T* Shot(sky::Vec2 at, float radius = 0.1f) {
        sky::SceneObject* o = sky::SceneObject::Create("Shot");
        o->transform()->SetPosition({at.x, at.y, 0});
        o->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        auto* c = o->AddComponent<sky::CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(true);
        // The script is added last, so it finds its body and collider already in place.
        return o->AddComponent<T>();
    }
    void Frames(int n) { engine.StepFrames(n, kFrame); }
};
