// The wind dragon's scene as the game builds it: the hero walks in and wakes
// the dragon into its ambush; its health lowered, the hero's strikes bring it
// down and its death opens the battle summary once; the run report names it
// with its stance and attack.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "boss_fight_helpers.h"
#include "content/content.h"
#include "content/enemies/dozezi_prefabs.h"
#include "content/scenes/dozezi_scene.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/storage/user_folders.h"
#include "game/combat/enemy.h"
#include "game/enemies/dozezi/dozezi.h"
#include "game/stages/scenes_manager.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"

namespace {

class DozeziSceneTest : public boss_fight::BossSceneFixture {
protected:
    Dozezi* brain = nullptr;

    void SetUp() override {
        Launch(ScenesManager::SceneName(ScenesManager::Scene::Dozezi), "Dozezi", 11);
        if (boss) brain = boss->gameObject()->GetComponent<Dozezi>();
        ASSERT_NE(brain, nullptr);
    }
    // The hero walks right until the dragon wakes.
    bool WalkIn() {
        Key(PlayerKeyBindings::Action::MoveRight, true);
        for (int i = 0; i < 5 * 60 && boss->anger <= 0; ++i) engine->StepFrames(1);
        Key(PlayerKeyBindings::Action::MoveRight, false);
        return boss->anger > 0;
    }
};

TEST_F(DozeziSceneTest, WalkingInWakesTheDormantDragonIntoItsAmbush) {
    EXPECT_TRUE(boss->isInvincible);
    EXPECT_NEAR(boss->MaxHealth, 20 * content::kDozeziHealth, 1);
    EXPECT_NEAR(brain->spawnHeight, content::kDozeziGroundTop + content::kDozeziSpawnHeight, 1e-3f);
    ASSERT_TRUE(WalkIn());
    EXPECT_EQ(brain->attacktype, 6);
    engine->StepFrames(30);
    EXPECT_TRUE(boss->isInvincible);  // the snap onto the hero
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

TEST_F(DozeziSceneTest, StruckDownItsDeathOpensTheBattleSummaryOnce) {
    ASSERT_TRUE(WalkIn());
    engine->StepFrames(4 * 60);  // past the dive: no longer invincible
    ASSERT_FALSE(boss->isInvincible);
    boss->health = 30;
    // Kept beside the dragon, the strikes land wherever it flies.
    ASSERT_TRUE(boss_fight::StrikeUntilDown(*engine, *boss, content::kDozeziGroundTop + 1, -1, 20))
        << "the hero's strikes never brought it down";
    boss_fight::ExpectOneSummary(*engine, log);
}

TEST_F(DozeziSceneTest, TheRunReportNamesTheDragonWithItsStanceAndAttack) {
    ASSERT_TRUE(WalkIn());
    engine->StepFrames(10);
    const sky::RunReport::Json report = sky::RunReport::Fields();
    ASSERT_TRUE(report.contains("boss"));
    EXPECT_EQ(report["boss"]["name"], "Dozezi");
    EXPECT_EQ(report["boss"]["stance"], "front");
    EXPECT_EQ(report["boss"]["attack"], 6);
}

TEST_F(DozeziSceneTest, TheSceneManagerLoadsItByItsMember) {
    ASSERT_TRUE(sky::Scenes::CanLoad("Dozezi"));
    ScenesManager* scenes = ScenesManager::Instance.Get();
    ASSERT_NE(scenes, nullptr);
    engine->StepFrames(5);
    scenes->LoadScene(ScenesManager::Scene::Dozezi);
    bool left = false;
    for (int i = 0; i < 20 * 60; ++i) {
        engine->StepFrames(1);
        left = left || sky::Scenes::ActiveName() != "Dozezi";
        if (left && sky::Scenes::ActiveName() == "Dozezi" && sky::FindObjectByName("Dozezi")) break;
    }
    EXPECT_TRUE(left);  // through the loading scene
    EXPECT_EQ(sky::Scenes::ActiveName(), "Dozezi");
    EXPECT_NE(sky::FindObjectByName("Dozezi"), nullptr);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

}  // namespace
