#pragma once
// A small fight for the wind dragon: flat ground on the "Ground" layer, a
// game manager whose field hero is a plain combatant with a box and a body,
// an effect spawner with the scream row, and the dragon made from the game's
// own template (body, brain, head, beam, sparks, hit volumes, clips), placed
// dormant above the ground. Steps are whole physics steps of 0.02 s.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/enemies/dozezi_prefabs.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/line_renderer.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/enemy.h"
#include "game/combat/fx_manager.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/enemies/dozezi/dozezi.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

class DozeziFixture : public ::testing::Test {
protected:
    static constexpr float kGroundTop = 0;
    static constexpr float kSpawnY = 7;
    static constexpr int kGroundLayer = 8;

    sky::Engine engine;
    sky::LogCapture log;
    gamemanager* manager = nullptr;
    Mainbehavier* hero = nullptr;
    Enemy* body = nullptr;
    Dozezi* brain = nullptr;
    int hitsTaken = 0;

    void SetUp() override {
        CombatHooks::Reset();
        GameplayPanelInputLock::ForceResetForPlayMode();
        sky::Random::Seed(11);
        if (sky::Layers::NameToLayer("Ground") < 0) sky::Layers::SetName(kGroundLayer, "Ground");
        content::RegisterDozeziPrefabs();
        MakeGround();
        MakeSpawner();
        MakeManagerAndHero();
        engine.Tick(0);
    }
    void TearDown() override {
        CombatHooks::Reset();
        GameplayPanelInputLock::ForceResetForPlayMode();
    }

    // The dragon at (x, kSpawnY); its first frame runs here.
    void MakeDragon(float x = 0) {
        sky::SceneObject* source = sky::Templates::Get(content::kDozeziTemplate);
        ASSERT_NE(source, nullptr);
        sky::SceneObject* o = sky::Instantiate(*source, {x, kSpawnY, 0});
        body = o->GetComponent<Enemy>();
        brain = o->GetComponent<Dozezi>();
        body->CType = Mainbehavier::CreatureType::NoUI;
        Steps(1);
    }

    void Steps(int n) { engine.StepFrames(n, 0.02f); }
    void Seconds(float s) { Steps(static_cast<int>(s / 0.02f + 0.5f)); }
    void PlaceHero(float x, float y = kGroundTop + 1) {
        hero->transform()->SetPosition({x, y, 0});
        if (auto* rb = hero->gameObject()->GetComponent<sky::RigidBody2D>()) rb->SetPosition({x, y});
    }
    // Wakes the dragon with the hero at x and runs the ambush through.
    void Engage(float heroX = 4) {
        PlaceHero(heroX);
        Steps(2);
        ASSERT_GT(body->anger, 0);
    }
    sky::Vec2 DragonAt() const {
        const sky::Vec3 p = brain->transform()->position();
        return {p.x, p.y};
    }
    sky::Animator* Anim() const { return brain->gameObject()->GetComponent<sky::Animator>(); }
    bool Playing(const char* state) const { return Anim()->GetCurrentAnimatorStateInfo(0).IsName(state); }
    std::vector<射弹移动轨迹*> Shots() const {
        std::vector<射弹移动轨迹*> out;
        for (射弹移动轨迹* p : sky::FindObjectsOfType<射弹移动轨迹>())
            if (p->gameObject()->name().find(content::kDozeziShotTemplate) == 0) out.push_back(p);
        return out;
    }
    sky::LineRenderer* Line() const { return brain->laser->GetComponent<sky::LineRenderer>(); }
    int Lines(sky::LogLevel level) const {
        int n = 0;
        for (const sky::LogLine& l : log.Lines()) n += l.level == level;
        return n;
    }

private:
    void MakeGround() {
        sky::SceneObject* g = sky::SceneObject::Create("Ground");
        g->SetLayer(sky::Layers::NameToLayer("Ground"));
        g->transform()->SetPosition({0, kGroundTop - 0.5f, 0});
        g->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Static);
        g->AddComponent<sky::BoxCollider2D>()->SetSize({200, 1});
    }
    void MakeManagerAndHero() {
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        manager->colliders = {0, 0, sky::Layers::Mask({"Ground"})};
        for (int i = 0; i < 3; ++i) manager->ElementReaction.push_back(sky::Templates::Get("TestDozeziFx"));
        manager->Particle = {sky::Templates::Get("TestDozeziSpark")};
        sky::SceneObject* h = sky::SceneObject::Create("Hero");
        h->SetTag("Player");
        h->transform()->SetPosition({40, kGroundTop + 1, 0});
        // Kinematic: knockback never carries the target away.
        h->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        h->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        hero = h->AddComponent<Mainbehavier>();
        hero->team = Mainbehavier::Team::Player;
        hero->MaxHealth = 1e7f;
        hero->CType = Mainbehavier::CreatureType::NoUI;
        hero->HealthDamageTaken.Connect([this](float) { ++hitsTaken; });
        manager->player = h;
    }
    // Row 2 is the scream; the game manager's tables take the plain effect.
    void MakeSpawner() {
        for (const char* name : {"TestDozeziFx", "TestDozeziScream"})
            if (!sky::Templates::Has(name))
                sky::Templates::Register(name, [name](sky::SceneObject& root) { root.SetName(name); });
        if (!sky::Templates::Has("TestDozeziSpark"))
            sky::Templates::Register("TestDozeziSpark",
                                     [](sky::SceneObject& root) { root.AddComponent<sky::ParticleSystem>(); });
        auto* fx = sky::SceneObject::Create("FX")->AddComponent<FXManager>();
        for (const char* row : {"TestDozeziFx", "TestDozeziFx", "TestDozeziScream", "TestDozeziFx"})
            fx->Fxlist.push_back({row, sky::Templates::Get(row)});
    }
};
