// The enemy body in a scene of the game: it attacks a hero-like combatant
// through its clip events, and magic bullets kill it.
#include <gtest/gtest.h>

#include "content/prefabs/combat_prefabs.h"
#include "content/prefabs/render_pipeline.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/enemy.h"

TEST(EnemyTrialScene, EnemyStrikesTheHeroAndBulletsKillIt) {
    sky::Engine engine;
    sky::LogCapture log;
    CombatHooks::Reset();
    content::InstallRenderPipeline();  // the camera rig pixelates on the game's own layer
    content::RegisterEnemyTrialScene();
    sky::Scenes::Load("EnemyTrial");
    engine.Tick(0);
    sky::SceneObject* heroObject = sky::FindObjectByName("试炼者");
    sky::SceneObject* enemyObject = sky::FindObjectByName("训练敌人");
    ASSERT_NE(heroObject, nullptr);
    ASSERT_NE(enemyObject, nullptr);
    sky::Ref<Mainbehavier> hero = heroObject->GetComponent<Mainbehavier>();
    sky::Ref<Enemy> enemy = enemyObject->GetComponent<Enemy>();
    EXPECT_EQ(enemy->Mainbehavier::Enemy, "Player");
    engine.StepFrames(60);  // a second: the enemy warns and strikes
    EXPECT_EQ(enemy->Target.Get(), heroObject);
    EXPECT_LT(hero->health, hero->MaxHealth) << "struck through the clip's strike event";
    engine.StepFrames(600);
    EXPECT_TRUE(log.Contains("训练敌人 falls"));
    EXPECT_GT(hero->health, 0);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
    for (const auto& l : log.Lines()) if (l.level == sky::LogLevel::Error) ADD_FAILURE() << l.text;
    CombatHooks::Reset();
    sky::Layers::ResetToDefaults();
}
