#pragma once
// A kit's test stage on the hero fixture: flat ground, the parry gauge, a
// camera controller with one size, an effect spawner, a game manager whose
// roster is the kit's hero and that hero on the field, settled on the ground,
// with the waits and foes the kits' tests share.
#include <string>

#include "engine/core/engine.h"
#include "game/combat/fx_manager.h"
#include "game/render/cameramain.h"
#include "game/team/kit_base.h"
#include "game/team/player_input.h"
#include "tests/game/heroes/hero_test_fixture.h"

class KitStageFixture : public HeroTestFixture {
protected:
    static constexpr float kFrame = 1.0f / 50;
    static constexpr float kGroundTop = -1.5f;
    using State = 角色基础代码::State;

    PlayerInput* input = nullptr;
    Cameramain* camera = nullptr;
    FXManager* effects = nullptr;
    角色基础代码* kitBase = nullptr;

    KitStageFixture() : HeroTestFixture(kFrame) {}

    // The ground and the services every hero's stage holds.
    void BuildStageServices() {
        ResetServices();
        MakeGround(kGroundTop, 400);
        input = sky::SceneObject::Create("PlayerInput")->AddComponent<PlayerInput>();
        camera = sky::SceneObject::Create("CameraController")->AddComponent<Cameramain>();
        camera->Flist = {8};
        effects = sky::SceneObject::Create("FXManager")->AddComponent<FXManager>();
    }
    // Run under ASSERT_NO_FATAL_FAILURE; a roster of more than one holds copies
    // of the hero, the first on the field.
    void BuildKitStage(const char* heroTemplate, int rosterSize = 1) {
        BuildStageServices();
        MakeManager(heroTemplate, rosterSize);
        ASSERT_NO_FATAL_FAILURE(TakeTheField());
        kitBase = hero->GetComponent<角色基础代码>();
        ASSERT_NE(kitBase, nullptr);
        Frames(25);  // settles on the ground
        ASSERT_TRUE(body->OnGround);
        ASSERT_EQ(kitBase->currentState, State::Idle);
    }

    // A sturdy foe standing on the floor, facing `facing`.
    Mainbehavier* Foe(float x, float facing = -1) {
        Mainbehavier* m = MakeFoe(x, 1);
        m->transform()->SetPosition({x, kGroundTop + 1, 0});
        m->direction = facing;
        m->ignoreHitImpulse = true;
        return m;
    }
    int FramesUntil(State s, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (kitBase->currentState == s) return i;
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
};
