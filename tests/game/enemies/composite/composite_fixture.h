#pragma once
// A small fight for the composite monster: flat ground on the "Ground" layer,
// a game manager whose field hero is a plain combatant tagged "Player", an
// effect spawner whose rows 6 and 7 are the parry warnings, and the boss made
// from the game's own template (puppet, controller, legs, hit circles, laser).
// Steps are whole physics steps of 0.02 s.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/enemies/composite_prefabs.h"
#include "engine/anim/animator.h"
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
#include "game/combat/fx_manager.h"
#include "game/combat/projectiles/boss_leg_hooks.h"
#include "game/enemies/composite/composite_monster_animation.h"
#include "game/enemies/composite/composite_monster_boss.h"
#include "game/enemies/composite/composite_monster_leg.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

class CompositeFixture : public ::testing::Test {
protected:
    static constexpr float kGroundTop = 0;
    static constexpr int kGroundLayer = 8;
    using Move = CompositeMonsterBoss::Move;

    sky::Engine engine;
    sky::LogCapture log;
    gamemanager* manager = nullptr;
    Mainbehavier* hero = nullptr;
    Enemy* body = nullptr;
    CompositeMonsterBoss* brain = nullptr;
    int hitsTaken = 0;

    void SetUp() override {
        CombatHooks::Reset();
        BossLegHooks::Reset();
        GameplayPanelInputLock::ForceResetForPlayMode();
        sky::Random::Seed(5);
        if (sky::Layers::NameToLayer("Ground") < 0) sky::Layers::SetName(kGroundLayer, "Ground");
        content::RegisterCompositePrefabs();
        Ground(0, 200);
        MakeSpawner();
        MakeManagerAndHero();
        engine.Tick(0);
    }
    void TearDown() override {
        CombatHooks::Reset();
        BossLegHooks::Reset();
        GameplayPanelInputLock::ForceResetForPlayMode();
    }

    // The boss standing at x on the ground (no drop entrance unless asked);
    // its first frame runs here.
    void MakeBoss(float x = 0, bool drop = false) {
        sky::SceneObject* source = sky::Templates::Get(content::kCompositeTemplate);
        ASSERT_NE(source, nullptr);
        sky::SceneObject* o =
            sky::Instantiate(*source, {x, kGroundTop + content::kCompositeFeetBelow, 0}, sky::Quat::Identity(),
                             nullptr, false);
        brain = o->GetComponent<CompositeMonsterBoss>();
        brain->dropEntrance = drop;
        body = o->GetComponent<Enemy>();
        body->CType = Mainbehavier::CreatureType::NoUI;
        o->SetActive(true);
        Steps(2);
    }

    void Steps(int n) { engine.StepFrames(n, 0.02f); }
    void Seconds(float s) { Steps(static_cast<int>(s / 0.02f + 0.5f)); }
    void PlaceHero(float x, float y = kGroundTop + 1) {
        hero->transform()->SetPosition({x, y, 0});
        if (auto* rb = hero->gameObject()->GetComponent<sky::RigidBody2D>()) rb->SetPosition({x, y});
    }
    // Keeps the hero out of reach and out of sight.
    void HeroAway() { PlaceHero(-90); }
    sky::Vec2 BossAt() const {
        const sky::Vec3 p = brain->transform()->position();
        return {p.x, p.y};
    }
    sky::Animator* Anim() const { return brain->animator.Get(); }
    bool Playing(int layer, const char* state) const {
        return Anim()->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }
    CompositeMonsterLeg* Left() const { return brain->leftLeg.Get(); }
    CompositeMonsterLeg* Right() const { return brain->rightLeg.Get(); }
    void SetHealthFraction(float f) { body->health = body->MaxHealth * f; }

    sky::SceneObject* Ground(float x, float width, float top = kGroundTop) {
        sky::SceneObject* g = sky::SceneObject::Create("Ground");
        g->SetLayer(sky::Layers::NameToLayer("Ground"));
        g->transform()->SetPosition({x, top - 0.5f, 0});
        g->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Static);
        g->AddComponent<sky::BoxCollider2D>()->SetSize({width, 1});
        return g;
    }

private:
    void MakeManagerAndHero() {
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        manager->colliders = {0, 0, sky::Layers::Mask({"Ground"})};
        manager->gamestart = true;
        for (int i = 0; i < 3; ++i) manager->ElementReaction.push_back(sky::Templates::Get("TestCompositeFx"));
        manager->Particle = {sky::Templates::Get("TestCompositeSpark")};
        sky::SceneObject* h = sky::SceneObject::Create("Hero");
        h->SetTag("Player");
        h->transform()->SetPosition({-90, kGroundTop + 1, 0});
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
    // Rows 6 and 7 are the two parry warnings; the others a plain effect.
    void MakeSpawner() {
        if (!sky::Templates::Has("TestCompositeFx"))
            sky::Templates::Register("TestCompositeFx", [](sky::SceneObject& root) { root.SetName("TestCompositeFx"); });
        if (!sky::Templates::Has("TestCompositeSpark"))
            sky::Templates::Register("TestCompositeSpark",
                                     [](sky::SceneObject& root) { root.AddComponent<sky::ParticleSystem>(); });
        auto* fx = sky::SceneObject::Create("FX")->AddComponent<FXManager>();
        for (int i = 0; i < 8; ++i) fx->Fxlist.push_back({"TestCompositeFx", sky::Templates::Get("TestCompositeFx")});
    }
};
