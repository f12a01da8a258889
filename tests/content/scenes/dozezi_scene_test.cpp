// The wind dragon's scene as the game builds it: the hero walks in and wakes
// the dragon into its ambush; its health lowered, the hero's strikes bring it
// down and its death opens the battle summary once; the run report names it
// with its stance and attack.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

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

namespace fs = std::filesystem;

class DozeziSceneTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("skyrend-dozezi-" + std::to_string(::getpid()));
    std::unique_ptr<sky::Engine> engine;
    sky::LogCapture log;
    Dozezi* brain = nullptr;
    Enemy* boss = nullptr;

    void SetUp() override {
        content::RegisterAll();
        sky::UserFolders::Override(folder);
        sky::RunReport::Clear();
        sky::Random::Seed(11);  // the dragon's rolls repeat whatever ran before
        engine = std::make_unique<sky::Engine>();
        engine->Launch(ScenesManager::SceneName(ScenesManager::Scene::Dozezi));
        engine->StepFrames(3);
        sky::SceneObject* o = sky::FindObjectByName("Dozezi");
        ASSERT_NE(o, nullptr);
        brain = o->GetComponent<Dozezi>();
        boss = o->GetComponent<Enemy>();
        ASSERT_NE(brain, nullptr);
        ASSERT_NE(boss, nullptr);
    }
    void TearDown() override {
        sky::Input::InjectMouseButton(0, false);  // no press is left held for the next test
        engine.reset();
        sky::RunReport::Clear();
        sky::UserFolders::Override({});
        fs::remove_all(folder);
    }
    void Key(PlayerKeyBindings::Action a, bool down) {
        sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(a), down);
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
    for (int i = 0; i < 20 * 60 && boss->health > 0; ++i) {
        if (i % 12 == 0) sky::Input::InjectMouseButton(0, true);
        if (i % 12 == 3) sky::Input::InjectMouseButton(0, false);
        // Keep to the dragon so the strikes land wherever it flies.
        sky::SceneObject* hero = gamemanager::instance ? gamemanager::instance->player.Get() : nullptr;
        if (hero && i % 30 == 0) {
            const sky::Vec3 p = boss->transform()->position();
            gamemanager::instance->setPlayerPosition({p.x - 1, content::kDozeziGroundTop + 1, 0});
        }
        engine->StepFrames(1);
    }
    ASSERT_LE(boss->health, 0) << "the hero's strikes never brought it down";
    engine->StepFrames(3 * 60);
    gamemanager* manager = gamemanager::instance.Get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->battleSummariesShown, 1);
    engine->StepFrames(60);
    EXPECT_EQ(manager->battleSummariesShown, 1);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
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
