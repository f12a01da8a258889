// The skill rotation: the phase-one cycle over the default table, the skills
// never chosen, no skill twice in a row, clipless moves passed over, and the
// phase-two order with its refused opening.
#include <vector>

#include "tests/game/enemies/ronova/ronova_boss_fixture.h"

namespace {

class RonovaRotationTest : public RonovaBossFixture {
protected:
    // The skills cast, in order, until `count` casts have started.
    std::vector<Skill> Casts(int count, int limit = 6000) {
        std::vector<Skill> out;
        int lastId = brain->CastId();
        bool wasCasting = false;
        for (int i = 0; i < limit && static_cast<int>(out.size()) < count; ++i) {
            Steps(1);
            const bool casting = brain->hasCurrent;
            if (casting && (!wasCasting || brain->CastId() != lastId) && brain->CurrentStage() == Stage::Windup &&
                brain->elapsed <= kStep * brain->clipSpeed + 1e-5f)
                out.push_back(brain->CurrentSkill());
            wasCasting = casting;
            lastId = brain->CastId();
        }
        return out;
    }
};

TEST_F(RonovaRotationTest, PhaseOneCyclesThroughTheTableAndNeverCastsWheelsOrSphere) {
    MakeBoss({Skill::R01Crystal, Skill::R02Feathers, Skill::R03Cross, Skill::R11SwordStorm, Skill::R05Domain,
              Skill::R06Sphere});
    hero->isInvincible = true;
    const std::vector<Skill> expected = {Skill::R01Crystal, Skill::R02Feathers, Skill::R03Cross,
                                         Skill::R11SwordStorm, Skill::R05Domain, Skill::R01Crystal};
    EXPECT_EQ(Casts(6), expected);
    EXPECT_FALSE(brain->TryCast(Skill::R04Wheels));
}

TEST_F(RonovaRotationTest, ASingleEligibleMoveWaitsTheIdleIntervalAgainAndAgain) {
    MakeBoss({Skill::R01Crystal});
    for (RonovaBoss::Move& m : brain->moves) m.inRotation = m.skill == Skill::R01Crystal;
    hero->isInvincible = true;
    ASSERT_EQ(Casts(1), std::vector<Skill>{Skill::R01Crystal});
    ASSERT_TRUE(StepUntil([&] { return !brain->hasCurrent && brain->sitDownTimer <= 0; }));
    // Every candidate is skipped now: the wait starts over each time it runs out.
    const int id = brain->CastId();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(StepUntil([&] { return brain->idle < kStep; }, 120));
        Steps(2);
        EXPECT_GT(brain->idle, brain->idleInterval - 3 * kStep);
    }
    EXPECT_EQ(brain->CastId(), id);
}

TEST_F(RonovaRotationTest, AClipLessMoveIsPassedOverAndTheNextCastComesOneFrameLater) {
    MakeBoss({Skill::R01Crystal, Skill::R03Cross});
    PlaceHero(-200);
    brain->rotation = 1;  // R02Feathers, which has no clip, comes first
    brain->idle = 0;
    PlaceHero(-6);
    Steps(1);  // the rotation tries R02Feathers, refused
    EXPECT_EQ(brain->CurrentStage(), Stage::Idle);
    EXPECT_LE(brain->idle, 0);
    Steps(1);
    EXPECT_EQ(brain->CurrentSkill(), Skill::R03Cross);
    EXPECT_EQ(brain->CurrentStage(), Stage::Windup);
}

TEST_F(RonovaRotationTest, PhaseTwoRunsItsMovesInTableOrderWhileTheRefusedOpeningWaits) {
    MakeBoss({Skill::R01Crystal, Skill::R02Feathers, Skill::R09Pillar, Skill::R12Orb});
    hero->isInvincible = true;
    brain->engagementDistance = 60;  // the glides after each cast carry her far from the hero
    body->health = body->MaxHealth * 0.5f;
    Steps(1);
    ASSERT_TRUE(brain->PhaseTwo());
    EXPECT_EQ(brain->phaseOpening, RonovaBoss::PhaseOpening::Teleport);
    const std::vector<Skill> expected = {Skill::R01Crystal, Skill::R02Feathers, Skill::R09Pillar, Skill::R12Orb,
                                         Skill::R01Crystal};
    EXPECT_EQ(Casts(5, 12000), expected);
    // The teleport has no clip: the opening is still waiting, retried every idle frame.
    EXPECT_EQ(brain->phaseOpening, RonovaBoss::PhaseOpening::Teleport);
}

}  // namespace
