// "older_heroes_arena" played headless through the game's own host with its
// recorded input: KeQing, Venti, Traveler and the fire swordsman each use
// their skill and ultimate, and the team switches through all four.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "content/content.h"
#include "content/scenes/older_arena_scene.h"
#include "tests/content/scenes/recorded_trial.h"

namespace {

TEST(OlderHeroesArena, TheRecordedRunUsesEveryHerosSkillAndUltimateAndSwitchesThroughAll) {
    content::RegisterAll();
    const nlohmann::json s =
        recorded_trial::Play(content::kOlderHeroesArenaSceneName, "older_heroes_arena.input", 5400);
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["errors"], 0);
    EXPECT_EQ(s["warnings"], 0);
    const nlohmann::json& t = s["trial"];
    EXPECT_GE(t["switches"].get<int>(), 4);
    EXPECT_GE(t["enemiesKilled"].get<int>(), 1);
    for (const char* hero : {"KeQing(Clone)", "Venti(Clone)", "OlderTraveler(Clone)", "NewBehaviourScript(Clone)"}) {
        SCOPED_TRACE(hero);
        EXPECT_GE(t["skills"].value(hero, 0), 2);
        EXPECT_GE(t["ultimates"].value(hero, 0), 1);
    }
}

}  // namespace
