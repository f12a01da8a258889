#pragma once
// A fresh engine with flat ground, the parry gauge, a camera controller, an
// effect spawner, a game manager whose roster is the pyro swordsman and the
// hero on the field, driven by injected keys.
#include <string>

#include "content/heroes/diluc_content.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/fx_manager.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/combat/projectiles/fire_bird.h"
#include "game/heroes/diluc/diluc.h"
#include "game/render/cameramain.h"
#include "game/team/player_input.h"
#include "tests/game/heroes/hero_test_fixture.h"

class DilucFixture : public HeroTestFixture {
protected:
    static constexpr float kFrame = 1.0f / 50;
    static constexpr float kGroundTop = -1.5f;
    using State = 角色基础代码::State;

    PlayerInput* input = nullptr;
    Cameramain* camera = nullptr;
    FXManager* effects = nullptr;
    迪卢克* kit = nullptr;

    DilucFixture() : HeroTestFixture(kFrame) {}

    void SetUp() override {
        static bool registered = false;
        if (!registered) content::RegisterDilucContent();
        registered = true;
        ResetServices();
        MakeGround(kGroundTop, 400);
        input = sky::SceneObject::Create("PlayerInput")->AddComponent<PlayerInput>();
        camera = sky::SceneObject::Create("CameraController")->AddComponent<Cameramain>();
        camera->Flist = {8};
        effects = sky::SceneObject::Create("FXManager")->AddComponent<FXManager>();
        MakeManager(content::kDilucTemplate);
        ASSERT_NO_FATAL_FAILURE(TakeTheField());
        kit = hero->GetComponent<迪卢克>();
        ASSERT_NE(kit, nullptr);
        Frames(25);  // settles on the ground
        ASSERT_TRUE(body->OnGround);
        ASSERT_EQ(kit->currentState, State::Idle);
    }

    // A sturdy foe standing on the floor, facing the hero.
    Mainbehavier* Foe(float x) {
        Mainbehavier* m = MakeFoe(x, 1);
        m->transform()->SetPosition({x, kGroundTop + 1, 0});
        m->direction = -1;
        m->ignoreHitImpulse = true;
        return m;
    }
    // The record of the body's first hit volume, as its strike sends it.
    Attackdata& AreaRecord() {
        Attackdata& d = body->attackarea.front()->data;
        d.Source = body;
        d.IsReactionDamage = false;
        return d;
    }
    int FramesUntil(State s, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (kit->currentState == s) return i;
            Frames(1);
        }
        return -1;
    }
    int FramesUntilAnimator(const char* state, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (InAnimator(state)) return i;
            Frames(1);
        }
        return -1;
    }
    float VerticalSpeed() const { return hero->GetComponent<sky::RigidBody2D>()->velocity().y; }
    int Birds() const { return static_cast<int>(sky::FindObjectsOfType<火鸟>().size()); }
    void SetEnergy(float value) { body->energy = value; }
};
