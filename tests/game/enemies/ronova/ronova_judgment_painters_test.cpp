// The judgment painters and the eye: what each phase puts on the canvases
// and which eye frame, wave and gaze each moment shows.
#include <cmath>
#include <string>

#include "engine/assets/resources.h"
#include "game/team/gamemanager.h"
#include "tests/game/enemies/ronova/ronova_judgment_stage_fixture.h"

namespace {

// Drives a judgment stage to chosen moments and reads the resulting canvas pixels, renderer states
// and pixel counts. Most tests go through the stage's tick with an absolute time; a few set the
// time or call a painter directly to isolate one picture. The three helpers add up the default
// timeline, so a test can name a phase start without fixed seconds. A tick with a camera has to
// come before pixels are read or a painter is called, since it prepares the canvases.
class JudgmentPaintersTest : public JudgmentStageFixture {
protected:
    const Stage::Timeline t;
    float ChargeStart() const { return t.rise + t.open; }
    float PillarStart() const { return ChargeStart() + t.charge; }
    float FlashStart() const { return PillarStart() + t.pillar; }
};

TEST_F(JudgmentPaintersTest, TheFrontCanvasHoldsLanesPillarsAndDebrisOnlyInTheirPhases) {
    Stage* s = Make();
    // The last of the three times lies a hundredth of a second before the charge, so an early
    // start of the lane markers would show.
    for (float time : {0.0f, 2.0f, ChargeStart() - 0.01f}) {
        s->Tick(time, {0, 8});
        EXPECT_TRUE(Empty(s->front)) << time;
    }
    EXPECT_EQ(s->FrontPixelsDrawn(), 0);
    const int top = s->front.height - 1;
    // -16 is the first lane of the fixture's default set, so this column runs through the middle
    // of a pillar.
    const int lane = s->PX(-16);
    s->Tick(ChargeStart() + 0.5f, {0, 8});
    EXPECT_FALSE(Empty(s->front)) << "the lane markers of the charge";
    s->Tick(PillarStart() + 0.5f * t.pillar, {0, 8});
    EXPECT_EQ(s->front.At(lane, top), Stage::White) << "the pillar's core reaches the top";
    s->Tick(FlashStart() + 0.7f * t.flash, {0, 8});
    EXPECT_EQ(s->front.At(lane, top).a, 0) << "gone from two thirds of the flash";
    EXPECT_FALSE(Empty(s->front)) << "the debris still fades";
}

TEST_F(JudgmentPaintersTest, SparksShowOnlyOnceTheDarknessPassesThirtyPercent) {
    // Without lanes there are no pillars or lane marks to add pixels.
    Stage* s = Make({});
    s->Tick(0.3f * t.rise, {0, 8});  // level Smooth(0.345) < 0.3, threads and eye not yet
    EXPECT_EQ(s->BackPixelsDrawn(), 0);
    // With the usual smoothstep 3x² - 2x³, 0.345 gives about 0.28 and 0.45 x 1.15 = 0.5175 gives
    // about 0.53, so the two ticks lie on either side of the 0.3 threshold.
    s->Tick(0.45f * t.rise, {0, 8});  // level 0.53
    EXPECT_GT(s->BackPixelsDrawn(), 0);
    // 70 is the number of stars in the layout, so even with every star lit the count cannot pass
    // it.
    EXPECT_LE(s->BackPixelsDrawn(), 70) << "one plot per star, nothing else yet";
}

TEST_F(JudgmentPaintersTest, WithoutTheBackdropTheBackCanvasDarkensItself) {
    // The flag has to be set before the stage is made, because the renderers are already present
    // or absent when creation returns. The fixture's teardown clears it for the next test.
    Stage::withholdShaders = true;
    Stage* s = Make();
    EXPECT_EQ(s->backdrop.Get(), nullptr);
    EXPECT_EQ(s->finaleWave.Get(), nullptr);
    EXPECT_EQ(s->irisRenderer.Get(), nullptr);
    s->Tick(t.rise, {0, 8});
    // One sample near the top and one near the bottom, both in a column close to the edge; they
    // must be dark but of different colours.
    const sky::Color32 sky = s->back.At(3, s->back.height - 2), floor = s->back.At(3, 2);
    EXPECT_GT(sky.a, 200);
    EXPECT_GT(floor.a, 200);
    EXPECT_NE(sky, floor);
    s->Tick(t.Total() - 0.1f, {0, 8});
    EXPECT_EQ(s->back.At(3, 2).a, 0) << "gone before the end of the restore";
}

TEST_F(JudgmentPaintersTest, AFloorMarkNarrowerThanAPixelIsThreeWide) {
    // A lane is a pair of centre x and width, here 0.01 wide at x 0.05.
    Stage* s = Make({{0.05f, 0.01f}});
    s->Tick(ChargeStart() + 0.01f, {0, 8});
    const int px = s->PX(0.05f), row = s->PY(0) - 1;  // below the floor line only the mark stands
    EXPECT_EQ(s->front.At(px - 2, row).a, 0);
    for (int x = px - 1; x <= px + 1; ++x) EXPECT_NE(s->front.At(x, row).a, 0) << x;
    // Empty pixels at px - 2 and px + 2 with three filled ones between them prove the width is
    // exactly three.
    EXPECT_EQ(s->front.At(px + 2, row).a, 0);
}

TEST_F(JudgmentPaintersTest, SpikesDrawOnlyRisenOrBreakingAndCrackOncePerHit) {
    Stage* s = Make({});
    s->Tick(0, {0, 8});
    // Centre x 2, floor 0, width 4, height 8, a delay of 1 s and nine hits, so the five hits below
    // crack the spike without breaking it.
    RonovaJudgmentSpike* spike = RonovaJudgmentSpike::Create(nullptr, 2, 0, 4, 8, 1, 9, "enemy", false);
    // The drawn count adds up over calls, so the difference before and after shows what this one
    // call plotted.
    const auto drawn = [&] {
        const int before = s->BackPixelsDrawn();
        s->DrawSpike(*spike, 1);
        return s->BackPixelsDrawn() - before;
    };
    EXPECT_EQ(drawn(), 0) << "not risen";
    spike->Advance(1.5f);
    EXPECT_GT(drawn(), 0);
    for (int i = 0; i < 5; ++i) spike->TakeHit();
    // The hits leave a flash behind; it is set to zero so that the crack colour can be compared
    // exactly.
    spike->SetHitFlash(0);
    // The earlier drawings are still on the canvas and could pass for cracks.
    Stage::ClearCanvas(s->back);
    s->DrawSpike(*spike, 1);
    // The base runs from x 0 to 4 and the tip leans left by 0.3 of the width, to x 0.8 at height
    // 8.
    const sky::Vec2 left{0, 0}, right{4, 0}, tip{2 - 4 * 0.3f, 8};
    for (int i = 0; i < 5; ++i) {
        // Each crack runs from the fraction f up the left edge to g up the right edge. The first
        // goes from (0.2, 2) to about (2.94, 2.64); for the fifth, 0.33 + 0.72 = 1.05 is capped at
        // 1, the tip itself.
        const float f = 0.25f + 0.18f * static_cast<float>(i), g = std::min(0.33f + 0.18f * static_cast<float>(i), 1.0f);
        const sky::Vec2 start = left + (tip - left) * f, far = right + (tip - right) * g;
        const sky::Vec2 on = start + (far - start) * 0.3f;
        bool hot = false;
        // The point 30 % along the crack is looked for in a 3 by 3 block, which allows for
        // rounding to pixels.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) hot = hot || s->back.At(s->PX(on.x) + dx, s->PY(on.y) + dy) == Stage::Hot;
        EXPECT_TRUE(hot) << "crack " << i;
    }
    spike->Shatter();
    spike->Advance(0.5f);
    EXPECT_GT(drawn(), 0) << "the shards fly";
    // The broken age goes from 0.5 to 0.75 s and so passes the 0.7 s end of the shards.
    spike->Advance(0.25f);
    EXPECT_EQ(drawn(), 0) << "nothing after 0.7 s";
}

// Times chosen to be exact in single precision: tOpen 0.42 and tFull 0.3 exactly.
TEST_F(JudgmentPaintersTest, TheEyeOpensOnItsFrames) {
    Stage* s = Make(Lanes(1), 5, {0, 0.5f, 2.5f, 1.3f, 0.7f, 0.5f});
    s->Tick(0, {0, 8});
    struct Case {
        float time;
        int frame;
    };
    // The half opening shows frame 4 at 0.21 of 0.42 s and frame 8 at its end. The full opening
    // starts at 0.5 s: 0.15 of its 0.3 s gives frame 24, and 0.8 s gives 28. The times are out of
    // order, so the frame must follow from the time alone.
    for (const Case c : {Case{0.42f, 8}, Case{0.21f, 4}, Case{0.8f, 28}, Case{0.65f, 24}, Case{0, 0}}) {
        s->time = c.time;
        s->DrawEye(1);
        EXPECT_EQ(s->eyeRenderer->sprite(), s->eyeFrames[static_cast<size_t>(c.frame)]) << c.time;
        EXPECT_TRUE(s->eyeRenderer->enabled());
    }
    s->time = 1;
    // At a strength this close to zero all four parts of the eye are switched off, not drawn
    // faintly.
    s->DrawEye(0.001f);
    EXPECT_FALSE(s->eyeRenderer->enabled());
    EXPECT_FALSE(s->irisRenderer->enabled());
    EXPECT_FALSE(s->eyeGlow->enabled());
    EXPECT_FALSE(s->eyeWave->enabled());
}

TEST_F(JudgmentPaintersTest, RuptureWavesAndTheGlowKeepTheirMoments) {
    Stage* s = Make();
    const auto waveAt = [&](float time) {
        s->Tick(time, {0, 8});
        return s->eyeWave->enabled();
    };
    EXPECT_FALSE(waveAt(t.rise + 0.05f));
    EXPECT_TRUE(waveAt(t.rise + 0.06f));
    // The first wave starts 0.0525 s after the rise and lasts 0.8 s, so 0.79 is still inside and
    // 0.81 is past it.
    EXPECT_TRUE(waveAt(t.rise + 0.0525f + 0.79f));
    EXPECT_FALSE(waveAt(t.rise + 0.0525f + 0.81f));
    EXPECT_FALSE(waveAt(ChargeStart() - 0.01f));
    EXPECT_TRUE(waveAt(ChargeStart() + 0.001f)) << "the second wave starts with the full opening";
    // This goes back in time after the charge: the glow is worked out from the time given, not
    // from earlier ticks.
    s->Tick(t.rise + 0.01f, {0, 8});
    EXPECT_FALSE(s->eyeGlow->enabled()) << "within the first 4 % of the half opening";
    s->Tick(t.rise + 0.03f, {0, 8});
    EXPECT_TRUE(s->eyeGlow->enabled());
}

TEST_F(JudgmentPaintersTest, TheGazeFollowsTheHeroToItsLimitUntilTheFullOpening) {
    sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
    gc->SetTag("GameController");
    auto* manager = gc->AddComponent<gamemanager>();
    sky::SceneObject* hero = sky::SceneObject::Create("Hero");
    hero->transform()->SetPosition({-200, 8, 0});
    manager->player = hero;
    // The stage is handed no hero, so the gaze depends on this manager being the current instance.
    ASSERT_EQ(gamemanager::instance.Get(), manager);
    Stage* s = Make();
    for (int i = 0; i < 120; ++i) {
        engine.StepFrames(1, 1.0f / 60);
        s->Tick(t.rise + 1 + 0.05f * static_cast<float>(i), {0, 8});
        // -200 lies far beyond the limit of 17, so the gaze must stop there without overshooting
        // at any step.
        EXPECT_GE(s->gazeOffset.x, -17.0001f);
    }
    EXPECT_NEAR(s->gazeOffset.x, -17, 1e-3f);
    const sky::Vec2 held = s->gazeOffset;
    // The hero jumps to the opposite side, so any following left over would show; the check below
    // asks for the exact held value.
    hero->transform()->SetPosition({200, 8, 0});
    for (int i = 0; i < 10; ++i) {
        engine.StepFrames(1, 1.0f / 60);
        s->Tick(ChargeStart() + 0.1f * static_cast<float>(i), {0, 8});
    }
    EXPECT_EQ(s->gazeOffset.x, held.x) << "from the full opening on the gaze stays";
}

TEST_F(JudgmentPaintersTest, MissingEyeFramesWarnOnceAndLeaveTheEyeOut) {
    const std::string last = std::string(Stage::kEyePath) + "/Frame_47";
    // Removing a single frame, the last one, is enough to leave out the whole eye.
    ASSERT_TRUE(sky::Resources::Unregister<sky::Sprite>(last));
    Stage* s = Make();
    // The frame is put back right after creation, because the resource registry is shared and
    // later tests need the full sequence.
    sky::Resources::Register<sky::Sprite>(last, [] {
        return sky::Sprite::Create(sky::Texture::Create(240, 16), {0, 0, 240, 16}, {120, 0}, 16, "Frame_47");
    });
    int warnings = 0;
    // A search from the end limited to position 0 means "starts with", so text after the fixed
    // warning does not matter.
    for (const sky::LogLine& l : log.Lines()) warnings += l.text.rfind(Stage::kMissingEyeWarning, 0) == 0 ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(s->eyeRenderer.Get(), nullptr);
    EXPECT_EQ(s->eyeWave.Get(), nullptr);
    EXPECT_EQ(s->irisRenderer.Get(), nullptr);
    EXPECT_EQ(s->eyeGlow.Get(), nullptr);
    s->Tick(t.rise + 1, {0, 8});
    EXPECT_GT(s->BackPixelsDrawn(), 0) << "the rest of the cinematic plays";
}

}  // namespace
