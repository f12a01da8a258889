// The training enemy template: drawn frames that breathe, raise the club and
// swing it, facing the foe, and a swing that lands through its club volume.
#include <gtest/gtest.h>

#include <set>

#include "combat_fixture.h"
#include "content/prefabs/combat_prefabs.h"
#include "content/prefabs/enemy_sprites.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/combat/projectiles/attackarea.h"

namespace {

// Spawns the registered TrainingEnemy template over a ground box and checks which frame it shows,
// which way it faces and what its club does to a nearby hero. SetUp leaves the enemy at the origin
// after one zero-length frame. A test that needs a foe places it with Hero, raises anger to 30 to
// get a swing under way, and only then lets time pass through Seconds, so every moment is counted
// from that point.
class EnemyTemplateTest : public CombatFixture {
protected:
    Enemy* enemy = nullptr;
    sky::SpriteRenderer* sprite = nullptr;

    void SetUp() override {
        CombatFixture::SetUp();
        content::RegisterEnemyPrefabs();
        sky::SceneObject* ground = sky::SceneObject::Create("Ground");
        // The box is one unit high and centred on -1.5, so its top lies at -1, where a two-unit
        // body centred on the origin has its feet.
        ground->transform()->SetPosition({0, -1.5f, 0});
        ground->AddComponent<sky::BoxCollider2D>()->SetSize({40, 1});
        sky::SceneObject* o = sky::Instantiate(*sky::Templates::Get("TrainingEnemy"), sky::Vec3{0, 0, 0});
        enemy = o->GetComponent<Enemy>();
        sprite = o->GetComponent<sky::SpriteRenderer>();
        engine.Tick(0);
    }
    void TearDown() override {
        sky::Layers::ResetToDefaults();
        CombatFixture::TearDown();
    }
    Mainbehavier* Hero(float x) {
        sky::SceneObject* o = sky::SceneObject::Create("Hero");
        o->SetTag("Player");
        o->transform()->SetPosition({x, 0, 0});
        o->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        o->AddComponent<sky::RigidBody2D>()->SetFreezeRotation(true);
        auto* m = o->AddComponent<Mainbehavier>();
        m->team = Mainbehavier::Team::Player;
        // Set before any frame runs on the new body; the swing test later reads health as 1000, so
        // this must be in place before Seconds is called.
        m->MaxHealth = 1000;
        m->CType = Mainbehavier::CreatureType::NoUI;
        return m;
    }
    sky::SceneObject* Club() const { return enemy->attackarea.at(0).Get(); }
    // Adding 0.5 rounds to the nearest 0.02 s frame: 0.25 s is 12.5 frames and runs 13, 0.2 s runs
    // 10.
    void Seconds(float s) { engine.StepFrames(static_cast<int>(s * 50 + 0.5f), 0.02f); }
};

TEST_F(EnemyTemplateTest, StandsDrawnOnTheEntityLayerAndBreathes) {
    const content::EnemyLook& look = content::TrainingEnemyLook();
    ASSERT_EQ(look.idle.size(), 2u);
    ASSERT_NE(sprite->sprite(), nullptr);
    EXPECT_EQ(sprite->sortingLayerName(), "Entity");
    EXPECT_NEAR(sprite->sprite()->bounds().extents.y, 1.0f, 1e-4f) << "as tall as the two-unit box";
    std::set<const sky::Sprite*> seen;
    for (int i = 0; i < 6; ++i) {
        Seconds(0.25f);
        seen.insert(sprite->sprite().get());
    }
    EXPECT_EQ(seen, (std::set<const sky::Sprite*>{look.idle[0].get(), look.idle[1].get()}));
}

TEST_F(EnemyTemplateTest, AngrySwingRaisesTheClubAndLandsThroughIt) {
    const content::EnemyLook& look = content::TrainingEnemyLook();
    Mainbehavier* hero = Hero(1.8f);
    ASSERT_NE(Club()->GetComponent<attackarea>(), nullptr);
    enemy->anger = 30;
    Seconds(0.2f);
    EXPECT_EQ(sprite->sprite(), look.windup) << "the club goes up while the warning shows";
    EXPECT_FLOAT_EQ(hero->health, 1000);
    Seconds(0.4f);
    EXPECT_EQ(sprite->sprite(), look.strike);
    // Exactly one strike of 60 by 0.6 s; a second one would leave 880.
    EXPECT_FLOAT_EQ(hero->health, 1000 - 60) << "the club volume strikes with the body's attack";
    EXPECT_FALSE(sprite->flipX);
}

TEST_F(EnemyTemplateTest, TurnsToAFoeOnItsLeftAndCarriesTheClubThere) {
    Mainbehavier* hero = Hero(-1.8f);
    enemy->anger = 30;
    Seconds(0.7f);
    EXPECT_TRUE(sprite->flipX);
    EXPECT_LT(Club()->transform()->position().x, 0);
    EXPECT_LT(hero->health, 1000);
}

TEST_F(EnemyTemplateTest, StaggerShowsTheHurtPoseAndEndsTheSwing) {
    const content::EnemyLook& look = content::TrainingEnemyLook();
    Hero(1.8f);
    enemy->anger = 30;
    Seconds(0.2f);
    // At 0.2 s the swing is still in its windup, so the stagger interrupts it before the strike.
    enemy->AddStagger(1000);
    Seconds(0.1f);
    EXPECT_EQ(sprite->sprite(), look.hurt);
    EXPECT_FALSE(Club()->GetComponent<attackarea>()->attacking);
}

}  // namespace
