#pragma once
// 原装知更鸟 on the field with 旅行者 on the bench: flat ground, the player
// input, a camera with one size, the effect spawner, injected keys, at the
// frame length the test gives.
#include <algorithm>
#include <set>
#include <vector>

#include "content/content.h"
#include "content/heroes/robin_original_content.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/fx_manager.h"
#include "game/render/cameramain.h"
#include "game/robin/dove_bullet.h"
#include "game/robin/robin_original_kit.h"
#include "game/team/player_input.h"
#include "game/team/shared_dodge_charges.h"
#include "tests/game/heroes/hero_test_fixture.h"

class RobinOriginalFixture : public HeroTestFixture {
protected:
    using State = 角色基础代码::State;
    static constexpr float kFloor = -1.5f;

    知更鸟原* kit = nullptr;
    sky::RigidBody2D* rb = nullptr;
    std::set<飞鸽子弹*> seenDoves;

    explicit RobinOriginalFixture(float frameSeconds = 1.0f / 60) : HeroTestFixture(frameSeconds) {}

    void SetUp() override {
        content::RegisterAll();
        ResetServices();
        MakeGround(kFloor, 400);
        sky::SceneObject::Create("PlayerInput")->AddComponent<PlayerInput>();
        sky::SceneObject::Create("CameraController")->AddComponent<Cameramain>()->Flist = {8};
        sky::SceneObject::Create("FXManager")->AddComponent<FXManager>();
        MakeManager(std::vector<std::string>{content::kRobinOriginalHeroTemplate, "旅行者"});
        ASSERT_NO_FATAL_FAILURE(TakeTheField());
        kit = hero->GetComponent<知更鸟原>();
        rb = hero->GetComponent<sky::RigidBody2D>();
        ASSERT_NE(kit, nullptr);
        Seconds(0.5f);  // settles on the ground
        ASSERT_TRUE(body->OnGround);
        ASSERT_EQ(kit->currentState, State::Idle);
    }

    // The doves launched since the last call.
    std::vector<飞鸽子弹*> NewDoves() {
        std::vector<飞鸽子弹*> fresh;
        for (飞鸽子弹* d : engine.FindObjectsOfType<飞鸽子弹>())
            if (seenDoves.insert(d).second) fresh.push_back(d);
        return fresh;
    }
    int FramesUntilState(State s, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (kit->currentState == s) return i;
            Frames(1);
        }
        return -1;
    }
    // Jumps and waits until she is this many frames into the air.
    void JumpAndRise(int frames) {
        Press(Action::Jump);
        ASSERT_EQ(kit->currentState, State::Jump);
        Frames(frames);
        ASSERT_FALSE(body->OnGround);
    }
};
