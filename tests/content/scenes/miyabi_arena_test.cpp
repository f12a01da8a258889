// 星见雅's arena as the game builds it: she takes the field through the game
// manager with her pip widget under the HUD and her run trail, plays her skill
// with its pips, and leaves the field (deactivated) on a switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/content.h"
#include "content/scenes/miyabi_arena_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/storage/user_folders.h"
#include "engine/ui/graphic.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"
#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_ability_state.h"
#include "game/team/statemachine/player_idle_state.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own engine, launched into the arena and stepped until the hero can act. The
// user folder override and the run report are static state shared by the whole process, so SetUp
// sets them and TearDown puts them back for the next test.
class MiyabiArenaTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the path, which works because TearDown removes it each time.
    fs::path folder = fs::temp_directory_path() / ("skyrend-miyabi-" + std::to_string(::getpid()));
    std::unique_ptr<sky::Engine> engine;
    sky::LogCapture log;
    Player* hero = nullptr;

    void SetUp() override {
        content::RegisterAll();
        sky::UserFolders::Override(folder);
        sky::RunReport::Clear();
        engine = std::make_unique<sky::Engine>();
        engine->Launch(content::kMiyabiArenaSceneName);
        engine->StepFrames(60);  // the show-up is over
        gamemanager* gm = gamemanager::instance.Get();
        // A failed ASSERT here makes gtest skip the test body but still run TearDown, so the
        // bodies can use hero without a null check.
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(gm->player.Get(), nullptr);
        hero = gm->player->GetComponent<Player>();
        ASSERT_NE(hero, nullptr);
    }
    void TearDown() override {
        // The engine goes first, while its folder and the override still stand; left to the
        // member's destructor, it would outlive both.
        engine.reset();
        sky::RunReport::Clear();
        sky::UserFolders::Override({});
        fs::remove_all(folder);
    }
    // The key is down for exactly one frame. The release is only injected, so it reaches the game
    // with the next StepFrames, and checks right after Tap see the frame of the press.
    void Tap(PlayerKeyBindings::Action a) {
        sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(a), true);
        engine->StepFrames(1);
        sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(a), false);
    }
    int FilledPips() const {
        sky::SceneObject* widget = hero->Resource.Get();
        // -1 tells a missing or hidden widget from a visible one with no filled pip, which gives
        // 0.
        if (!widget || !widget->activeInHierarchy()) return -1;
        int filled = 0;
        for (sky::Transform* pip : widget->transform()->GetChild(0)->children())
            if (pip->gameObject()->GetComponent<sky::Image>()->sprite == hero->Resource1) ++filled;
        return filled;
    }
};

TEST_F(MiyabiArenaTest, SheTakesTheFieldWithHerPipsAndPlaysHerSkill) {
    EXPECT_TRUE(hero->InState(hero->IdleState.get()));
    EXPECT_TRUE(hero->Controlable);
    ASSERT_NE(hero->Resource.Get(), nullptr);
    EXPECT_EQ(hero->Resource->name(), "Resource(Clone)");
    EXPECT_EQ(FilledPips(), 3);
    EXPECT_NE(hero->running.Get(), nullptr);  // the run trail of effect 5
    hero->energy = 100;
    Tap(PlayerKeyBindings::Action::Skill);
    EXPECT_TRUE(hero->InState(hero->AbilityState.get()));
    // Two more than the three before the tap, already shown in the frame that took the key.
    EXPECT_EQ(FilledPips(), 5);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

TEST_F(MiyabiArenaTest, ASwitchPutsTheOtherHeroOnAndDeactivatesHer) {
    Tap(PlayerKeyBindings::Action::SwitchNext);
    engine->StepFrames(3);
    gamemanager* gm = gamemanager::instance.Get();
    // She is deactivated and not destroyed, so hero can still be read after the switch.
    EXPECT_NE(gm->player.Get(), hero->gameObject());
    EXPECT_FALSE(hero->gameObject()->activeSelf());
    EXPECT_FALSE(hero->Resource->activeSelf());
}

}  // namespace
