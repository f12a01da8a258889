// The summoned bird beside a hero on the field: its timed notes and their
// reach, the healer's thresholds, its follow, its own damage step and red
// flash, hiding without a hero, and how the rest of the game sees a bird.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/battle_damage_statistics.h"
#include "game/combat/element/element_crystal_pickup.h"
#include "game/robin/robin_bird_projectile.h"
#include "game/robin/robin_performer.h"
#include "game/robin/robin_summoned_bird.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/team_combat_context.h"
#include "tests/game/hero_melee_parts.h"
#include "robin_team_fixture.h"

namespace {

// Counts the copies made of the object it sits on (the template itself too,
// once, which the fixture takes off).
class BirdShotCounter : public sky::Behaviour {
    SKY_COMPONENT(BirdShotCounter)
public:
    // Static, because every copy carries its own counter component and they need one shared total.
    // It outlives a test, so SetUp sets it back to 0.
    static inline int made = 0;
    void CreationStep() override { ++made; }
};

// A summoner's kit that says whether it performs.
class PerformingKitDouble : public sky::Behaviour, public IRobinPerformer {
    SKY_COMPONENT(PerformingKitDouble)
public:
    bool performing = false;
    bool IsPerforming() const override { return performing; }
    bool SummonsBirds() const override { return true; }
};

// The summoner is a second hero beside the one on the field, which lets the tests tell apart what
// a bird takes from its summoner and what from the active hero. Birds are made per test, and do
// nothing until Follow ties them to a summoner.
class SummonedBirdTest : public RobinTeamFixture {
protected:
    Controlable* summoner = nullptr;
    sky::SceneObject* note = nullptr;
    sky::SceneObject* effect = nullptr;

    void SetUp() override {
        RobinTeamFixture::SetUp();
        if (HasFatalFailure()) return;
        summoner = MakeControlableHero();
        summoner->gameObject()->SetName("Summoner");
        summoner->MaxHealth = summoner->health = 1000;
        summoner->SetATK(200);
        note = sky::SceneObject::Create("BirdNote");
        // The template is a live object with a collider, so it is kept far above the scene where
        // it touches nobody.
        note->transform()->SetPosition({0, 500, 0});
        note->AddComponent<sky::RigidBody2D>();
        note->AddComponent<sky::CircleCollider2D>()->SetRadius(0.2f);
        note->AddComponent<RobinBirdProjectile>();
        note->AddComponent<BirdShotCounter>();
        effect = sky::SceneObject::Create("BirdPuff");
        effect->SetActive(false);
        // The template's own counter has to run before the reset, or it would be counted as a
        // shot.
        Frames(10);
        BirdShotCounter::made = 0;
    }

    // The bird's look is pure blue, so a red flash shows both in the red that appears and in the
    // blue that fades.
    RobinSummonedBird* Bird(RobinSummonedBird::BirdRole role, float maxHealth = 100) {
        sky::SceneObject* o = sky::SceneObject::Create("Robin Bird");
        o->transform()->SetPosition({-2, 1, 0});
        o->AddComponent<sky::RigidBody2D>();
        o->AddComponent<sky::BoxCollider2D>()->SetSize({0.6f, 0.5f});
        sky::SceneObject::Create("Look", o->transform())->AddComponent<sky::SpriteRenderer>()->color = {0, 0, 1, 1};
        auto* bird = o->AddComponent<RobinSummonedBird>();
        bird->MaxHealth = maxHealth;
        bird->role = role;
        bird->projectileTemplate = note;
        bird->attackEffect = effect;
        return bird;
    }
    // The search includes inactive objects, because the template is inactive and its copies may be
    // too. The name with the clone suffix leaves the template itself out.
    static int Puffs() {
        int n = 0;
        for (sky::Transform* t : sky::FindObjectsOfType<sky::Transform>(true))
            n += t->gameObject()->name() == "BirdPuff(Clone)" ? 1 : 0;
        return n;
    }
};

TEST_F(SummonedBirdTest, SingleNoteFiresAtOnceThenOnItsIntervalAtAFoeInReach) {
    MakeFoe(HeroX() + 10, 0.4f);
    RobinSummonedBird* bird = Bird(RobinSummonedBird::BirdRole::SingleNote);
    bird->Follow(summoner, {-2, 1, 0});
    EXPECT_EQ(BirdShotCounter::made, 1);  // at Follow
    EXPECT_EQ(Puffs(), 1);
    // 38 steps of 0.02 s are 0.76 s, just short of the 0.8 s interval, so no second note may exist
    // yet.
    Frames(38);
    EXPECT_EQ(BirdShotCounter::made, 1);
    Frames(3);  // 0.8 s of physics steps
    EXPECT_EQ(BirdShotCounter::made, 2);
    Frames(41);  // the next 0.8 s (a step more where the sum of steps falls short of it)
    EXPECT_EQ(BirdShotCounter::made, 3);
}

// The foe at 10 in the test above was in reach and this one at 17 is not. Without a target the
// timer takes the short retry time and not the full interval.
TEST_F(SummonedBirdTest, AFoeOutOfReachIsNeverTargetedAndTheBirdRetriesSoon) {
    MakeFoe(HeroX() + 17, 0.4f);
    RobinSummonedBird* bird = Bird(RobinSummonedBird::BirdRole::SingleNote);
    bird->Follow(summoner, {-2, 1, 0});
    EXPECT_FLOAT_EQ(bird->actionTimer, RobinSummonedBird::kRetrySeconds);
    // 50 frames are a full second, longer than the 0.8 s interval, so several retries pass and a
    // timer set to the full interval would be noticed.
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        EXPECT_LE(bird->actionTimer, RobinSummonedBird::kRetrySeconds + 1e-6f);
    }
    EXPECT_EQ(BirdShotCounter::made, 0);
    EXPECT_EQ(Puffs(), 0);  // an attempt without a target costs nothing
}

