// The composite monster's arena as the game builds it: the boss drops in once
// play has started, and a hero walking in and striking, with the boss's health
// lowered before its first frame, fells it: the battle summary opens once and
// the boss reward is paid once.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "content/content.h"
#include "content/enemies/composite_prefabs.h"
#include "content/scenes/composite_arena.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_report.h"
#include "engine/input/input.h"
#include "engine/storage/user_folders.h"
#include "game/combat/enemy.h"
#include "game/enemies/composite/composite_monster_boss.h"
#include "game/stages/player_data_manager.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"

namespace {

namespace fs = std::filesystem;

// SetUp launches the arena but steps no frame, so a test can still change the boss before its
// first one. `boss` and `brain` are raw pointers into the scene and nothing here resets them: once
// the boss may have been removed, look it up by name instead.
class CompositeArenaTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("skyrend-composite-arena-" + std::to_string(::getpid()));
    std::unique_ptr<sky::Engine> engine;
    // Captures from the fixture's construction on, so the launch in SetUp is covered by the final
    // error count.
    sky::LogCapture log;
    Enemy* boss = nullptr;
    CompositeMonsterBoss* brain = nullptr;

    void SetUp() override {
        content::RegisterAll();
        sky::UserFolders::Override(folder);
        sky::RunReport::Clear();
        // Seeded before the launch, so the boss's rolls repeat from run to run.
        sky::Random::Seed(5);
        engine = std::make_unique<sky::Engine>();
        engine->Launch(content::kCompositeArenaScene);
        sky::SceneObject* o = sky::FindObjectByName(content::kCompositeTemplate);
        // A fatal failure in SetUp keeps the test body from running, so tests may use `boss` and
        // `brain` unchecked.
        ASSERT_NE(o, nullptr);
        boss = o->GetComponent<Enemy>();
        brain = o->GetComponent<CompositeMonsterBoss>();
        ASSERT_NE(boss, nullptr);
        ASSERT_NE(brain, nullptr);
    }
    void TearDown() override {
        engine.reset();
        sky::RunReport::Clear();
        sky::UserFolders::Override({});
        fs::remove_all(folder);
    }
    // Measures along x only. Without a hero or boss it returns 0, which ends a loop that waits for
    // the distance to shrink.
    float HeroDistance() const {
        gamemanager* m = gamemanager::instance.Get();
        sky::SceneObject* hero = m ? m->player.Get() : nullptr;
        if (!hero || !boss) return 0;
        return std::fabs(hero->transform()->position().x - boss->transform()->position().x);
    }
    // Goes through the key bindings, so the tests hold if a default key changes. A key pressed
    // with true stays down until the matching call with false.
    void Key(PlayerKeyBindings::Action a, bool down) {
        sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(a), down);
    }
};

TEST_F(CompositeArenaTest, TheBossDropsInAndItsDeathOpensTheSummaryAndPaysTheRewardOnce) {
    boss->MaxHealth = 2;  // before its first frame: the boss rules scale this
    EXPECT_TRUE(brain->entrancePending);
    engine->StepFrames(3);
    gamemanager* manager = gamemanager::instance.Get();
    ASSERT_NE(manager, nullptr);
    // Waits for all three stages of the entrance to end, at most 120 frames; the checks below fail
    // if it takes longer.
    for (int i = 0; i < 120 && (brain->entrancePending || brain->airborne || brain->landing); ++i)
        engine->StepFrames(1);
    EXPECT_FALSE(brain->entrancePending);
    EXPECT_FALSE(brain->airborne);
    PlayerDataManager* data = PlayerDataManager::instance.Get();
    ASSERT_NE(data, nullptr);
    const int currencyBefore = data->GameCurrency();
    // The hero walks up to the boss, then strikes until it falls.
    Key(PlayerKeyBindings::Action::MoveRight, true);
    // Walks for at most 300 frames and stops once the hero is within 3 units, near enough to
    // strike.
    for (int i = 0; i < 5 * 60 && HeroDistance() > 3; ++i) engine->StepFrames(1);
    Key(PlayerKeyBindings::Action::MoveRight, false);
    // The loop asks for the boss by name and never touches `boss`, because the object disappears
    // during it.
    for (int i = 0; i < 20 * 60 && sky::FindObjectByName(content::kCompositeTemplate); ++i) {
        // A click lasts three frames and repeats every twelve: down at 0, 12 and 24, up at 3, 15
        // and 27. The release is needed for the next press to count as a new one.
        if (i % 12 == 0) sky::Input::InjectMouseButton(0, true);
        if (i % 12 == 3) sky::Input::InjectMouseButton(0, false);
        engine->StepFrames(1);
    }
    EXPECT_EQ(sky::FindObjectByName(content::kCompositeTemplate), nullptr) << "the hero's strikes felled the boss";
    // The summary opens some time after the boss is gone, hence the extra frames.
    engine->StepFrames(60);
    EXPECT_EQ(manager->battleSummariesShown, 1);
    EXPECT_TRUE(manager->bossRewardGranted);
    EXPECT_GT(data->GameCurrency(), currencyBefore);
    // Kept to show that another 60 frames neither open a second summary nor pay again.
    const int paid = data->GameCurrency();
    engine->StepFrames(60);
    EXPECT_EQ(manager->battleSummariesShown, 1);
    EXPECT_EQ(data->GameCurrency(), paid);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

TEST_F(CompositeArenaTest, TheRunReportShowsThePhaseTheMovesAndTheLegs) {
    engine->StepFrames(10);
    const sky::RunReport::Json report = sky::RunReport::Fields();
    ASSERT_TRUE(report.contains("boss"));
    EXPECT_EQ(report["boss"]["name"], content::kCompositeTemplate);
    EXPECT_EQ(report["boss"]["phase"], 1);
    EXPECT_EQ(report["boss"]["lowerMove"], "none");
    EXPECT_EQ(report["boss"]["upperMove"], "none");
    // The cast drops a fraction, so a leg health of 80.5 would be expected as 80.
    EXPECT_EQ(report["boss"]["leftLeg"], static_cast<int>(content::kCompositeLegHealth));
    EXPECT_EQ(report["boss"]["rightLeg"], static_cast<int>(content::kCompositeLegHealth));
}

}  // namespace
