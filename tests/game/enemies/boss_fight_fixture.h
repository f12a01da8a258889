#pragma once
// What the boss fights' fixtures stand on: a fresh engine with its log
// captured, the combat hooks and the panel input lock reset around every test,
// a seeded random source, static solids on named layers, and a game manager
// tagged "GameController" (ground masks, three reaction rows and the hit spark
// from plain test templates) whose field hero is one plain creature tagged
// "Player" that counts the hits it takes. Each fight adds its own boss.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/enemy.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

class BossFightFixture : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    gamemanager* manager = nullptr;
    Mainbehavier* hero = nullptr;
    Enemy* body = nullptr;
    int hitsTaken = 0;

    // Before a fight is built: no hooks or locks left from another test, and a fixed random sequence.
    static void ResetFightServices(unsigned seed) {
        CombatHooks::Reset();
        GameplayPanelInputLock::ForceResetForPlayMode();
        sky::Random::Seed(seed);
    }
    void TearDown() override {
        CombatHooks::Reset();
        GameplayPanelInputLock::ForceResetForPlayMode();
    }

    static void NameLayer(int layer, const char* name) {
        if (sky::Layers::NameToLayer(name) < 0) sky::Layers::SetName(layer, name);
    }
    // A static box centred at `at` on the named layer, or on a layer by number.
    static sky::SceneObject* Solid(const char* name, sky::Vec2 at, sky::Vec2 size, const char* layer) {
        return Solid(name, at, size, sky::Layers::NameToLayer(layer));
    }
    static sky::SceneObject* Solid(const char* name, sky::Vec2 at, sky::Vec2 size, int layer) {
        sky::SceneObject* g = sky::SceneObject::Create(name);
        g->SetLayer(layer);
        g->transform()->SetPosition({at.x, at.y, 0});
        g->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Static);
        g->AddComponent<sky::BoxCollider2D>()->SetSize(size);
        return g;
    }
    // Test templates, registered once: an empty object, and one that only holds a particle system.
    static void RegisterPlainTemplate(const char* name) {
        if (!sky::Templates::Has(name))
            sky::Templates::Register(name, [name](sky::SceneObject& root) { root.SetName(name); });
    }
    static void RegisterSparkTemplate(const char* name) {
        if (!sky::Templates::Has(name))
            sky::Templates::Register(name, [](sky::SceneObject& root) { root.AddComponent<sky::ParticleSystem>(); });
    }

    // The game manager, its reaction rows and hit spark made from the two templates.
    void MakeGameManager(const char* reactionTemplate, const char* sparkTemplate, bool started) {
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        manager->gamestart = started;
        manager->colliders = {0, 0, sky::Layers::Mask({"Ground"})};
        for (int i = 0; i < 3; ++i) manager->ElementReaction.push_back(sky::Templates::Get(reactionTemplate));
        manager->Particle = {sky::Templates::Get(sparkTemplate)};
    }
    // The field hero at (x, y): kinematic, so knockback never carries the target away.
    void MakeFieldHero(float x, float y) {
        sky::SceneObject* h = sky::SceneObject::Create("Hero");
        h->SetTag("Player");
        h->transform()->SetPosition({x, y, 0});
        h->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        h->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        hero = h->AddComponent<Mainbehavier>();
        hero->team = Mainbehavier::Team::Player;
        hero->MaxHealth = 1e7f;
        hero->CType = Mainbehavier::CreatureType::NoUI;
        CountHitsOnHero();
    }
    void CountHitsOnHero() {
        hero->HealthDamageTaken.Connect([this](float) { ++hitsTaken; });
        manager->player = hero->gameObject();
    }
    void PlaceHero(float x, float y = 1) {
        hero->transform()->SetPosition({x, y, 0});
        if (auto* rb = hero->gameObject()->GetComponent<sky::RigidBody2D>()) rb->SetPosition({x, y});
    }
};
