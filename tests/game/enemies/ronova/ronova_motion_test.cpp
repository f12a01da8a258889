// Phase two's threshold and armour, stagger and parry, the phase-two glide
// against a wall, and a boss with nobody in reach.
#include <cmath>

#include "tests/game/enemies/ronova/ronova_boss_fixture.h"

namespace {

class RonovaMotionTest : public RonovaBossFixture {};

TEST_F(RonovaMotionTest, PhaseTwoBeginsAtExactlyTheThresholdAndHalvesTheDamageTaken) {
    MakeBoss();
    PlaceHero(-200);
    body->health = body->MaxHealth * brain->phaseTwoHealth + 1;
    Steps(1);
    EXPECT_FALSE(brain->PhaseTwo());
    EXPECT_FLOAT_EQ(body->DamageTakenMultiplier(), 1);
    body->health = body->MaxHealth * brain->phaseTwoHealth;
    Steps(1);
    EXPECT_TRUE(brain->PhaseTwo());
    EXPECT_EQ(brain->phaseOpening, RonovaBoss::PhaseOpening::Teleport);
    EXPECT_FLOAT_EQ(body->DamageTakenMultiplier(), 0.5f);
}

TEST_F(RonovaMotionTest, NoPhaseTwoWithoutMaximumHealth) {
    MakeBoss();
    PlaceHero(-200);
    body->MaxHealth = 0;
    body->health = 1;
    Steps(3);
    EXPECT_FALSE(brain->PhaseTwo());
}

TEST_F(RonovaMotionTest, AStaggerKeepsOnlyTheHazardsPastTheirStart) {
    MakeBoss({Skill::R01Crystal, Skill::R11SwordStorm});
    PlaceHero(0);
    hero->isInvincible = true;
    // In the wind-up: none has activated, so the stagger cancels them all.
    ASSERT_TRUE(brain->TryCast(Skill::R01Crystal));
    ASSERT_EQ(brain->LiveHazards(), 5);
    brain->OnEnemyStaggerStarted();
    EXPECT_EQ(brain->CurrentStage(), Stage::Staggered);
    EXPECT_EQ(brain->LiveDetachedHazards(), 0);
    Steps(2);
    EXPECT_EQ(brain->CurrentStage(), Stage::Idle);
    // After the release every live hazard that does not ride the boss is kept.
    ASSERT_TRUE(brain->TryCast(Skill::R11SwordStorm));
    ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Active; }, 200));
    ASSERT_EQ(brain->LiveHazards(), 2);
    brain->OnEnemyStaggerStarted();
    EXPECT_EQ(brain->LiveDetachedHazards(), 2);
    EXPECT_EQ(brain->LiveHazards(), 0);
}

TEST_F(RonovaMotionTest, AParryOfTheFeathersCancelsEveryFlyingFeatherAndDelaysTheNextCast) {
    MakeBoss({Skill::R02Feathers, Skill::R01Crystal});
    PlaceHero(-5, 8);
    hero->isInvincible = true;
    ASSERT_TRUE(brain->TryCast(Skill::R02Feathers));
    ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Active; }, 200));
    ASSERT_EQ(brain->LiveDetachedHazards(), 8);
    ASSERT_TRUE(brain->TryCast(Skill::R02Feathers));  // a second volley while the first still flies
    ASSERT_EQ(brain->LiveDetachedHazards(), 8);
    ASSERT_EQ(brain->LiveHazards(), 8);
    brain->OnAttackParried(true);
    EXPECT_EQ(brain->LiveDetachedHazards(), 0);
    EXPECT_EQ(brain->LiveHazards(), 0);
    EXPECT_EQ(brain->CurrentStage(), Stage::Idle);
    EXPECT_FLOAT_EQ(brain->idle, 1.5f * brain->idleInterval);
    // A parry of any other skill changes nothing.
    ASSERT_TRUE(brain->TryCast(Skill::R01Crystal));
    const int id = brain->CastId();
    brain->OnAttackParried(true);
    EXPECT_EQ(brain->CastId(), id);
    EXPECT_EQ(brain->CurrentStage(), Stage::Windup);
}

TEST_F(RonovaMotionTest, APhaseTwoGlideTowardsAWallStopsWhereTheCastMeetsIt) {
    MakeBoss({Skill::R01Crystal});
    PlaceHero(-200);
    brain->SetPhaseTwo(true);
    brain->phaseOpening = RonovaBoss::PhaseOpening::Complete;
    brain->arenaHalfWidth = 30;  // the arena's own clamp lies beyond the wall
    brain->transform()->SetPosition({17, 1.5f, 0});
    brain->body->SetPosition({17, 1.5f});
    body->direction = -1;  // glides away from the facing side: to the right
    brain->RepositionPhaseTwo();
    ASSERT_TRUE(brain->repositioning);
    ASSERT_TRUE(StepUntil([&] { return !brain->repositioning; }, 120));
    // The wall's face is at x 21; the body's cast box is 0.75 wide.
    EXPECT_NEAR(BossAt().x, kWallX - 0.375f, 0.05f);
}

TEST_F(RonovaMotionTest, WithNobodyInReachItNeitherCastsNorCountsButDriftsTowardsASetTarget) {
    MakeBoss({Skill::R01Crystal});
    PlaceHero(-30);
    brain->idle = 0.3f;
    Seconds(1);
    EXPECT_EQ(brain->CurrentStage(), Stage::Idle);
    EXPECT_FLOAT_EQ(brain->idle, 0.3f);
    body->Target = hero->gameObject();
    body->anger = 100;
    const float x = BossAt().x;
    Seconds(1);
    EXPECT_NEAR(BossAt().x, x - brain->driftSpeed, 0.1f);
    EXPECT_FLOAT_EQ(brain->idle, 0.3f);
}

}  // namespace
