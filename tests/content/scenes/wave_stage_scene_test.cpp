// The six-wave stage as the game builds it, from the stage select to its
// summary and back: the fee is spent, every wave is fought to its end, the
// summary pays once and records the stage, and "返回关卡选择" leads back to a
// stage select that shows the stage cleared at its difficulty.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/content.h"
#include "content/scenes/wave_stage_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/storage/user_folders.h"
#include "engine/ui/selectable.h"
#include "game/combat/attackdata.h"
#include "game/combat/enemy.h"
#include "game/enemies/small/skitterling.h"
#include "game/stages/divaru_battle_stage.h"
#include "game/stages/hero_manager.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scenes_manager.h"
#include "game/stages/ui/setting.h"
#include "game/stages/ui/stage_difficulty_bookmarks.h"
#include "game/team/gamemanager.h"
#include "game/ui/wave_start_banner.h"

namespace {

namespace fs = std::filesystem;

// Drives the real engine frame by frame, with no input recording: the tests call the buttons,
// managers and stage directly and wait on conditions with a frame limit. Launch may write a save
// file and then starts a scene, StepUntil advances the game, and Save reads back what the game
// wrote. User folders and the run report are process-wide, so SetUp and TearDown both reset them
// around each test.
class WaveStageSceneTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("skyrend-waves-" + std::to_string(::getpid()));
    std::unique_ptr<sky::Engine> engine;
    sky::LogCapture log;

    void SetUp() override {
        content::RegisterAll();
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        sky::UserFolders::Override(folder / "data");
        sky::RunReport::Clear();
    }
    void TearDown() override {
        // The engine goes first, while the data folder and its override still stand, so whatever
        // its teardown touches stays inside the temporary folder.
        engine.reset();
        sky::RunReport::Clear();
        sky::UserFolders::Override({});
        fs::remove_all(folder);
    }
    void Launch(const std::string& scene, const std::string& save = {}) {
        // With no save text, no file is written and the game starts from an empty data folder.
        // Given text has to be on disk before the engine launches.
        if (!save.empty()) std::ofstream(folder / "data" / "playerdata.json") << save;
        engine = std::make_unique<sky::Engine>();
        engine->Launch(scene);
    }
    template <class P>
    bool StepUntil(P pred, int frames) {
        // The condition is tested before each tick, so one that already holds costs no frame. It
        // is evaluated once more for the return value, so it must bear being called again after it
        // has come true.
        for (int i = 0; i < frames && !pred(); ++i) engine->Tick(1.0f / 60.0f);
        return pred();
    }
    Setting* StageButton(const std::string& scene) {
        for (Setting* s : sky::FindObjectsOfType<Setting>())
            if (s->SceneName == scene) return s;
        return nullptr;
    }
    nlohmann::json Save() {
        std::ifstream in(folder / "data" / "playerdata.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
};

// Each spawned enemy is struck down through the hit pipeline as it arrives.
void StrikeDown(Enemy& e, Mainbehavier* hero) {
    Attackdata a;
    // The test lowers every monster kind to 1 health before the fight, far below the 1000 passed
    // here.
    a.setdata(1000, 0, 0, 1, false, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无);
    a.Source = hero;
    e.gethit(a);
}

TEST_F(WaveStageSceneTest, TheStageIsFoughtFromTheStageSelectToItsSummaryAndBack) {
    // The 50 coins are exactly the fee of difficulty 1, so the balance checked after loading is 0.
    Launch("MainManu", R"({"clearedScenes":[],"heroLevels":[],"gameCurrency":50})");
    engine->StepFrames(3);
    Setting* button = StageButton("veved");
    ASSERT_NE(button, nullptr);
    // Selection and difficulty come before StartStage, and the challenge itself begins through the
    // HeroManager, whose instance is looked up a few frames later.
    button->WhileSelected();
    ScenesManager::Instance->SetDifficulty(1);
    button->StartStage();
    engine->StepFrames(3);
    ASSERT_NE(HeroManager::instance.Get(), nullptr);
    HeroManager::instance->BeginChallenge();
    // The active name alone is not enough: the loading must also be over before the stage is
    // searched for. 600 frames are ten seconds of game time.
    ASSERT_TRUE(StepUntil([] { return sky::Scenes::ActiveName() == "veved" && !SceneLoading::IsLoading(); }, 600));
    EXPECT_EQ(PlayerDataManager::instance->GameCurrency(), 0) << "the fee of difficulty 1";

    auto* stage = sky::FindObjectOfType<DivaruBattleStage>();
    ASSERT_NE(stage, nullptr);
    // The kinds are weakened before the first wave is awaited, so the enemies of all six waves are
    // built from the lowered health.
    for (DivaruBattleStage::Monster& kind : stage->monsters) kind.health = 1;
    stage->waveInterval = 0.2f;  // a short countdown keeps the test quick; the banner still shows each wave
    ASSERT_TRUE(StepUntil([&] { return stage->CurrentWave() == 1; }, 300));
    EXPECT_EQ(stage->playerSpawn, (sky::Vec3{12, 0, 0}));
    gamemanager* manager = gamemanager::instance.Get();
    ASSERT_TRUE(manager && manager->player.Get());
    EXPECT_NEAR(manager->player->transform()->position().x, 12, 0.5f);
    // Holds instance ids, so an enemy struck in more than one tick still counts once.
    std::set<int> struck;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Entries whose enemy is gone give null and are passed over, and an enemy is left
            // alone until it has initialized. The strike sits inside the wait condition, so it is
            // repeated each tick until the stage completes.
            for (const auto& entry : stage->living)
                if (Enemy* e = entry.Get(); e && e->health > 0 && e->Initialized == 1) {
                    StrikeDown(*e, manager->player->GetComponent<Mainbehavier>());
                    struck.insert(e->GetInstanceID());
                }
            return stage->Completed();
        },
        6000));
    // The sum is 72 different enemies, wave by wave.
    EXPECT_EQ(struck.size(), 10u + 10 + 12 + 12 + 13 + 15) << "every enemy of the six waves at difficulty 1";
    EXPECT_EQ(stage->Difficulty(), 1);
    EXPECT_EQ(manager->battleSummariesShown, 1);
    EXPECT_FALSE(stage->waveBanner->IsVisible());
    nlohmann::json save = Save();
    ASSERT_TRUE(save.is_object());
    // The balance stood at 0 after the fee, so one payment gives 700 and a second would show as
    // 1400.
    EXPECT_EQ(save["gameCurrency"], 700) << "the reward of difficulty 1, paid once";
    bool recorded = false;
    for (const auto& r : save["clearedScenes"]) recorded = recorded || (r["sceneName"] == "veved" && r["difficulty"] == 1);
    EXPECT_TRUE(recorded) << save.dump();

    sky::SceneObject* panel = manager->BattleSummary.Get();
    ASSERT_TRUE(panel && panel->activeSelf());
    sky::Button* back = nullptr;
    for (sky::Button* b : sky::FindObjectsOfType<sky::Button>())
        if (b->gameObject()->name() == "ReturnToStageSelect") back = b;
    ASSERT_NE(back, nullptr);
    // The click event is invoked directly, without pointer input, and the panel must be hidden
    // before another frame runs.
    back->onClick.Invoke();
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_TRUE(StepUntil([] { return sky::Scenes::ActiveName() == "MainManu" && !SceneLoading::IsLoading(); }, 600));
    engine->StepFrames(3);
    // The stage select has been loaded anew, so its button is looked up again and the earlier
    // pointer is not reused.
    Setting* again = StageButton("veved");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->completed);
    StageDifficultyBookmarks* marks = nullptr;
    // Bookmarks are matched by the button they belong to, so another stage's marks cannot satisfy
    // the checks below.
    for (StageDifficultyBookmarks* m : sky::FindObjectsOfType<StageDifficultyBookmarks>())
        if (m->stage.Get() == again) marks = m;
    ASSERT_NE(marks, nullptr);
    EXPECT_TRUE(marks->difficulty1Mark->activeSelf());
    EXPECT_FALSE(marks->difficulty2Mark->activeSelf());
}

