// The cast timeline on clips without events, the clip events arriving early,
// the cast speed, and a sword storm tuned without active time.
#include <cmath>

#include "tests/game/enemies/ronova/ronova_boss_fixture.h"

namespace {

class RonovaCastTest : public RonovaBossFixture {
protected:
    struct Marks {
        float release = -1, recovery = -1, finish = -1;
        float elapsedAtRelease = -1;
    };
    // Casts the skill with nobody in reach and notes, in cast seconds since
    // the cast began, when each step of the timeline came.
    Marks Timeline(Skill s) {
        PlaceHero(-200);
        EXPECT_TRUE(brain->TryCast(s));
        Marks m;
        float t = 0;
        for (int i = 0; i < 600 && m.finish < 0; ++i) {
            const Stage before = brain->CurrentStage();
            Steps(1);
            t += kStep * brain->clipSpeed;
            const Stage now = brain->CurrentStage();
            if (before == Stage::Windup && now == Stage::Active) {
                m.release = t;
                m.elapsedAtRelease = brain->elapsed;
            }
            if (before == Stage::Active && now == Stage::Recovery) m.recovery = t;
            if (before == Stage::Recovery && now == Stage::Idle) m.finish = t;
        }
        return m;
    }
};

TEST_F(RonovaCastTest, TimedReleaseRecoveryAndFinishFollowTheMoveOnClipsWithoutEvents) {
    struct Case {
        Skill skill;
    } cases[] = {{Skill::R01Crystal}, {Skill::R05Domain}, {Skill::R03Cross}, {Skill::R11SwordStorm}};
    MakeBoss({Skill::R01Crystal, Skill::R05Domain, Skill::R03Cross, Skill::R11SwordStorm});
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.skill));
        const RonovaBoss::Move move = MoveOf(c.skill);
        const float w = move.windup, d = brain->ActiveDuration(&move), r = move.recovery;
        const Marks m = Timeline(c.skill);
        // The release comes 0.15 after the wind-up and snaps the cast clock back to it.
        EXPECT_NEAR(m.release, w + 0.15f, kStep + 1e-4f);
        EXPECT_NEAR(m.elapsedAtRelease, w, 1e-5f);
        // So the clock then runs behind the frames: recovery D after the release, the finish 0.15
        // after the recovery time is over.
        EXPECT_NEAR(m.recovery - m.release, d, kStep + 1e-4f);
        EXPECT_NEAR(m.finish - m.recovery, r + 0.15f, kStep + 1e-4f);
        brain->Interrupt(false);
    }
}

TEST_F(RonovaCastTest, TheLongSkillsTakeTheirActiveTimeFromTheirOwnTuning) {
    MakeBoss();
    struct Case {
        Skill skill;
        float active;
    } cases[] = {{Skill::R07Judgment, 12.5f}, {Skill::R08Birds, 2.86f}, {Skill::R09Pillar, 2.0f},
                 {Skill::R14GiantCrow, 1.1f}, {Skill::R02Feathers, 1.4f}};
    for (const Case& c : cases) EXPECT_NEAR(brain->ActiveDuration(&MoveOf(c.skill)), c.active, 1e-4f) << EnumName(c.skill);
    EXPECT_EQ(brain->ActiveDuration(nullptr), 0);
}

TEST_F(RonovaCastTest, AnEarlyReleaseEventSnapsToTheWindupAndTheOrbIgnoresOne) {
    MakeBoss({Skill::R02Feathers, Skill::R12Orb});
    PlaceHero(-200);
    ASSERT_TRUE(brain->TryCast(Skill::R02Feathers));
    Steps(6);
    brain->AnimationRelease();
    EXPECT_EQ(brain->CurrentStage(), Stage::Active);
    EXPECT_FLOAT_EQ(brain->elapsed, MoveOf(Skill::R02Feathers).windup);
    EXPECT_EQ(brain->ReleasedCount(), 1);

    ASSERT_TRUE(brain->TryCast(Skill::R12Orb));
    Steps(6);
    brain->AnimationRelease();  // before the wind-up: ignored, the release then comes by time
    EXPECT_EQ(brain->CurrentStage(), Stage::Windup);
    ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Active; }, 400));
    EXPECT_EQ(brain->ReleasedCount(), 2);
}

TEST_F(RonovaCastTest, ALongSkillIgnoresAnEarlyRecoveryEvent) {
    MakeBoss({Skill::R09Pillar});
    RonovaBoss::Move& pillar = MoveOf(Skill::R09Pillar);
    pillar.active = 0.5f;  // the waves take longer than the move's own active time
    ASSERT_GT(brain->ActiveDuration(&pillar), pillar.active + 0.01f);
    PlaceHero(-200);
    ASSERT_TRUE(brain->TryCast(Skill::R09Pillar));
    ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Active; }));
    Steps(3);
    brain->AnimationRecovery();
    EXPECT_EQ(brain->CurrentStage(), Stage::Active);
    ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Recovery; }));
    EXPECT_GE(brain->elapsed, pillar.windup + brain->ActiveDuration(&pillar) - 0.01f);
}

TEST_F(RonovaCastTest, AnAttackRateOfFiveCastsThreeTimesFasterAndWaitsFiveTimesShorter) {
    MakeBoss({Skill::R01Crystal});
    body->AttackRateMultiplier = 5;
    PlaceHero(-6);
    brain->idle = brain->idleInterval;
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] { ++frames; return brain->CurrentStage() == Stage::Windup; }, 120));
    // 0.5 s of idle at five times the rate: 0.1 s.
    EXPECT_NEAR(frames * kStep, brain->idleInterval / 5, 2 * kStep);
    EXPECT_FLOAT_EQ(brain->clipSpeed, 3);
    EXPECT_FLOAT_EQ(brain->animator->speed, 3);
}

TEST_F(RonovaCastTest, ASwordStormWithoutActiveTimeStaysFinite) {
    MakeBoss({Skill::R11SwordStorm});
    MoveOf(Skill::R11SwordStorm).active = 0;
    PlaceHero(-5);
    ASSERT_TRUE(brain->TryCast(Skill::R11SwordStorm));
    std::vector<RonovaHazard*> storms = Hazards();
    ASSERT_EQ(storms.size(), 2u);
    for (RonovaHazard* s : storms) EXPECT_TRUE(std::isfinite(s->velocity.x));
    bool finite = true;
    for (int i = 0; i < 120; ++i) {
        Steps(1);
        for (const sky::Ref<RonovaHazard>& h : brain->hazards)
            if (RonovaHazard* s = h.Get()) {
                const sky::Vec3 p = s->transform()->position();
                finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
            }
    }
    EXPECT_TRUE(finite);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0) << Complaints();
}

}  // namespace
