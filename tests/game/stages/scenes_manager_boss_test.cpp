/*
 * Runs ApplyDifficultyToBoss over a table of bodies that all start with health 1000, attack 50 and
 * restriction 2, then compares the scaled values. A hook installed for the test decides by object
 * name which body counts as a boss, and each row gets a fresh engine and manager.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/scenes_manager.h"

namespace {

TEST(ScenesManagerBoss, DifficultyScalesHealthAttackAndRestrictionOfBossesOnly) {
    struct Case {
        const char* name;
        int difficulty;
        float health, attack, restriction;
    };
    // Difficulty 3 triples the health and doubles attack and restriction; 8 gives the same
    // numbers.
    const Case cases[] = {
        {"Boss", 0, 1000, 50, 2}, {"Boss", 1, 1500, 62.5f, 2.5f}, {"Boss", 3, 3000, 100, 4},
        {"Boss", 8, 3000, 100, 4}, {"Minion", 3, 1000, 50, 2},
    };
    // The hook outlives the loop's engines. Rows use EXPECT, so a failing one still reaches the
    // Reset below.
    CombatHooks::IsBossBody = [](const Mainbehavier& m) { return m.name() == "Boss"; };
    for (const Case& c : cases) {
        sky::Engine engine;
        auto* sm = sky::SceneObject::Create("S")->AddComponent<ScenesManager>();
        sm->selectedDifficulty = c.difficulty;
        auto* body = sky::SceneObject::Create(c.name)->AddComponent<Mainbehavier>();
        body->MaxHealth = 1000;
        body->health = 1000;
        body->SetATK(50);
        body->restriction = 2;
        sm->ApplyDifficultyToBoss(body);
        EXPECT_FLOAT_EQ(body->MaxHealth, c.health) << c.name << c.difficulty;
        EXPECT_FLOAT_EQ(body->health, c.health) << c.name << c.difficulty;
        EXPECT_FLOAT_EQ(body->ATK(), c.attack) << c.name << c.difficulty;
        EXPECT_FLOAT_EQ(body->restriction, c.restriction) << c.name << c.difficulty;
        sm->ApplyDifficultyToBoss(nullptr);
    }
    CombatHooks::Reset();
}

}  // namespace
