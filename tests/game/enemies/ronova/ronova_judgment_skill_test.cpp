// R07Judgment on the boss: the lanes and their safe gap, the residual spikes
// it leaves, the cooldown and the phase-two opening, the camera shot with its
// lift, push and release, and the stage's life with the cast.
#include <algorithm>
#include <cmath>

#include "content/effects/ronova_judgment_art.h"
#include "engine/render/camera.h"
#include "game/enemies/ronova/ronova_judgment_spike.h"
#include "game/enemies/ronova/ronova_judgment_stage.h"
#include "game/render/cameramain.h"
#include "tests/game/enemies/ronova/ronova_boss_fixture.h"

namespace {

// Casts the judgment on a real boss and follows it through windup, active time, recovery and
// interruption, checking the lanes, hazards, spikes, cooldown and camera shot it leaves in the
// boss's fields. One helper clears the conditions that would refuse a cast and then casts, so
// tests can repeat it. A test that needs the camera controller must create it before casting,
// since the shot is pushed at the start. Tests that change the boss's settings make the boss
// first, and the helper then keeps it.
class RonovaJudgmentSkillTest : public RonovaBossFixture {
protected:
    Cameramain* rig = nullptr;
    void SetUp() override {
        RonovaBossFixture::SetUp();
        content::RegisterRonovaJudgmentArt();
        hero->isInvincible = true;
    }
    void MakeRig() {
        rig = sky::SceneObject::Create("CameraRig")->AddComponent<Cameramain>();
        // A single size of 7.5 is the resting state; the tests expect exactly this list back after
        // the shot.
        rig->Flist = {7.5f};
    }
    // The boss in phase two with its opening behind it, casting the judgment now.
    bool Judge() {
        // An existing boss is reused, which keeps settings a test has changed and lets one test
        // cast several times.
        if (!brain) MakeBoss({Skill::R07Judgment});
        // An ended or interrupted cast sets this 30 s ahead, so without the reset a second cast
        // would be refused.
        brain->judgmentReadyTime = 0;
        brain->SetPhaseTwo(true);
        brain->phaseOpening = RonovaBoss::PhaseOpening::Complete;
        body->Target = hero->gameObject();
        body->anger = 1000;  // she keeps her target through the long cast
        return brain->TryCast(Skill::R07Judgment);
    }
    RonovaJudgmentStage* StageOf() const { return brain->judgmentStage.Get(); }
    bool BossFocused() const { return !rig->Tlist.empty() && rig->Tlist.front().Get() == brain->transform(); }
    // The lane width is the cast's range, capped at 2.6.
    float PillarWidth() const { return std::min(brain->current.range, 2.6f); }
};

TEST_F(RonovaJudgmentSkillTest, LanesAndResidualSpikesKeepClearOfTheSafeGapAndTheTarget) {
    for (int seed = 1; seed <= 4; ++seed) {
        // Fixed seeds give four different but repeatable layouts.
        sky::Random::Seed(static_cast<uint64_t>(seed));
        ASSERT_TRUE(Judge());
        RonovaJudgmentStage* stage = StageOf();
        ASSERT_NE(stage, nullptr);
        const float w = PillarWidth(), f = w * brain->judgmentPillarBaseWidth;
        // The gap is at least 0.6 of a pillar wide: for a width of 2.6 that is 1.56, whatever
        // smaller value is configured.
        const float safe = std::max(brain->judgmentSafeWidth, 0.6f * w);
        ASSERT_FALSE(stage->pillars.empty());
        EXPECT_LE(stage->pillars.size(), 5u);
        int beams = 0;
        for (RonovaHazard* h : Hazards()) beams += h->Shape() == RonovaEffect::Shape::JudgmentBeam ? 1 : 0;
        EXPECT_EQ(beams, 3 * static_cast<int>(stage->pillars.size())) << "a pillar and two base hazards per lane";
        for (const sky::Vec2& lane : stage->pillars) {
            // Half the gap plus half the lane's base is the distance at which their edges just
            // touch, so the two may meet but not overlap; the small tolerance covers rounding.
            EXPECT_GE(std::fabs(lane.x - brain->judgmentSafeCenter), (safe + f) / 2 - 1e-4f) << seed;
            EXPECT_FLOAT_EQ(lane.y, f);
        }
        // The residual spikes are expected by the end of the opening; the extra tenth of a second
        // leaves room for the last step.
        Seconds(brain->current.windup + brain->judgmentOpen + 0.1f);
        EXPECT_EQ(brain->judgmentSpikesSpawned, brain->judgmentSpikeCount);
        EXPECT_EQ(brain->judgmentNearSpawned, brain->judgmentNearSpikeCount);
        const float heroX = hero->transform()->position().x;
        for (const sky::Ref<RonovaJudgmentSpike>& r : stage->Spikes()) {
            const RonovaJudgmentSpike* s = r.Get();
            ASSERT_NE(s, nullptr);
            const float x = s->transform()->position().x;
            // For spikes the gap counts as at least 1 wide, and again the edges are compared, not
            // the centres.
            EXPECT_GE(std::fabs(x - brain->judgmentSafeCenter), (std::max(brain->judgmentSafeWidth, 1.0f) + s->Width()) / 2)
                << seed;
            EXPECT_GE(std::fabs(x - heroX), s->Width() / 2 + brain->judgmentResidualClearance) << seed;
            EXPECT_EQ(s->transform()->parent(), stage->transform());
        }
        // Ending the cast and running one step clears the field; hazards left over would be
        // counted among the next seed's beams.
        brain->Interrupt(false);
        Steps(1);
    }
    EXPECT_TRUE(Complaints().empty()) << Complaints();
}

TEST_F(RonovaJudgmentSkillTest, ThePillarsHurtOnlyAlongTheLanes) {
    MakeBoss({Skill::R07Judgment});
    // Set between making the boss and casting, because the spikes would otherwise add damage to
    // the counts below.
    brain->judgmentSpikeCount = brain->judgmentNearSpikeCount = 0;  // only the pillars hurt
    ASSERT_TRUE(Judge());
    const RonovaJudgmentStage* stage = StageOf();
    ASSERT_FALSE(stage->pillars.empty());
    int inLane = 0, inGap = 0;
    // One creature stands in the middle of the first lane and one in the middle of the gap, so the
    // same cast tests both places.
    Mainbehavier* laneCreature = Creature(stage->pillars.front().x);
    Mainbehavier* gapCreature = Creature(brain->judgmentSafeCenter);
    laneCreature->HealthDamageTaken.Connect([&](float) { ++inLane; });
    gapCreature->HealthDamageTaken.Connect([&](float) { ++inGap; });
    const float pillarsAt = brain->current.windup + brain->judgmentOpen + brain->judgmentCharge;
    // Stops 0.2 s before the eruption. The next wait of the pillar time plus 0.4 s therefore ends
    // 0.2 s after the pillars do.
    Seconds(pillarsAt - 0.2f);
    EXPECT_EQ(inLane, 0) << "nothing before the eruption";
    Seconds(brain->judgmentPillar + 0.4f);
    EXPECT_GE(inLane, 2) << "a pulse every quarter second";
    EXPECT_EQ(inGap, 0);
}

TEST_F(RonovaJudgmentSkillTest, NoFloorNoLaneAndNoSpike) {
    // Floor only from -8 to 8 and no walls: every lane and spike stands on it, and fewer lanes fit.
    for (sky::BoxCollider2D* box : sky::FindObjectsOfType<sky::BoxCollider2D>()) {
        if (box->gameObject()->name() == "Floor") box->SetSize({16, 1});
        if (box->gameObject()->name() == "Wall") box->SetEnabled(false);
    }
    ASSERT_TRUE(Judge());
    // x 12 lies beyond the floor's edge at 8, so the spawn must report failure.
    EXPECT_FALSE(brain->SpawnJudgmentSpike(12, 2));
    // A lane's centre may pass the edge by half a pillar: with a width of 2.6 the limit is 8 + 1.3
    // = 9.3.
    for (const sky::Vec2& lane : StageOf()->pillars) EXPECT_LE(std::fabs(lane.x), 8 + PillarWidth() / 2);
    EXPECT_LT(StageOf()->pillars.size(), 5u);
}

TEST_F(RonovaJudgmentSkillTest, TheCooldownRunsFromTheEndAndAnInterruptedOpeningCompletes) {
    ASSERT_TRUE(Judge());
    // Set by hand to put the boss in the middle of her phase-two opening; the interruption must
    // close that state, not leave it open.
    brain->phaseOpening = RonovaBoss::PhaseOpening::Judgment;
    brain->Interrupt(false);
    EXPECT_EQ(brain->phaseOpening, RonovaBoss::PhaseOpening::Complete);
    EXPECT_EQ(brain->judgmentStage.Get(), nullptr) << "disposed at the interruption";
    // The 30 s count from the interruption, not from the start of the cast.
    EXPECT_NEAR(brain->judgmentReadyTime, sky::Time::GameTime() + 30, 1e-3f);
    EXPECT_FALSE(brain->TryCast(Skill::R07Judgment));
}

TEST_F(RonovaJudgmentSkillTest, TheStageLivesThroughTheCastAndGoesAtItsEnd) {
    ASSERT_TRUE(Judge());
    const float total = brain->current.windup + brain->ActiveDuration(&brain->current);
    // The step limit is the computed cast length plus 30 steps, so a cast that hangs fails here
    // and does not loop on.
    ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Recovery; }, static_cast<int>(total / kStep) + 30));
    RonovaJudgmentStage* stage = StageOf();
    ASSERT_NE(stage, nullptr) << "it keeps its last picture through the recovery";
    EXPECT_GT(stage->time, stage->Timing().Total() - 0.05f) << "the whole timeline played";
    EXPECT_EQ(brain->judgmentCue, 2);
    // The stage outlives the active part and is released when the recovery gives way to idle.
    ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Idle; }, 300));
    EXPECT_EQ(brain->judgmentStage.Get(), nullptr);
    // One second below the full 30 allows for steps between the start of the cooldown and this
    // check.
    EXPECT_GT(brain->judgmentReadyTime, sky::Time::GameTime() + 29);
}

