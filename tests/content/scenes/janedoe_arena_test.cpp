// JaneDoe's arena as the game builds it: the hero walks in and her taunt
// starts; her health lowered, the hero's strikes bring her down and her death
// opens the battle summary once; the run report names her with her state;
// 白厄 takes the field with his Ember full.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "boss_fight_helpers.h"
#include "content/content.h"
#include "content/enemies/janedoe_prefabs.h"
#include "content/scenes/janedoe_arena.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/storage/user_folders.h"
#include "game/combat/enemy.h"
#include "game/enemies/janedoe/jane_doe.h"
#include "game/heroes/phainon/phainon.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"

namespace {

class JaneDoeArenaTest : public boss_fight::BossSceneFixture {
protected:
    using JaneState = JaneDoe::State;
    JaneDoe* brain = nullptr;

    void SetUp() override {
        Launch(content::kJaneDoeArenaScene, "JaneDoe", 4);
        if (boss) brain = boss->gameObject()->GetComponent<JaneDoe>();
        ASSERT_NE(brain, nullptr);
    }
    // The hero walks right until her taunt starts.
    bool WalkIn() {
        Key(PlayerKeyBindings::Action::MoveRight, true);
        for (int i = 0; i < 6 * 60 && brain->currentstate != JaneState::Taunt; ++i) engine->StepFrames(1);
        Key(PlayerKeyBindings::Action::MoveRight, false);
        return brain->currentstate == JaneState::Taunt;
    }
};

TEST_F(JaneDoeArenaTest, SheWaitsAtPeaceUntilTheHeroComesNearAndTaunts) {
    EXPECT_NEAR(boss->MaxHealth, 20 * content::kJaneDoeHealth, 1);
    EXPECT_EQ(boss->toughnessmax, 100);
    EXPECT_EQ(brain->currentstate, JaneState::Idle);
    EXPECT_EQ(brain->audioClips.size(), 11u);
    EXPECT_EQ(brain->voiceClips.size(), 7u);
    ASSERT_TRUE(WalkIn());
    EXPECT_GT(boss->anger, 0);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

TEST_F(JaneDoeArenaTest, StruckDownHerDeathOpensTheBattleSummaryOnce) {
    ASSERT_TRUE(WalkIn());
    boss->health = 40;
    // Kept beside her, the strikes land wherever she dashes or teleports.
    ASSERT_TRUE(boss_fight::StrikeUntilDown(*engine, *boss, content::kJaneDoeGroundTop + 1, -1.2f, 30))
        << "the hero's strikes never brought her down";
    boss_fight::ExpectOneSummary(*engine, log);
}

TEST_F(JaneDoeArenaTest, TheRunReportNamesHerStateAndPhainonEntersWithFullEmber) {
    ASSERT_TRUE(WalkIn());
    engine->StepFrames(2);
    const sky::RunReport::Json report = sky::RunReport::Fields();
    ASSERT_TRUE(report.contains("boss"));
    EXPECT_EQ(report["boss"]["name"], "JaneDoe");
    EXPECT_EQ(report["boss"]["state"], EnumName(brain->currentstate));
    EXPECT_EQ(report["boss"]["phase"], static_cast<int>(brain->currentstate));
    Key(PlayerKeyBindings::Action::SwitchNext, true);
    engine->StepFrames(2);
    Key(PlayerKeyBindings::Action::SwitchNext, false);
    engine->StepFrames(3);
    白厄* kit = sky::FindObjectOfType<白厄>();
    ASSERT_NE(kit, nullptr) << "the switch brought 白厄 onto the field";
    EXPECT_EQ(kit->Ember, 白厄::kEmberLimit);
}

}  // namespace

namespace {

// Every state the brain plays is in her controller, so no play is ever lost.
TEST(JaneDoeController, HoldsEveryStateTheBrainPlays) {
    content::RegisterAll();
    sky::Engine engine;
    sky::SceneObject* o = sky::Instantiate(*sky::Templates::Get(content::kJaneDoeTemplate), {0, 0, 0});
    auto* anim = o->GetComponent<sky::Animator>();
    ASSERT_NE(anim, nullptr);
    for (const char* state :
         {JaneDoe::kIdleAnim, JaneDoe::kWalkAnim, JaneDoe::kWindUpAnim, JaneDoe::kLungeAnim, JaneDoe::kStabAnim,
          JaneDoe::kSlashAnim, JaneDoe::kSlash3Anim, JaneDoe::kSlash4Anim, JaneDoe::kSpinAnim, JaneDoe::kStrikeAnim,
          JaneDoe::kChargeAnim, JaneDoe::kHurtAnim, JaneDoe::kTauntAnim, JaneDoe::kDashAnim})
        EXPECT_TRUE(anim->HasState(0, sky::StringToHash(state))) << state;
    EXPECT_EQ(o->transform()->GetChild(0)->name(), "BladeTip");  // her effects play at the blade
}

}  // namespace
