// Skill geometry against the default tuning: the spike rows and their
// squeeze into a narrow arena, the pillar waves, the phase-two second domain,
// the storms, the orb's motes and the feather impact sounds.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/render/sound_manager.h"
#include "tests/game/enemies/ronova/ronova_boss_fixture.h"

namespace {

class RonovaSkillsTest : public RonovaBossFixture {
protected:
    // Sorted from left to right, so that neighbours can be subtracted and front and back are the
    // row's ends, whatever order the hazards were made in.
    std::vector<float> CentresX() const {
        std::vector<float> xs;
        for (RonovaHazard* h : Hazards()) xs.push_back(h->transform()->position().x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }
};

TEST_F(RonovaSkillsTest, SpikeRowsStandOnTheGroundAtTheWorkedSpacing) {
    struct Case {
        Skill skill;
        size_t count;
        sky::Vec2 size;
        float spacing;
    } cases[] = {{Skill::R01Crystal, 5, {4.4f, 12.8f}, 8.5f}, {Skill::R03Cross, 3, {8.8f, 12}, 14.8f}};
    MakeBoss({Skill::R01Crystal, Skill::R03Cross});
    PlaceHero(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.skill));
        ASSERT_TRUE(brain->TryCast(c.skill));
        std::vector<RonovaHazard*> row = Hazards();
        ASSERT_EQ(row.size(), c.count);
        const std::vector<float> xs = CentresX();
        // With the target at 0, five crystals at 8.5 stand at -17, -8.5, 0, 8.5 and 17, and three
        // crosses at -14.8, 0 and 14.8.
        for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], c.spacing, 1e-3f);
        EXPECT_NEAR((xs.front() + xs.back()) / 2, 0, 1e-3f);  // centred on the target
        for (RonovaHazard* h : row) {
            EXPECT_NEAR(h->size.x, c.size.x, 1e-4f);
            EXPECT_NEAR(h->size.y, c.size.y, 1e-4f);
            // The position is the hazard's centre, so a crystal 12.8 high must sit 6.4 above the
            // floor at 0.
            EXPECT_NEAR(h->transform()->position().y - h->size.y / 2, 0, 1e-3f);  // feet on the floor
        }
        brain->Interrupt(false);
    }
}

TEST_F(RonovaSkillsTest, ANarrowArenaSqueezesTheRowAndKeepsItInside) {
    MakeBoss({Skill::R01Crystal, Skill::R03Cross});
    brain->arenaHalfWidth = 12;
    PlaceHero(10);
    ASSERT_TRUE(brain->TryCast(Skill::R01Crystal));
    // The furthest a spike's centre may lie from the middle: half width 12, less the 0.8 margin
    // and half a spike, gives 9. Five spikes share 18 units in four gaps, so the spacing shrinks
    // from 8.5 to 4.5 and the row no longer centres on the hero at 10.
    const float a = 12 - 0.8f - 4.4f / 2;
    const std::vector<float> xs = CentresX();
    ASSERT_EQ(xs.size(), 5u);
    EXPECT_NEAR(xs[1] - xs[0], 2 * a / 4, 1e-3f);
    EXPECT_GE(xs.front() - 2.2f, -(12 - 0.8f) - 1e-3f);
    EXPECT_LE(xs.back() + 2.2f, 12 - 0.8f + 1e-3f);
    // A count below one still makes the row's one spike; it makes no feather.
    MoveOf(Skill::R03Cross).count = 0;
    // Cast over the crystal row without an interrupt, so a count of one also proves that the five
    // earlier spikes are gone.
    ASSERT_TRUE(brain->TryCast(Skill::R03Cross));
    EXPECT_EQ(Hazards().size(), 1u);
    // MakeBoss gave clips only to the two listed skills, and a skill without a clip is refused.
    GiveClip(Skill::R02Feathers);
    MoveOf(Skill::R02Feathers).count = 0;
    ASSERT_TRUE(brain->TryCast(Skill::R02Feathers));
    EXPECT_TRUE(Hazards().empty());
}

TEST_F(RonovaSkillsTest, PillarWavesGrowOutwardsAndSkipTheSideBeyondAWall) {
    MakeBoss({Skill::R09Pillar});
    const sky::Vec2 sizes[] = {{3, 10}, {4.5f, 15}, {6, 20}};
    const float distances[] = {2.5f, 7.75f, 14.5f};
    for (int k = 0; k < 3; ++k) {
        // Sizes grow evenly from the first wave to the last, so the middle one is 1.5 times the
        // first. The distances keep the waves apart: the first covers 1 to 4, the second 5.5 to 10
        // and the third 11.5 to 17.5 from the boss.
        EXPECT_NEAR(brain->PillarSize(k, 3).x, sizes[k].x, 1e-4f);
        EXPECT_NEAR(brain->PillarSize(k, 3).y, sizes[k].y, 1e-4f);
        EXPECT_NEAR(brain->PillarDistance(k, 3), distances[k], 1e-4f);
    }
    PlaceHero(-3);
    ASSERT_TRUE(brain->TryCast(Skill::R09Pillar));
    // The waves come one after another during the cast, so the outer one can be counted only when
    // all three are out.
    ASSERT_TRUE(StepUntil([&] { return brain->pillarWavesSpawned == 3; }, 400));
    // From the centre the outer wave (edges at ±17.5) fits on both sides.
    auto outer = [&] {
        // Counts the third wave alone: its pillars are 6 wide, the others 3 and 4.5. A reference
        // may be empty by now, hence the check of Get().
        int n = 0;
        for (const sky::Ref<RonovaHazard>& h : brain->hazards)
            if (h.Get() && h->size.x > 5.9f) ++n;
        return n;
    };
    EXPECT_EQ(outer(), 2);
    brain->Interrupt(false);
    // Near the right wall the outer wave's right pillar would cross it.
    brain->transform()->SetPosition({8, 1.5f, 0});
    // From 8 the right pillar would reach 8 + 17.5 = 25.5, while the left one ends at -9.5 and
    // still fits.
    ASSERT_TRUE(brain->TryCast(Skill::R09Pillar));
    ASSERT_TRUE(StepUntil([&] { return brain->pillarWavesSpawned == 3; }, 400));
    EXPECT_EQ(outer(), 1);
}

