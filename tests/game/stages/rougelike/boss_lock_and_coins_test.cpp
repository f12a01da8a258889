// The boss-room lock (closes on the hero, opens for good once no enemy is
// left in it) and the run's coins (counted only while a run lives, shown on
// the HUD's money text when there is one).
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "game/combat/combat_hooks.h"
#include "game/stages/rougelike/point.h"
#include "game/stages/rougelike/rougelike_manager.h"

namespace {

struct BossLockWorld : ::testing::Test {
    sky::Engine engine;
    Point* lock = nullptr;
    sky::SceneObject* bar = nullptr;
    sky::SceneObject* hero = nullptr;
    sky::SceneObject* enemy = nullptr;

    void SetUp() override {
        sky::SceneObject* o = sky::SceneObject::Create("BossRoomLock");
        o->SetActive(false);
        auto* box = o->AddComponent<sky::BoxCollider2D>();
        box->SetSize({10, 6});
        box->SetIsTrigger(true);
        lock = o->AddComponent<Point>();
        lock->BossRoomDetection = true;
        bar = sky::SceneObject::Create("Bar", o->transform());
        bar->transform()->SetLocalPosition({-5, 0, 0});
        lock->Door.emplace_back(bar->transform());
        o->SetActive(true);
        enemy = Body("Elite", "enemy", {3, 0});
        hero = Body("Hero", "Player", {-20, 0});
    }
    sky::SceneObject* Body(const char* name, const char* tag, sky::Vec2 at) {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->SetTag(tag);
        o->transform()->SetPosition({at.x, at.y, 0});
        auto* rb = o->AddComponent<sky::RigidBody2D>();
        rb->SetGravityScale(0);
        o->AddComponent<sky::BoxCollider2D>()->SetSize({0.8f, 1.8f});
        return o;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(0.02f);
    }
    void MoveHero(float x) {
        hero->GetComponent<sky::RigidBody2D>()->SetPosition({x, 0});
        Steps(3);
    }
};

TEST_F(BossLockWorld, ClosesOnTheHeroAndOpensForGoodWhenTheLastEnemyInsideFalls) {
    Steps(2);
    EXPECT_FALSE(bar->activeSelf());  // open until the hero comes in
    MoveHero(0);
    EXPECT_TRUE(lock->active);
    EXPECT_TRUE(bar->activeSelf());
    Steps(20);
    EXPECT_TRUE(bar->activeSelf());  // the elite still stands inside
    sky::Destroy(enemy);
    Steps(2);
    EXPECT_FALSE(lock->active);
    EXPECT_TRUE(lock->triggered);
    EXPECT_FALSE(bar->activeSelf());
    // Leaving and coming back does not close it again.
    MoveHero(-20);
    MoveHero(0);
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_FALSE(lock->active);
}

TEST_F(BossLockWorld, AnEnemyOutsideTheBoxDoesNotKeepItClosed) {
    enemy->GetComponent<sky::RigidBody2D>()->SetPosition({30, 0});
    MoveHero(0);
    Steps(2);
    EXPECT_TRUE(lock->triggered);
    EXPECT_FALSE(bar->activeSelf());
}

TEST(RoomMapCoins, CoinsCountOnlyWhileARunLivesAndNothingBreaksWithoutAHud) {
    sky::Engine engine;
    RougelikeManager::ResetInstance();
    RougelikeManager::RegisterHooks();
    ASSERT_TRUE(CombatHooks::RoomMapRunning);
    EXPECT_FALSE(CombatHooks::RoomMapRunning());
    CombatHooks::AddRoomMoney(5);  // before the run: nobody to pay
    sky::SceneObject* o = sky::SceneObject::Create("RougelikeManager");
    auto* run = o->AddComponent<RougelikeManager>();
    EXPECT_EQ(run->Level, 1);  // left at 0, it becomes 1
    EXPECT_TRUE(CombatHooks::RoomMapRunning());
    CombatHooks::AddRoomMoney(1);
    CombatHooks::AddRoomMoney(1);
    EXPECT_EQ(run->Money, 2);
    engine.StepFrames(3);  // no game manager, no HUD: the money write is skipped
    // A second copy leaves the first in charge.
    sky::Ref<sky::SceneObject> second = sky::SceneObject::Create("Second");
    second->AddComponent<RougelikeManager>();
    engine.StepFrames(1);
    EXPECT_EQ(RougelikeManager::instance.Get(), run);
    EXPECT_FALSE(second.Alive());
    sky::Destroy(o);
    engine.StepFrames(1);
    EXPECT_FALSE(CombatHooks::RoomMapRunning());
    CombatHooks::AddRoomMoney(1);
    CombatHooks::Reset();
}

}  // namespace
