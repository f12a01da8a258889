// Death: respawn, the delayed removal, a boss's summary, a hero's switch.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "game/combat/battle_damage_statistics.h"

// Brings combatants to zero health and follows what later frames make of it: a refill, a delayed
// removal, a boss's summary, a hero switch or the end of a learning episode. The outcome is read
// after at least one frame has run, not straight after the hit; the coin test alone calls
// DestroyEvent directly. CombatHooks lambdas decide who counts as an enemy or boss, so plain
// bodies can play these roles.
class DeathTest : public CombatFixture {};

TEST_F(DeathTest, RespawnRefillsAndNeverDies) {
    Mainbehavier* t = Spawn("Target", 300);
    t->respawn = true;
    t->gethit(Hit(500));
    engine.Tick(0.02f);
    EXPECT_EQ(t->health, 300);
    EXPECT_FALSE(t->isdead);
}

TEST_F(DeathTest, RemovalComesOneAndAHalfScaledSecondsLater) {
    Mainbehavier* t = Spawn("Target", 100);
    // Outlives the body: t must not be used once the object is removed, but the Ref can still be
    // asked.
    sky::Ref<sky::SceneObject> obj = t->gameObject();
    t->gethit(Hit(100));
    engine.Tick(0.02f);
    EXPECT_TRUE(t->isdead);
    EXPECT_FALSE(t->ai || t->attackable || t->walkable);
    EXPECT_TRUE(t->isdissolve);
    sky::Time::SetTimeScale(0);
    // Six real seconds at scale 0 do not bring the removal closer, so its timer runs on game time.
    engine.StepFrames(300, 0.02f);
    EXPECT_TRUE(obj.Alive());
    sky::Time::SetTimeScale(1);
    engine.StepFrames(70, 0.02f);  // 1.4 s
    EXPECT_TRUE(obj.Alive());
    // Brings the scaled time to 76 frames or 1.52 s, just past the 1.5 s delay.
    engine.StepFrames(6, 0.02f);
    EXPECT_FALSE(obj.Alive());
}

TEST_F(DeathTest, ElementIconsGoBackToThePoolAtDeath) {
    Mainbehavier* t = Spawn("Target", 100);
    ASSERT_TRUE(t->Element1);
    EXPECT_TRUE(t->Element1->activeSelf());
    t->gethit(Hit(100));
    engine.Tick(0.02f);
    EXPECT_FALSE(t->Element1->activeSelf());
    EXPECT_EQ(ElementPool::instance->FreeCount(), 2);
}

TEST_F(DeathTest, BossZeroesItsTagAndOpensTheSummaryOnce) {
    Mainbehavier* boss = Spawn("Boss", 100, Mainbehavier::Team::Enemy, "boss");
    // The minion shares both tag and team with the boss and is zeroed. The ally differs only in
    // team and the stranger only in tag, and both keep their health.
    Mainbehavier* minion = Spawn("Minion", 100, Mainbehavier::Team::Enemy, "boss");
    Mainbehavier* ally = Spawn("Ally", 100, Mainbehavier::Team::Friend, "boss");
    Mainbehavier* stranger = Spawn("Stranger", 100, Mainbehavier::Team::Enemy, "enemy");
    CombatHooks::IsEnemyBody = [](const Mainbehavier& m) { return m.team == Mainbehavier::Team::Enemy; };
    CombatHooks::IsBossBody = [&](const Mainbehavier& m) { return &m == boss; };
    sky::Ref<sky::SceneObject> bossObj = boss->gameObject();
    boss->gethit(Hit(100));
    engine.StepFrames(76, 0.02f);
    EXPECT_FALSE(bossObj.Alive());
    EXPECT_EQ(manager->battleSummariesShown, 1);
    EXPECT_TRUE(manager->BattleDamage().IsFinalized());
    EXPECT_EQ(minion->health, 0);
    EXPECT_EQ(ally->health, 100);
    EXPECT_EQ(stranger->health, 100);
    // Long enough for the zeroed minion's own 1.5 s removal, which must not open a second summary.
    engine.StepFrames(80, 0.02f);
    EXPECT_EQ(manager->battleSummariesShown, 1);
}

TEST_F(DeathTest, BossBrainWithItsOwnDefeatTakesTheRemovalOver) {
    Mainbehavier* boss = Spawn("Boss", 100);
    int asked = 0;
    CombatHooks::IsEnemyBody = [](const Mainbehavier&) { return true; };
    CombatHooks::HasDefeatBrain = [](Mainbehavier&) { return true; };
    // The comma expression counts the call and answers true, so asked shows that 100 frames of
    // being dead start the defeat only once.
    CombatHooks::TryPlayDefeat = [&](Mainbehavier&) { return ++asked, true; };
    CombatHooks::DefeatPlaying = [](Mainbehavier&) { return true; };
    sky::Ref<sky::SceneObject> obj = boss->gameObject();
    boss->gethit(Hit(100));
    engine.StepFrames(100, 0.02f);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(obj.Alive());
    EXPECT_FALSE(boss->isdissolve);  // the cinematic owns the dying body
}

TEST_F(DeathTest, RoomMapPaysOneToSevenCoins) {
    float money = 0;
    int effects = 0;
    CombatHooks::RoomMapRunning = [] { return true; };
    CombatHooks::AddRoomMoney = [&](float c) { money += c; };
    // Counts index 0 only, which lets the last check match one effect to each coin paid.
    CombatHooks::PlayFX = [&](int fx, sky::Vec3) { effects += fx == 0; };
    Mainbehavier* t = Spawn("Target", 100);
    t->DestroyEvent();
    EXPECT_GE(money, 1);
    EXPECT_LE(money, 7);
    EXPECT_EQ(effects, static_cast<int>(money));
}

TEST_F(DeathTest, LearningAgentEndsItsEpisodeInsteadOfDying) {
    Mainbehavier* t = Spawn("Target", 100);
    t->isagent = true;
    int dead = 0;
    CombatHooks::AgentDead = [&](Mainbehavier&) { ++dead; };
    t->gethit(Hit(100));
    engine.StepFrames(3, 0.02f);
    // The report repeats on every frame spent at zero health, since isdead is not set for an
    // agent.
    EXPECT_EQ(dead, 3);
    EXPECT_FALSE(t->isdead);
}

TEST_F(DeathTest, HeroDeathStopsSwitchingAndSwitchesOneSecondLater) {
    TestHero* first = Spawn<TestHero>("First", 100, Mainbehavier::Team::Player, "Player");
    TestHero* second = Spawn<TestHero>("Second", 100, Mainbehavier::Team::Player, "Player");
    manager->Team = {first->gameObject(), second->gameObject(), nullptr};
    manager->player = first->gameObject();
    // The index counts from 1: first is 1 and second becomes 2.
    manager->characterindex = 1;
    manager->changecharacterable = true;
    first->gethit(Hit(100));
    engine.Tick(0.02f);
    EXPECT_FALSE(manager->changecharacterable);
    engine.StepFrames(45, 0.02f);
    EXPECT_EQ(manager->player.Get(), first->gameObject());
    // 46 frames (0.92 s) have passed by the first check and 56 (1.12 s) by this one, on either
    // side of the one-second wait.
    engine.StepFrames(10, 0.02f);
    EXPECT_EQ(manager->player.Get(), second->gameObject());
    EXPECT_EQ(manager->characterindex, 2);
}
