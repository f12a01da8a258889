#pragma once
// The state-machine hero on a test stage: flat ground, the parry gauge, a
// camera controller with one size, an effect spawner, a game manager whose
// roster is 星见雅 (and a second copy for switching), the hero on the field,
// settled on the ground in idle after its show-up.
#include <string>

#include "content/heroes/miyabi_content.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/render/attack_sense.h"
#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_ability_state.h"
#include "game/team/statemachine/player_attack_state.h"
#include "game/team/statemachine/player_dash_state.h"
#include "game/team/statemachine/player_idle_state.h"
#include "game/team/statemachine/player_walk_state.h"
#include "tests/game/heroes/kit_stage_fixture.h"

class PlayerFixture : public KitStageFixture {
protected:
    using Trigger = Player::AnimationTriggerType;

    Player* player = nullptr;

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(BuildStage(1)); }

    void BuildStage(int rosterSize) {
        static bool registered = false;
        if (!registered) content::RegisterMiyabiContent();
        registered = true;
        BuildStageServices();
        sky::SceneObject::Create("AttackSense")->AddComponent<AttackSense>();
        MakeManager(content::kMiyabiTemplate, rosterSize);
        engine.Tick(kFrame);
        hero = manager->player.Get();
        ASSERT_NE(hero, nullptr);
        player = hero->GetComponent<Player>();
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(FinishClip());  // the show-up ends in idle
        Frames(25);
        ASSERT_TRUE(player->InState(player->IdleState.get()));
    }

    // Sends a clip event to the state the hero is in, as its clip would.
    void Event(Trigger t) { player->AnimationTriggerEvent(static_cast<int>(t)); }
    bool FinishClip(int limit = 200) {
        for (int i = 0; i < limit && !player->InState(player->IdleState.get()); ++i) Frames(1);
        return player->InState(player->IdleState.get());
    }
    bool In(const PlayerState* s) const { return player->InState(s); }
    float ScaleNow() const { return sky::Time::TimeScale(); }
};
