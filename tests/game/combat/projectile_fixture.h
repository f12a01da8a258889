#pragma once
// Foes that count the hits they receive, boss legs, and projectiles placed in a
// small physics world, on top of the combat scene.
#include <string>

#include "combat_fixture.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/projectiles/boss_leg_hooks.h"
#include "game/combat/projectiles/bullet_code.h"

// A creature that only counts what reaches it.
class CountingFoe : public Mainbehavier {
    SKY_COMPONENT(CountingFoe)
public:
    int hits = 0;
    Attackdata last;
    void gethit(const Attackdata& a) override {
        ++hits;
        last = a;
    }
};

// A breakable leg standing for the boss body it belongs to.
class TestLeg : public CountingFoe {
    SKY_COMPONENT(TestLeg)
public:
    sky::Ref<Mainbehavier> boss;
    bool receives = true;
};

class ProjectileFixture : public CombatFixture {
protected:
    static constexpr int kGroundLayer = 8;
    static constexpr int kEnemyLayer = 9;

    void SetUp() override {
        CombatFixture::SetUp();
        BossLegHooks::Reset();
        sky::Layers::SetName(kGroundLayer, "Ground");
        sky::Layers::SetName(kEnemyLayer, "Enemy");
        manager->colliders = {1u << 4, 0, 1u << kGroundLayer};
    }
    void TearDown() override {
        BossLegHooks::Reset();
        sky::Layers::ResetToDefaults();
        CombatFixture::TearDown();
    }

    void UseLegHooks() {
        BossLegHooks::IsLeg = [](const Mainbehavier& m) { return dynamic_cast<const TestLeg*>(&m) != nullptr; };
        BossLegHooks::CanReceiveProjectile = [](const Mainbehavier& m) {
            return static_cast<const TestLeg&>(m).receives;
        };
        BossLegHooks::DamageOwner = [](const Mainbehavier& m) { return static_cast<const TestLeg&>(m).boss.Get(); };
    }

    template <class T = CountingFoe>
    T* Foe(const std::string& name, sky::Vec2 at, const std::string& tag = "enemy") {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->SetTag(tag);
        o->SetLayer(kEnemyLayer);
        o->transform()->SetPosition({at.x, at.y, 0});
        T* m = o->AddComponent<T>();
        m->MaxHealth = m->health = 1000;
        o->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        return m;
    }

    sky::SceneObject* Ground(sky::Vec2 at, sky::Vec2 size) {
        sky::SceneObject* o = sky::SceneObject::Create("Ground");
        o->SetLayer(kGroundLayer);
        o->transform()->SetPosition({at.x, at.y, 0});
        o->AddComponent<sky::BoxCollider2D>()->SetSize(size);
        return o;
    }

    // A projectile of type T with a trigger hit circle, placed but not yet stepped.
    template <class T = BulletCode>
    T* Projectile(sky::Vec2 at, float radius = 1) {
        sky::SceneObject* o = sky::SceneObject::Create("Shot");
        o->transform()->SetPosition({at.x, at.y, 0});
        auto* circle = o->AddComponent<sky::CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetIsTrigger(true);
        T* b = o->AddComponent<T>();
        b->smallcircle = circle;
        return b;
    }
};
