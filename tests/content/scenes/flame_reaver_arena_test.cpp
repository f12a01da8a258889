// The flame reaver's arena as the game builds it: the hero walks in and wakes
// the boss; struck just above half health it is stunned, charges with its
// clones and unleashes its ultimate; lowered to its end, its death opens the
// battle summary once, and the clones left in the pool cause no error.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "content/content.h"
#include "content/prefabs/flame_reaver_prefabs.h"
#include "content/scenes/flame_reaver_arena.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_report.h"
#include "engine/input/input.h"
#include "engine/storage/user_folders.h"
#include "game/combat/enemy.h"
#include "game/enemies/flame_reaver/flame_reaver.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"

namespace {

namespace fs = std::filesystem;
using State = 盗火行者::State;

class FlameReaverArenaTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("skyrend-flame-reaver-" + std::to_string(::getpid()));
    std::unique_ptr<sky::Engine> engine;
    sky::LogCapture log;
    盗火行者* brain = nullptr;
    Enemy* boss = nullptr;

    void SetUp() override {
        content::RegisterAll();
        sky::UserFolders::Override(folder);
        sky::RunReport::Clear();
        // The boss rolls its moves from the shared random source: a fixed seed
        // keeps the fight the same whichever test ran before in this process.
        sky::Random::Seed(7);
        engine = std::make_unique<sky::Engine>();
        engine->Launch(content::kFlameReaverArenaScene);
        engine->StepFrames(3);
        sky::SceneObject* o = sky::FindObjectByName("盗火行者");
        ASSERT_NE(o, nullptr);
        brain = o->GetComponent<盗火行者>();
        boss = o->GetComponent<Enemy>();
        ASSERT_NE(brain, nullptr);
        ASSERT_NE(boss, nullptr);
    }
    void TearDown() override {
        engine.reset();
        sky::RunReport::Clear();
        sky::UserFolders::Override({});
        fs::remove_all(folder);
    }
    void Key(PlayerKeyBindings::Action a, bool down) {
        sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(a), down);
    }
    // Steps frames until the boss is in the state; false after `seconds`.
    bool Until(State s, float seconds, bool attacking = false) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (brain->currentState == s) return true;
            if (attacking && i % 12 == 0) sky::Input::InjectMouseButton(0, true);
            if (attacking && i % 12 == 3) sky::Input::InjectMouseButton(0, false);
            engine->StepFrames(1);
        }
        return brain->currentState == s;
    }
    // The hero walks toward the boss until its entrance starts, then waits it out.
    void WalkIn() {
        Key(PlayerKeyBindings::Action::MoveRight, true);
        ASSERT_TRUE(Until(State::ShowUp, 5));
        Key(PlayerKeyBindings::Action::MoveRight, false);
        ASSERT_TRUE(Until(State::Idle, 3));
    }
};

TEST_F(FlameReaverArenaTest, JustAboveHalfHealthTheBossIsStunnedChargesWithClonesAndUnleashesItsUltimate) {
    EXPECT_EQ(brain->ClonePool.size(), 4u);
    EXPECT_NEAR(boss->MaxHealth, 20 * content::kFlameReaverHealth, 1);
    WalkIn();
    boss->health = boss->MaxHealth / 2 + 1;
    ASSERT_TRUE(Until(State::GetStunk, 20, true)) << "the hero's strikes never crossed half health";
    ASSERT_TRUE(Until(State::Idle, 8));
    brain->attackcount = 5;  // skip the five attacks before the next charge
    ASSERT_TRUE(Until(State::Charging, 4));
    int clonesSeen = 0;
    for (int i = 0; i < 8 * 60 && brain->currentState == State::Charging; ++i) {
        engine->StepFrames(1);
        int active = 0;
        for (盗火行者* b : sky::FindObjectsOfType<盗火行者>()) active += b->iscopy ? 1 : 0;
        clonesSeen = std::max(clonesSeen, active);
    }
    EXPECT_GE(clonesSeen, 1);
    EXPECT_EQ(brain->currentState, State::ULT);
    ASSERT_TRUE(Until(State::Idle, 4));
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

TEST_F(FlameReaverArenaTest, TheBossDeathOpensTheBattleSummaryOnce) {
    WalkIn();
    boss->health = 1;
    boss->getdamage(10, Mainbehavier::Element::无);
    engine->StepFrames(3 * 60);
    gamemanager* manager = gamemanager::instance.Get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->battleSummariesShown, 1);
    EXPECT_EQ(sky::FindObjectByName("盗火行者"), nullptr);
    engine->StepFrames(60);
    EXPECT_EQ(manager->battleSummariesShown, 1);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

}  // namespace
