// The bird-form skills: the body hidden and shown again, the flock turning
// at a wall, the dash stopping at one, the teleport's search, the crows'
// schedule and aim, the giant crow's path, and dashes tuned without time.
#include <cmath>
#include <vector>

#include "game/enemies/ronova/ronova_crow.h"
#include "tests/game/enemies/ronova/ronova_boss_fixture.h"

namespace {

class RonovaBirdsTest : public RonovaBossFixture {
protected:
    bool Shown() const { return brain->sprite->enabled(); }
    std::vector<RonovaCrow*> Crows() const { return sky::FindObjectsOfType<RonovaCrow>(); }
    // Steps until the cast's progress through its active stage reaches p.
    void ActiveUntil(float p) {
        const RonovaBoss::Move& m = brain->current;
        ASSERT_TRUE(StepUntil([&] { return brain->elapsed - m.windup >= p * m.active; }, 600));
    }
};

TEST_F(RonovaBirdsTest, TheBodyHidesAtTheReleaseAndShowsAtEachSkillsOwnMoment) {
    struct Case {
        Skill skill;
        float showsAt;  // progress through the active stage
    } cases[] = {{Skill::R09Dash, 0.85f}, {Skill::R10Teleport, 0.78f}};
    MakeBoss({Skill::R09Dash, Skill::R10Teleport, Skill::R08Birds});
    PlaceHero(-8);
    hero->isInvincible = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.skill));
        ASSERT_TRUE(brain->TryCast(c.skill));
        EXPECT_TRUE(Shown());
        ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Active; }, 200));
        EXPECT_FALSE(Shown());
        ActiveUntil(c.showsAt - 0.1f);
        EXPECT_FALSE(Shown());
        ActiveUntil(c.showsAt + 0.03f);
        EXPECT_TRUE(Shown());
        brain->Interrupt(false);
    }
    // An interruption in the middle of the flight shows the body at once.
    ASSERT_TRUE(brain->TryCast(Skill::R08Birds));
    ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Active; }, 200));
    Steps(3);
    EXPECT_FALSE(Shown());
    brain->OnEnemyStaggerStarted();
    EXPECT_TRUE(Shown());
}

TEST_F(RonovaBirdsTest, TheFlockTurnsAroundWhenAWallWouldCutItsDashShort) {
    MakeBoss({Skill::R08Birds});
    brain->transform()->SetPosition({17, 1.5f, 0});
    brain->body->SetPosition({17, 1.5f});
    PlaceHero(19);  // the target is past the wall-side clamp
    hero->isInvincible = true;
    ASSERT_TRUE(brain->TryCast(Skill::R08Birds));
    ASSERT_TRUE(StepUntil([&] { return brain->birdSegment == 0; }, 200));
    EXPECT_LT(brain->dashEnd.x, brain->dashStart.x);  // room only on the left
    EXPECT_NEAR(brain->dashStart.x - brain->dashEnd.x, brain->birdDashDistance, 1e-3f);
}

TEST_F(RonovaBirdsTest, ADashTowardsAWallEndsAtTheWall) {
    MakeBoss({Skill::R09Dash});
    brain->transform()->SetPosition({14, 1.5f, 0});
    brain->body->SetPosition({14, 1.5f});
    brain->arenaHalfWidth = 30;  // the arena clamp lies beyond the wall
    PlaceHero(19);
    hero->isInvincible = true;
    ASSERT_TRUE(brain->TryCast(Skill::R09Dash));
    EXPECT_NEAR(brain->dashEnd.x, kWallX - 0.375f, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Recovery; }, 400));
    EXPECT_LE(BossAt().x, kWallX - 0.3f);
}

TEST_F(RonovaBirdsTest, TheTeleportTakesTheFirstFreePointAndStaysPutWithoutOne) {
    MakeBoss({Skill::R10Teleport});
    PlaceHero(-200);
    brain->lockedGround = {0, 0};
    body->direction = 1;
    // lockedGround + 5 is free.
    sky::Vec2 p = brain->FindTeleportDestination(5);
    EXPECT_NEAR(p.x, 5, 1e-3f);
    EXPECT_NEAR(p.y, brain->hoverHeight, 1e-3f);
    // Blocked there by a solid box, the next candidate (lockedGround - 5) wins.
    sky::SceneObject* block = sky::SceneObject::Create("Block");
    block->SetLayer(sky::Layers::NameToLayer("Building"));
    block->transform()->SetPosition({5, 1.5f, 0});
    block->AddComponent<sky::BoxCollider2D>()->SetSize({1, 3});
    Steps(1);
    EXPECT_NEAR(brain->FindTeleportDestination(5).x, -5, 1e-3f);
    // Every candidate closer than 2: the boss stays where it is.
    const sky::Vec2 here = BossAt();
    EXPECT_NEAR(brain->FindTeleportDestination(1).x, here.x, 1e-3f);
}