TEST_F(RonovaJudgmentSkillTest, TheShotPushesItsSizeAndAnchorAndGivesThemBack) {
    MakeRig();
    ASSERT_TRUE(Judge());
    EXPECT_TRUE(BossFocused());
    // The shot doubles the resting size of 7.5 and puts its own entry in front.
    EXPECT_FLOAT_EQ(rig->Flist.front(), 15);
    ASSERT_NE(brain->judgmentCameraAnchor.Get(), nullptr);
    EXPECT_EQ(brain->judgmentCameraAnchor->gameObject()->name(), "巨眼裁决镜头锚点");
    EXPECT_EQ(brain->judgmentCameraAnchor->parent(), brain->transform());
    // The anchor is a child of the boss, 6 below her, so it moves with her as she rises.
    EXPECT_NEAR(brain->judgmentCameraAnchor->localPosition().y, -6, 1e-4f);
    EXPECT_FLOAT_EQ(brain->judgmentLift, 16.5f);
    Seconds(2);
    EXPECT_GT(BossAt().y, 10) << "she rises with the lift";
    // Released at the recovery.
    ASSERT_TRUE(StepUntil([&] { return brain->CurrentStage() == Stage::Recovery; }, 1200));
    EXPECT_FALSE(BossFocused());
    // Comparing the whole list shows that the pushed size was taken out and nothing else was
    // changed.
    EXPECT_EQ(rig->Flist, std::vector<float>{7.5f});
}