TEST_F(SummonedBirdTest, ShortIntervalIsHeldAtATenth) {
    MakeFoe(HeroX() + 10, 0.4f);
    RobinSummonedBird* bird = Bird(RobinSummonedBird::BirdRole::SingleNote);
    bird->actionInterval = 0.05f;
    bird->Follow(summoner, {-2, 1, 0});
    EXPECT_FLOAT_EQ(bird->actionTimer, 0.1f);
}

// At 850 of 1000 the plain action does nothing at all, not even restart its timer. At 790 it heals
// 30. The coordinated action heals 45, half as much again, and acts even when there is nothing to
// heal.
TEST_F(SummonedBirdTest, HealerHealsBelowItsThresholdAndTheCoordinatedHealBelowFull) {
    RobinSummonedBird* bird = Bird(RobinSummonedBird::BirdRole::Healer);
    bird->Follow(summoner, {-2, 1, 0});  // at full health: no heal, but the effect and the timer
    EXPECT_FLOAT_EQ(body->health, 1000);
    EXPECT_EQ(Puffs(), 1);
    EXPECT_FLOAT_EQ(bird->actionTimer, 0.8f);
    struct Case {
        float health;
        bool coordinated;
        float healed;
        bool acted;  // the effect played and the timer restarted
    };
    // 955 + 45 lands exactly on full health, so the whole heal can be measured.
    const Case cases[] = {{850, false, 0, false}, {790, false, 30, true}, {955, true, 45, true}, {1000, true, 0, true}};
    for (const Case& c : cases) {
        body->health = c.health;
        // From zero, a restarted timer reads 0.8 and an untouched one still 0. No frame runs in
        // this loop, so nothing counts down in between.
        bird->actionTimer = 0;
        const int puffs = Puffs();
        if (c.coordinated) bird->PerformCoordinatedAction();
        else bird->PerformAction(false, 1);
        EXPECT_FLOAT_EQ(body->health - c.health, c.healed) << c.health;
        EXPECT_EQ(Puffs() - puffs, c.acted ? 1 : 0) << c.health;
        EXPECT_FLOAT_EQ(bird->actionTimer, c.acted ? 0.8f : 0) << c.health;
    }
}

