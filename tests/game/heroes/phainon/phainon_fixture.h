#pragma once
// A fresh engine with ground, a game manager whose roster is the sword hero
// (twice when a test switches), the parry gauge, a camera controller with a
// size list, and the hero on the field, driven by injected keys.
#include "content/heroes/phainon_content.h"
#include "game/combat/attackdata.h"
#include "game/heroes/phainon/phainon.h"
#include "game/render/cameramain.h"
#include "game/team/player_input.h"
#include "tests/game/heroes/hero_test_fixture.h"

class PhainonFixture : public HeroTestFixture {
protected:
    static constexpr float kFrame = 1.0f / 50;
    static constexpr float kCameraSize = 8;
    using State = 白厄::State;

    PlayerInput* input = nullptr;
    Cameramain* camera = nullptr;
    白厄* kit = nullptr;

    PhainonFixture() : HeroTestFixture(kFrame) {}
    virtual int RosterSize() const { return 1; }

    void SetUp() override {
        static bool registered = false;
        if (!registered) content::RegisterPhainonContent();
        registered = true;
        ResetServices();
        MakeGround(-1.5f, 400);
        input = sky::SceneObject::Create("PlayerInput")->AddComponent<PlayerInput>();
        camera = sky::SceneObject::Create("CameraController")->AddComponent<Cameramain>();
        camera->Flist = {kCameraSize};
        MakeManager(content::kPhainonTemplate, RosterSize());
        ASSERT_NO_FATAL_FAILURE(TakeTheField());
        kit = hero->GetComponent<白厄>();
        ASSERT_NE(kit, nullptr);
        Frames(25);  // settles on the ground
        ASSERT_TRUE(body->OnGround);
        ASSERT_EQ(kit->currentState, State::Idle);
    }

    // A sturdy enemy at x whose behaviours the transformation freezes.
    Mainbehavier* Foe(float x) { return MakeFoe(x, 1); }

    // Steps until the kit is in the state, at most `limit` frames; the frames taken or -1.
    int FramesUntil(State s, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (kit->currentState == s) return i;
            Frames(1);
        }
        return -1;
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