TEST_F(RonovaBirdsTest, CrowsLeaveOnScheduleAfterTheCastAndHangStillInAPause) {
    MakeBoss({Skill::R13Crows});
    PlaceHero(-6);
    hero->isInvincible = true;
    ASSERT_TRUE(brain->TryCast(Skill::R13Crows));
    ASSERT_TRUE(StepUntil([&] { return brain->crowSwarmActive; }, 200));
    brain->Interrupt(false);  // the swarm outlives its cast
    ASSERT_TRUE(brain->crowSwarmActive);
    Seconds(2.9f);
    EXPECT_TRUE(Crows().empty());
    Seconds(0.2f);
    ASSERT_EQ(Crows().size(), 1u);
    GameplayPanelInputLock::Acquire();
    const sky::Vec3 at = Crows().front()->transform()->position();
    Seconds(4);
    EXPECT_EQ(Crows().size(), 1u);
    EXPECT_EQ(Crows().front()->transform()->position().x, at.x);
    GameplayPanelInputLock::Release();
    Seconds(3);
    EXPECT_EQ(brain->crowSwarmReleased, 2);
}

TEST_F(RonovaBirdsTest, ACrowPassesAlliesAndTheBossAndStrikesTheFoeOnce) {
    MakeBoss();
    hero->gameObject()->SetActive(false);  // no active hero to chase
    manager->player = nullptr;
    Mainbehavier* ally = Creature(3);
    ally->gameObject()->SetTag("enemy");
    Mainbehavier* foe = Creature(8);
    int allyHits = 0, foeHits = 0;
    ally->HealthDamageTaken.Connect([&](float) { ++allyHits; });
    foe->HealthDamageTaken.Connect([&](float) { ++foeHits; });
    body->direction = 1;
    RonovaCrow* crow = RonovaCrow::Create(brain, {-1, 1}, nullptr, 13, 55, {1.2f, 1.6f}, 440, 7);
    EXPECT_GT(crow->velocity.x, 0);  // along the boss's facing without a target
    Seconds(1);
    EXPECT_EQ(allyHits, 0);
    EXPECT_EQ(foeHits, 1);
    EXPECT_TRUE(Crows().empty());
}

TEST_F(RonovaBirdsTest, TheGiantCrowEndsHigherAboveTheLandingTheSteeperItDives) {
    MakeBoss({Skill::R14GiantCrow});
    hero->gameObject()->SetActive(false);
    manager->player = nullptr;
    brain->giantLand = {10, 0};
    brain->dashStart = {0, 1.55f};  // level with the end of the path
    brain->AimGiantCrow();
    EXPECT_NEAR(brain->dashEnd.y, 1.55f, 1e-4f);
    brain->dashStart = {9, 12};  // almost straight down
    brain->AimGiantCrow();
    EXPECT_GT(brain->dashEnd.y, 2.5f);
}

TEST_F(RonovaBirdsTest, DashesTunedWithoutTimeStayFinite) {
    MakeBoss({Skill::R09Dash, Skill::R08Birds});
    MoveOf(Skill::R09Dash).active = 0;
    brain->birdDashDuration = 0;
    PlaceHero(-6);
    hero->isInvincible = true;
    for (Skill s : {Skill::R09Dash, Skill::R08Birds}) {
        SCOPED_TRACE(EnumName(s));
        ASSERT_TRUE(brain->TryCast(s));
        bool finite = true;
        for (int i = 0; i < 150; ++i) {
            Steps(1);
            finite = finite && std::isfinite(BossAt().x) && std::isfinite(BossAt().y);
        }
        EXPECT_TRUE(finite);
        brain->Interrupt(false);
    }
}

}  // namespace