TEST_F(SummonedBirdTest, SummonersFallTakesTheBirdOnTheNextFrame) {
    RobinSummonedBird* bird = Bird(RobinSummonedBird::BirdRole::Healer);
    bird->Follow(summoner, {-2, 1, 0});
    sky::Ref<RobinSummonedBird> ref = bird;
    // One frame with a living summoner shows that the bird stays by itself, so its loss afterwards
    // is due to the fall.
    Frames(1);
    ASSERT_TRUE(ref);
    summoner->health = 0;
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(SummonedBirdTest, DamageStepTakesHealthOnlyAndFlashesRed) {
    RobinSummonedBird* bird = Bird(RobinSummonedBird::BirdRole::Healer);
    bird->Follow(summoner, {-2, 1, 0});
    // Half as much damage again turns each hit of 20 into 30.
    bird->ApplyVulnerability(0.5f, 100);
    Mainbehavier* foe = MakeFoe(HeroX() + 30, 0.4f);
    Frames(1);
    struct Case {
        const char* what;
        Mainbehavier* source;
        bool paused, locked;
        float lost;
    };
    // A pause blocks the hit but an open panel does not, although both hold the game's other
    // clocks. A source tagged as the player's side does no harm.
    const Case cases[] = {{"a foe", foe, false, false, 30},
                          {"a Player-tagged source", body, false, false, 0},
                          {"in a pause", foe, true, false, 0},
                          {"behind a panel", foe, false, true, 30}};
    for (const Case& c : cases) {
        bird->health = 100;
        manager->gameStatus = c.paused;
        if (c.locked) GameplayPanelInputLock::Acquire();
        bird->gethit(HitFrom(c.source, 20));
        EXPECT_FLOAT_EQ(100 - bird->health, c.lost) << c.what;
        manager->gameStatus = false;
        // The pause case may leave the global time scale changed, and the frames run after the
        // loop need it at 1.
        sky::Time::SetTimeScale(1);
        if (c.locked) GameplayPanelInputLock::Release();
    }
    // The last case landed a hit and no frame has run since, so the flash still has its whole
    // length.
    EXPECT_FLOAT_EQ(bird->hitFlash, 0.15f);
    EXPECT_EQ(bird->rb->velocity(), (sky::Vec2{0, 0}));  // no knockback on a kinematic bird
    Frames(1);
    // The look goes 70 percent of the way from its own blue to red: red 0.7 and blue 0.3. Nine
    // frames, 0.18 s, outlast the 0.15 s flash and the original colour is back.
    const sky::Color flashed = bird->visuals[0]->color;
    EXPECT_NEAR(flashed.r, 0.7f, 1e-5f);
    EXPECT_NEAR(flashed.b, 0.3f, 1e-5f);
    Frames(8);
    EXPECT_EQ(bird->visuals[0]->color, (sky::Color{0, 0, 1, 1}));
}

// While the summoner performs, the target is its position plus the offset: HeroX() + 18 and a
// height of 4 + 1 = 5. Afterwards the bird goes to the hero on the field, and its side offset is
// mirrored when that hero faces left.
TEST_F(SummonedBirdTest, KeepsToItsPerformingSummonerOtherwiseToTheActiveHero) {
    auto* kit = summoner->gameObject()->AddComponent<PerformingKitDouble>();
    summoner->transform()->SetPosition({HeroX() + 20, 4, 0});
    RobinSummonedBird* bird = Bird(RobinSummonedBird::BirdRole::Healer);
    bird->Follow(summoner, {-2, 1, 0});
    kit->performing = true;
    // The bird glides to its place, so it gets 2 s before its position is compared.
    Frames(100);
    EXPECT_NEAR(bird->rb->position().x, HeroX() + 20 - 2, 0.05f);
    EXPECT_NEAR(bird->rb->position().y, 5, 0.05f);
    kit->performing = false;
    Frames(100);
    EXPECT_NEAR(bird->rb->position().x, HeroX() + (body->direction < 0 ? 2.0f : -2.0f), 0.05f);
}

// The bird is hidden and not destroyed: its collider and sprites go off together and come back on
// the frame after the hero does.
TEST_F(SummonedBirdTest, WithoutAHeroOnTheFieldItHidesAndCannotBeHit) {
    RobinSummonedBird* bird = Bird(RobinSummonedBird::BirdRole::Healer);
    bird->Follow(summoner, {-2, 1, 0});
    body->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(bird->coll->enabled());
    EXPECT_FALSE(bird->visuals[0]->enabled());
    body->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(bird->coll->enabled());
    EXPECT_TRUE(bird->visuals[0]->enabled());
}

TEST_F(SummonedBirdTest, ABirdsDamageCountsForItsSummonerAndTeamSearchesPassItOver) {
    RobinSummonedBird* bird = Bird(RobinSummonedBird::BirdRole::Healer);
    // Here the summoner is the field hero, whose object is the only one in the team list. The
    // bird's 25 must be booked on that entry, since the bird is not in the list itself.
    bird->Follow(body, {-2, 1, 0});
    Mainbehavier* foe = MakeFoe(HeroX() + 5, 0.4f);
    foe->team = Mainbehavier::Team::Enemy;
    BattleDamageStatistics stats;
    const BattleDamageStatistics::TeamList team{hero};
    stats.Record(bird, foe, 25, &team);
    ASSERT_EQ(stats.Results().size(), 1u);
    EXPECT_DOUBLE_EQ(stats.Results()[0].Damage, 25);
    EXPECT_FALSE(TeamCombatContext::IsEnemy(foe, bird));  // the foe hunts "Player", the bird's tag
    // A creature that nobody summoned has no owner.
    EXPECT_EQ(CombatHooks::SummonOwner(*foe), nullptr);
}

TEST_F(SummonedBirdTest, ABirdNeverCollectsACrystalShard) {
    RobinSummonedBird* bird = Bird(RobinSummonedBird::BirdRole::Healer);
    bird->Follow(summoner, {-2, 1, 0});
    // The bird settles first, so that the shard appears right where it hovers.
    Frames(20);
    const sky::Vec3 at = bird->transform()->position();
    ElementCrystalPickup* shard = ElementCrystalPickup::Spawn(at, body, Mainbehavier::Element::岩, 100);
    ASSERT_NE(shard, nullptr);
    // The bird carries this tag too, so the tag alone would let it collect the shard. Something
    // other than the tag has to keep it from doing so while the two overlap for five frames.
    shard->collectorTag = "Player";
    sky::Ref<ElementCrystalPickup> ref = shard;
    Frames(5);
    EXPECT_TRUE(ref);
    EXPECT_FALSE(ref->consumed);
}

}  // namespace
