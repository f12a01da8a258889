#pragma once
// A fresh engine with ground, a game manager whose roster is the sword hero
// (twice when a test switches), the parry gauge, a camera controller with a
// size list, and the hero on the field, driven by injected keys.
#include <gtest/gtest.h>

#include <string>

#include "content/heroes/hero_body.h"
#include "content/heroes/phainon_content.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/combat_hooks.h"
#include "game/heroes/phainon/phainon.h"
#include "game/render/cameramain.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/player_input.h"
#include "game/team/player_key_bindings.h"
#include "game/team/team_launch_resets.h"

class PhainonFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 50;
    static constexpr float kCameraSize = 8;
    using Action = PlayerKeyBindings::Action;
    using State = 白厄::State;

    sky::Engine engine;
    sky::LogCapture log;
    gamemanager* manager = nullptr;
    PlayerInput* input = nullptr;
    Cameramain* camera = nullptr;
    sky::SceneObject* hero = nullptr;
    Controlable* body = nullptr;
    白厄* kit = nullptr;

    virtual int RosterSize() const { return 1; }

    void SetUp() override {
        static bool registered = false;
        if (!registered) content::RegisterPhainonContent();
        registered = true;
        CombatHooks::Reset();
        ResetTeamServices();
        gamemanager::ResetPlayModeState();
        sky::Input::SetPlatformOverride(sky::Platform::Desktop);
        content::NameHeroLayers();
        MakeGround(-1.5f);
        input = sky::SceneObject::Create("PlayerInput")->AddComponent<PlayerInput>();
        camera = sky::SceneObject::Create("CameraController")->AddComponent<Cameramain>();
        camera->Flist = {kCameraSize};
        MakeManager();
        engine.Tick(kFrame);  // the manager's first frame puts the hero on the field
        hero = manager->player.Get();
        ASSERT_NE(hero, nullptr);
        body = hero->GetComponent<Controlable>();
        kit = hero->GetComponent<白厄>();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(kit, nullptr);
        Frames(25);  // settles on the ground
        ASSERT_TRUE(body->OnGround);
        ASSERT_EQ(kit->currentState, State::Idle);
    }
    void TearDown() override {
        sky::Input::SetPlatformOverride(std::nullopt);
        gamemanager::ResetPlayModeState();
        ResetTeamServices();
        CombatHooks::Reset();
    }

    void MakeGround(float topY) {
        sky::SceneObject* g = sky::SceneObject::Create("Ground");
        g->SetLayer(sky::Layers::NameToLayer("Ground"));
        g->transform()->SetPosition({0, topY - 0.5f, 0});
        g->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Static);
        g->AddComponent<sky::BoxCollider2D>()->SetSize({400, 1});
    }
    void MakeManager() {
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
        manager->colliders = {0, 0, sky::Layers::Mask({"Ground"})};
        manager->character.assign(static_cast<size_t>(RosterSize()),
                                  sky::Templates::Get(content::kPhainonTemplate));
        manager->Team.assign(manager->character.size(), nullptr);
        manager->ISTesting = true;
    }
    // A sturdy enemy at x whose behaviours the transformation freezes.
    Mainbehavier* Foe(float x) {
        sky::SceneObject* o = sky::SceneObject::Create("Foe");
        o->SetTag("enemy");
        o->SetLayer(sky::Layers::NameToLayer("Enemy"));
        o->transform()->SetPosition({x, 0, 0});
        o->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
        o->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        auto* m = o->AddComponent<Mainbehavier>();
        m->team = Mainbehavier::Team::Enemy;
        m->Enemy = "Player";
        m->MaxHealth = m->health = 1e7f;
        m->toughnessmax = 0;
        return m;
    }
    // A hit from the foe, as its attack would send it.
    static Attackdata HitFrom(Mainbehavier* foe, float damage = 10) {
        Attackdata a;
        a.setdata(damage, 1, 1, -1, false, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无);
        a.setFrom(foe);
        return a;
    }

    void Key(Action a, bool down) { sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(a), down); }
    void Press(Action a) {
        Key(a, true);
        Frames(1);
        Key(a, false);
    }
    void Frames(int n) { engine.StepFrames(n, kFrame); }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Steps until the kit is in the state, at most `limit` frames; the frames taken or -1.
    int FramesUntil(State s, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (kit->currentState == s) return i;
            Frames(1);
        }
        return -1;
    }
    bool InAnimator(const std::string& state) const {
        return kit->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // Transforms at once from 12 Ember and waits for the transformed idle.
    void Transform() {
        kit->Ember = 12;
        Press(Action::Ultimate);
        ASSERT_EQ(kit->currentState, State::Transform);
        ASSERT_GE(FramesUntil(State::Idle), 0);
        ASSERT_TRUE(kit->transformed);
    }
};
