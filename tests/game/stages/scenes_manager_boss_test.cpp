#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/stages/scenes_manager.h"
#include "game/combat/mainbehavier.h"

namespace {

TEST(ScenesManagerBoss, DifficultyScalesHealthAttackAndRestriction) {
    struct Case {
        int difficulty;
        float health, attack, restriction;
    };
    const Case cases[] = {{0, 1000, 50, 2}, {1, 1500, 62.5f, 2.5f}, {3, 3000, 100, 4}, {8, 3000, 100, 4}};
    for (const Case& c : cases) {
        sky::Engine engine;
        auto* sm = sky::SceneObject::Create("S")->AddComponent<ScenesManager>();
        sm->selectedDifficulty = c.difficulty;
        auto* boss = sky::SceneObject::Create("Boss")->AddComponent<Mainbehavier>();
        boss->MaxHealth = 1000;
        boss->health = 10;
        boss->SetATK(50);
        boss->restriction = 2;
        sm->ApplyDifficultyToBody(*boss);
        EXPECT_FLOAT_EQ(boss->MaxHealth, c.health) << c.difficulty;
        EXPECT_FLOAT_EQ(boss->health, c.health) << c.difficulty;
        EXPECT_FLOAT_EQ(boss->ATK(), c.attack) << c.difficulty;
        EXPECT_FLOAT_EQ(boss->restriction, c.restriction) << c.difficulty;
    }
}

}  // namespace