// The stage's Skitterlings patrol its floor from wall to wall, between marks
// the scene gives them, and no warning says a mark is missing.
TEST_F(WaveStageSceneTest, ItsSkitterlingsPatrolTheArenaFromWallToWall) {
    Launch(content::kWaveStageSceneName);
    auto* stage = sky::FindObjectOfType<DivaruBattleStage>();
    ASSERT_NE(stage, nullptr);
    // The pair is the monster kind, 2, and the count, 3. It replaces the wave's groups right after
    // launch, before the first wave spawns.
    stage->waves[0].groups = {{2, 3}};  // the first wave: three Skitterlings
    ASSERT_TRUE(StepUntil([] {
        // Only initialized Skitterlings are counted, so their patrol marks are read after they
        // have been set up.
        int ready = 0;
        for (Skitterling* s : sky::FindObjectsOfType<Skitterling>()) ready += s->Initialized == 1 ? 1 : 0;
        return ready >= 3;
    }, 900));
    for (Skitterling* s : sky::FindObjectsOfType<Skitterling>()) {
        // The two marks lie 50 units apart, from -11 to 39.
        EXPECT_FLOAT_EQ(s->leftx, -11);
        EXPECT_FLOAT_EQ(s->leftx2, 39);
    }
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 0);
}

// The stage's state joins the run report while the stage lives.
TEST_F(WaveStageSceneTest, TheRunReportCarriesTheStageAndTheTowerBuildsItsHeavierWaves) {
    Launch(content::kWaveStageSceneName);
    auto* stage = sky::FindObjectOfType<DivaruBattleStage>();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->monsters.size(), 7u);
    EXPECT_EQ(stage->spawnPoints.size(), 4u);
    // Nobody strikes the enemies here, so they pile up. The loop stops at eight living, or after
    // 250 ticks, a little over four seconds, and the report is then read at that count.
    for (int i = 0; i < 250 && stage->LivingCount() < 8; ++i) engine->Tick(1.0f / 60.0f);
    sky::RunReport::Json fields = sky::RunReport::Fields();
    ASSERT_TRUE(fields.contains("stage")) << fields.dump();
    EXPECT_EQ(fields["stage"]["wave"], 1);
    EXPECT_EQ(fields["stage"]["living"], 8);
    EXPECT_EQ(fields["stage"]["completed"], false);
    EXPECT_EQ(fields["stage"]["difficulty"], 0);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);

    engine->LoadSceneNow(content::kTowerSceneName);
    engine->StepFrames(2);
    auto* tower = sky::FindObjectOfType<DivaruBattleStage>();
    ASSERT_NE(tower, nullptr);
    std::string error;
    EXPECT_TRUE(tower->ValidateConfiguration(error)) << error;
    // A bare stage with no scene object, used just to work out the ordinary enemy counts that the
    // tower's are compared with.
    DivaruBattleStage plain;
    plain.waves = DivaruBattleStage::CreateWaves();
    // Wave indices start at 0 while the message counts from 1. Every wave has to be strictly
    // larger at difficulty 0, not just the total.
    for (int w = 0; w < 6; ++w) EXPECT_GT(tower->GetWaveCount(w, 0), plain.GetWaveCount(w, 0)) << "wave " << w + 1;
}

}  // namespace