TEST_F(RonovaSkillsTest, PhaseTwoDomainAddsASecondBurstByTheTargetsDistance) {
    MakeBoss({Skill::R05Domain});
    brain->SetPhaseTwo(true);
    brain->phaseOpening = RonovaBoss::PhaseOpening::Complete;
    struct Case {
        float targetX;
        size_t bursts;
        bool onTarget;  // else touching the first
    } cases[] = {{5, 1, false}, {12, 2, false}, {17, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetX);
        PlaceHero(c.targetX);
        // Set by hand, since no step runs between moving the hero and the cast.
        body->Target = hero->gameObject();
        ASSERT_TRUE(brain->TryCast(Skill::R05Domain));
        const std::vector<float> xs = CentresX();
        ASSERT_EQ(xs.size(), c.bursts);
        EXPECT_NEAR(Hazards().front()->size.x, 15, 1e-4f);
        // Both bursts are 15 wide, so centres 15 apart make them touch without overlapping. A
        // target at 12 gets the second burst there; one at 17 is further out than that and gets it
        // on its own position. The targets are on the right, so the second burst is the last in
        // the sorted list.
        if (c.bursts == 2) { EXPECT_NEAR(xs.back(), c.onTarget ? c.targetX : xs.front() + 15, 1e-3f); }
        brain->Interrupt(false);
    }
}

TEST_F(RonovaSkillsTest, StormsStartTwelveOutAndCrossTwentyEightUnitsOverTheActiveTime) {
    MakeBoss({Skill::R11SwordStorm});
    PlaceHero(0);
    ASSERT_TRUE(brain->TryCast(Skill::R11SwordStorm));
    const float a = MoveOf(Skill::R11SwordStorm).active;
    std::vector<RonovaHazard*> storms = Hazards();
    ASSERT_EQ(storms.size(), 2u);
    for (RonovaHazard* s : storms) {
        const float x = s->transform()->position().x;
        EXPECT_NEAR(std::fabs(x), 12, 1e-3f);
        // The path is longer than the gap between the two: a storm starting at -12 ends at 16,
        // beyond the other's starting point.
        EXPECT_NEAR(s->velocity.x, x < 0 ? 28 / a : -28 / a, 1e-3f);  // each moves towards the other
    }
}

TEST_F(RonovaSkillsTest, OrbMotesReachTheOrbPointEightyFiveCastSecondsAfterTheyAreMade) {
    MakeBoss({Skill::R12Orb});
    PlaceHero(-5);
    ASSERT_TRUE(brain->TryCast(Skill::R12Orb));
    Steps(1);
    ASSERT_FALSE(brain->orbTrail.empty());
    // The oldest mote is at the front. The pointer is kept because the mote's position is read
    // once more after it has left the trail.
    RonovaEffect* mote = brain->orbTrail.front().Get();
    const sky::Vec3 orb = brain->orbFx->transform()->position();
    // At 60 steps a second 0.85 s is about 51 steps. Stopping two short catches the mote still
    // under way, and the next two steps bring it in.
    Steps(static_cast<int>(0.85f / kStep) - 2);
    ASSERT_EQ(brain->orbTrail.front().Get(), mote);  // not there yet
    Steps(2);
    const sky::Vec3 at = mote->transform()->position();
    EXPECT_NEAR(at.x, orb.x, 1e-3f);
    EXPECT_NEAR(at.y, orb.y, 1e-3f);
    EXPECT_NE(brain->orbTrail.front().Get(), mote);  // it has left the trail
}

TEST_F(RonovaSkillsTest, FeatherImpactSoundsPlayAtMostEveryEightHundredths) {
    MakeBoss();
    brain->featherImpactSound = sky::AudioClip::CreateTone("impact", {});
    int plays = 0;
    for (int i = 0; i < 12; ++i) {  // an impact every frame for 0.2 s
        // A changed time stamp is the sign of a sound that played. At 60 steps a second 0.08 s is
        // 4.8 steps, so the fifth step after a sound is the first that may play another, and the
        // twelve steps end before a fourth is due.
        const float before = brain->lastImpactSound;
        brain->ReportFeatherImpact();
        if (brain->lastImpactSound != before) ++plays;
        Steps(1);
    }
    EXPECT_EQ(plays, 3);  // at 0, 5 and 10 frames
}

}  // namespace