TEST_F(RonovaJudgmentSkillTest, TheShotEndsAtAnInterruptionAndWhileTheBossCannotAdvance) {
    MakeRig();
    ASSERT_TRUE(Judge());
    brain->Interrupt(false);
    EXPECT_FALSE(BossFocused());
    EXPECT_EQ(rig->Flist, std::vector<float>{7.5f});

    // The second cast starts from a released shot, so the lock alone has to account for the
    // release below.
    ASSERT_TRUE(Judge());
    EXPECT_TRUE(BossFocused());
    GameplayPanelInputLock::Acquire();
    Steps(1);
    EXPECT_FALSE(BossFocused());
    EXPECT_EQ(rig->Flist, std::vector<float>{7.5f});
    // The lock is reached through static calls and outlives the boss, so each acquire needs its
    // release or later tests would start locked.
    GameplayPanelInputLock::Release();
}

// Every interruption releases the judgment's shot; one the judgment never
// pushed (the intro's) keeps its focus.
TEST_F(RonovaJudgmentSkillTest, ReleasingTheShotLeavesTheIntroShotAlone) {
    MakeRig();
    MakeBoss({Skill::R05Domain}, true);
    Steps(1);
    ASSERT_TRUE(brain->introCast);
    ASSERT_TRUE(BossFocused());
    // No judgment has pushed a shot here, so the release must find nothing of its own and leave
    // the front entry as it is.
    brain->ReleaseJudgmentCamera();
    EXPECT_TRUE(BossFocused());
    EXPECT_FLOAT_EQ(rig->Flist.front(), brain->introCameraSize);
}

TEST_F(RonovaJudgmentSkillTest, WithoutTheControllerTheLiftComesFromTheBattleCamera) {
    sky::SceneObject* c = sky::SceneObject::Create("Main Camera");
    c->SetTag("MainCamera");
    c->transform()->SetPosition({0, 5, -10});
    c->AddComponent<sky::Camera>()->orthographicSize = 10;
    ASSERT_TRUE(Judge());
    // The camera's height 5 plus 4.2 puts the target at 9.2; the lift is what is missing from her
    // usual hover height to there.
    EXPECT_NEAR(brain->judgmentLift, 5 + 4.2f - (brain->groundY + brain->hoverHeight), 1e-4f);
    EXPECT_NE(StageOf()->viewCamera.Get(), nullptr);
}

}  // namespace
