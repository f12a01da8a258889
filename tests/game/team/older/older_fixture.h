#pragma once
// An older hero on a test stage: flat ground, the parry gauge, the effect
// spawner and the hit feedback, a game manager whose roster is the hero's
// template (copies for switching), the hero on the field and landed.
#include <string>

#include "content/heroes/older_heroes.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/fx_manager.h"
#include "game/render/attack_sense.h"
#include "game/team/older/player_main_code.h"
#include "game/team/player_input.h"
#include "tests/game/heroes/hero_test_fixture.h"

class OlderFixture : public HeroTestFixture {
protected:
    static constexpr float kFrame = 1.0f / 50;
    static constexpr float kGroundTop = -1.5f;

    PlayerInput* input = nullptr;
    玩家主要代码* older = nullptr;

    OlderFixture() : HeroTestFixture(kFrame) {}

    // Run under ASSERT_NO_FATAL_FAILURE.
    void BuildStage(const char* heroTemplate, int rosterSize = 1) {
        content::RegisterOlderHeroContent();
        ResetServices();
        MakeGround(kGroundTop, 400);
        input = sky::SceneObject::Create("PlayerInput")->AddComponent<PlayerInput>();
        sky::SceneObject::Create("FXManager")->AddComponent<FXManager>();
        sky::SceneObject::Create("AttackSense")->AddComponent<AttackSense>();
        MakeManager(heroTemplate, rosterSize);
        engine.Tick(kFrame);
        hero = manager->player.Get();
        ASSERT_NE(hero, nullptr);
        older = hero->GetComponent<玩家主要代码>();
        ASSERT_NE(older, nullptr);
        Frames(40);  // arrives falling and lands
        ASSERT_FALSE(older->jumping);
        ASSERT_TRUE(older->attackable);
    }
    sky::Animator* Anim() const { return older->Animator(); }
    float VelocityY() const { return older->rb->velocity().y; }
};
