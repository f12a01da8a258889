// The Robin stage show on an object: the beat and the extra beat, showing and
// hiding, the bars' blocks, the notes and the lights it builds, its ground
// anchor, and a pause.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/anim/animator.h"

#include "engine/core/time.h"
#include "engine/render/light2d.h"
#include "engine/render/line_renderer.h"
#include "game/robin/robin_performer.h"
#include "game/robin/robin_stage_effects.h"
#include "robin_team_fixture.h"

namespace {

// Overriding IsPerforming alone is enough, as the interface has defaults for the rest.
class StageKitDouble : public sky::Behaviour, public IRobinPerformer {
    SKY_COMPONENT(StageKitDouble)
public:
    bool performing = false;
    bool IsPerforming() const override { return performing; }
};

class StageEffectsTest : public RobinTeamFixture {
protected:
    sky::SceneObject* performer = nullptr;

    // The object is inactive while the component is added and tuned, so the stage wakes up with
    // the test's values and not with its defaults. Each call also points performer at the new
    // object.
    RobinStageEffects* Stage(const std::function<void(RobinStageEffects&)>& tune = {}) {
        performer = sky::SceneObject::Create("Robin");
        performer->SetActive(false);
        auto* stage = performer->AddComponent<RobinStageEffects>();
        // Calling an empty std::function throws, so a test that tunes nothing must skip the call.
        if (tune) tune(*stage);
        performer->SetActive(true);
        return stage;
    }
    // A root that is not built yet, or already taken down, counts as hidden.
    static bool Shown(const RobinStageEffects& s) { return s.effectRoot && s.effectRoot->gameObject()->activeSelf(); }
};

// At 112 beats a minute a beat lasts about 0.536 s. BeatShape depends on elapsed alone, so the
// test sets the time by hand: 1 on the whole beat, almost nothing half way to the next.
TEST_F(StageEffectsTest, ThePulsePeaksOnEveryBeatAndAnExtraBeatFallsWithinAThirdOfASecond) {
    RobinStageEffects* stage = Stage();
    const float beat = 60.0f / 112;
    stage->elapsed = 3 * beat;
    EXPECT_NEAR(stage->BeatShape(), 1, 1e-3f);
    stage->elapsed = 3.5f * beat;
    EXPECT_LT(stage->BeatShape(), 0.04f);
    stage->elapsed = 3.5f * beat;
    stage->BeatPulse();
    EXPECT_FLOAT_EQ(stage->beatPulse, 1);
    // The extra beat loses 3.5 per second, so 0.14 s leaves 1 - 0.49 = 0.51. After 15 frames the
    // sum would be 1 - 1.05, and the value must be held at exactly 0.
    Frames(7);  // 0.14 s: half gone, falling straight
    EXPECT_NEAR(stage->beatPulse, 1 - 3.5f * 0.14f, 1e-4f);
    Frames(8);
    EXPECT_FLOAT_EQ(stage->beatPulse, 0);  // by 0.29 s, without overshoot
}

TEST_F(StageEffectsTest, StopHidesAtOnceAndPlayShowsOnTheNextFrame) {
    RobinStageEffects* stage = Stage();
    Frames(1);
    ASSERT_TRUE(Shown(*stage));
    EXPECT_EQ(stage->effectRoot->gameObject()->name(), RobinStageEffects::kRootName);
    stage->StopStageEffects();
    EXPECT_FALSE(Shown(*stage));
    stage->PlayStageEffects();
    // Play only lifts the stop. The root is switched on by the stage's own update, so it is still
    // hidden here.
    EXPECT_FALSE(Shown(*stage));
    Frames(1);
    EXPECT_TRUE(Shown(*stage));
}

// The bare animator plays no dance, which leaves the kit as the only reason to show the stage. The
// kit is asked again on every frame, so flipping its flag is enough.
TEST_F(StageEffectsTest, OnlyWhileDancingStillShowsForAPerformingKit) {
    RobinStageEffects* stage = Stage([](RobinStageEffects& s) { s.onlyWhileDancing = true; });
    auto* kit = performer->AddComponent<StageKitDouble>();
    performer->AddComponent<sky::Animator>();
    stage->targetAnimator = performer->GetComponent<sky::Animator>();
    Frames(1);
    EXPECT_FALSE(Shown(*stage));  // not dancing, not performing
    const float still = stage->elapsed;
    kit->performing = true;
    Frames(1);
    EXPECT_TRUE(Shown(*stage));
    // The show's clock moves once the stage is visible.
    EXPECT_GT(stage->elapsed, still);
}

// The segment count is held between 2 and 64 and each block takes four vertices, so 1 gives 8
// vertices, 100 gives 256 and 12 gives 48.
TEST_F(StageEffectsTest, BarsHaveTwoToSixtyFourBlocksAndNeverGoDark) {
    struct Case {
        int segments, blocks;
    };
    for (const Case c : {Case{1, 2}, Case{100, 64}, Case{12, 12}}) {
        RobinStageEffects* stage = Stage([&](RobinStageEffects& s) {
            s.barSegmentCount = c.segments;
            s.barCount = 4;
        });
        Frames(2);
        // This must stop the test on a mismatch, because bars[0] is read further down.
        ASSERT_EQ(stage->bars.size(), 4u);
        for (const RobinStageEffects::BarVisual& bar : stage->bars) {
            EXPECT_EQ(bar.mesh->vertices.size(), static_cast<size_t>(4 * c.blocks)) << c.segments;
            EXPECT_GT(bar.mesh->colors[0].a, 0) << "the lowest block is always lit";
        }
        EXPECT_EQ(stage->bars[0].renderer->gameObject()->name(), "Spectrum Bar 0");
        sky::Destroy(performer);
        Frames(1);
    }
}

// Two spotlights and three ambient lights make five. The ambient ones come after the spotlights,
// so index 4 is the last of them. Turning them off leaves 2, and beams belong to the spotlights
// only.
TEST_F(StageEffectsTest, NotesAndLightsFollowTheirCounts) {
    RobinStageEffects* stage = Stage([](RobinStageEffects& s) {
        s.noteCount = 1;
        s.spotlightCount = 2;
    });
    Frames(1);
    ASSERT_EQ(stage->notes.size(), 1u);
    EXPECT_FLOAT_EQ(stage->notes[0].angle, 0);
    EXPECT_EQ(stage->notes[0].transform->gameObject()->name(), "Music Note 1");
    EXPECT_EQ(stage->stageLights.size(), 5u);
    EXPECT_EQ(stage->stageLights[4]->gameObject()->name(), "Right Stage Light");
    EXPECT_EQ(stage->waveLines[0].renderer->gameObject()->name(), "Sound Wave 1");
    EXPECT_EQ(stage->waveLines[0].mesh->vertices.size(), 128u);
    // Counts changed while the stage runs are taken up on the next frame, with no call to rebuild.
    stage->noteCount = 0;
    stage->enableAmbientStageLights = false;
    Frames(1);
    EXPECT_TRUE(stage->notes.empty());
    EXPECT_EQ(stage->stageLights.size(), 2u);
    EXPECT_EQ(stage->beams.size(), 2u);
}

TEST_F(StageEffectsTest, AGroundAnchorHoldsTheStageWhileTheHeroMoves) {
    RobinStageEffects* stage = Stage();
    performer->transform()->SetPosition({1, 0, 0});
    Frames(1);
    stage->SetGroundAnchor({5, -1, 0});
    performer->transform()->SetPosition({9, 0, 0});
    Frames(3);
    // The anchor is a world position, so the hero's move from 1 to 9 does not shift the root.
    EXPECT_EQ(stage->effectRoot->position(), (sky::Vec3{5, -1, 0}));
    stage->ClearGroundAnchor();
    // Clearing puts the root back at the hero at once, as no frame runs in between.
    EXPECT_EQ(stage->effectRoot->position(), (sky::Vec3{9, 0, 0}));
}

TEST_F(StageEffectsTest, APauseKeepsTheStageShownButStill) {
    RobinStageEffects* stage = Stage();
    Frames(5);
    // The pause is both the manager's flag and a time scale of zero. Both are put back at the end,
    // since the time scale is global and would hold later tests still.
    manager->gameStatus = true;
    sky::Time::SetTimeScale(0);
    const float elapsed = stage->elapsed;
    Frames(10);
    EXPECT_TRUE(Shown(*stage));
    EXPECT_FLOAT_EQ(stage->elapsed, elapsed);
    manager->gameStatus = false;
    sky::Time::SetTimeScale(1);
}

TEST_F(StageEffectsTest, DisablingTakesTheGeneratedShowDown) {
    RobinStageEffects* stage = Stage();
    Frames(1);
    // This keeps its own reference, which turns false when the object is destroyed whatever the
    // stage does with its field.
    sky::Ref<sky::Transform> root = stage->effectRoot;
    stage->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(root);
    EXPECT_TRUE(stage->waveLines.empty());
    // -1 equals no real count, not even 0, so it can only mean that nothing is built.
    EXPECT_EQ(stage->builtWaveCount, -1);
}

}  // namespace
