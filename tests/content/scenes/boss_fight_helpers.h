#pragma once
// A boss scene as the game builds it, for its tests: the scene launched with
// the game's registration in a folder of its own, the boss found by name, and
// the end of its fight: the hero kept beside the boss and striking until it
// falls, then the battle summary counted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/storage/user_folders.h"
#include "game/combat/enemy.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"

namespace boss_fight {

class BossSceneFixture : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skyrend-boss-" + std::to_string(::getpid()));
    std::unique_ptr<sky::Engine> engine;
    sky::LogCapture log;
    Enemy* boss = nullptr;

    // Launches the scene with the random source seeded (the boss's rolls
    // repeat whatever ran before) and finds the boss's body by its name.
    void Launch(const std::string& scene, const std::string& bossName, uint64_t seed) {
        content::RegisterAll();
        sky::UserFolders::Override(folder);
        sky::RunReport::Clear();
        sky::Random::Seed(seed);
        engine = std::make_unique<sky::Engine>();
        engine->Launch(scene);
        engine->StepFrames(3);
        sky::SceneObject* o = sky::FindObjectByName(bossName);
        ASSERT_NE(o, nullptr);
        boss = o->GetComponent<Enemy>();
        ASSERT_NE(boss, nullptr);
    }
    void TearDown() override {
        sky::Input::InjectMouseButton(0, false);  // no press is left held for the next test
        engine.reset();
        sky::RunReport::Clear();
        sky::UserFolders::Override({});
        std::filesystem::remove_all(folder);
    }
    void Key(PlayerKeyBindings::Action a, bool down) {
        sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(a), down);
    }
};

// Strikes every 12 frames, putting the field hero `side` units beside the
// boss (on the floor at heroY) every half second, wherever it flies, dashes
// or teleports; at most `seconds`. True once the boss is down.
inline bool StrikeUntilDown(sky::Engine& engine, Enemy& boss, float heroY, float side, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && boss.health > 0; ++i) {
        if (i % 12 == 0) sky::Input::InjectMouseButton(0, true);
        if (i % 12 == 3) sky::Input::InjectMouseButton(0, false);
        sky::SceneObject* hero = gamemanager::instance ? gamemanager::instance->player.Get() : nullptr;
        if (hero && i % 30 == 0) {
            const sky::Vec3 p = boss.transform()->position();
            gamemanager::instance->setPlayerPosition({p.x + side, heroY, 0});
        }
        engine.StepFrames(1);
    }
    return boss.health <= 0;
}

// After the boss's removal the summary has opened once, and stays at once.
inline void ExpectOneSummary(sky::Engine& engine, const sky::LogCapture& log) {
    engine.StepFrames(3 * 60);
    gamemanager* manager = gamemanager::instance.Get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->battleSummariesShown, 1);
    engine.StepFrames(60);
    EXPECT_EQ(manager->battleSummariesShown, 1);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

}  // namespace boss_fight
