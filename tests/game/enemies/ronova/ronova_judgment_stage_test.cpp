// The judgment stage: its object tree, the seeded layout, the finale
// sources, the phase progress, the trail, the eye's size, and ticks without
// a camera or with a camera size of 0.
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "tests/game/enemies/ronova/ronova_judgment_stage_fixture.h"

namespace {

// Builds stages from chosen lanes, seeds, timelines and camera sizes, then checks the object tree,
// the generated layout, the values sent to the finale's material and the state kept between ticks.
// Creation fixes the layout and sources, while ticks place the canvases, size the eye and record
// the trail. A small reader gets the finale sources back out of the material, so the tests see
// what the program receives.
class JudgmentStageTest : public JudgmentStageFixture {
protected:
    static std::vector<sky::Vec4> Sources(const Stage& s) {
        // A property that was not set gives an empty list, so callers that index the result rely
        // on the sources having been written.
        const sky::PropertyValue* v = s.finaleWaveMaterial->sheet().Find(sky::Shader::PropertyToID("_Sources"));
        return v ? std::get<std::vector<sky::Vec4>>(*v) : std::vector<sky::Vec4>{};
    }
};

TEST_F(JudgmentStageTest, BuildsItsObjectTreeWithEveryLayer) {
    Stage* s = Make();
    EXPECT_EQ(s->gameObject()->name(), Stage::kObjectName);
    sky::Transform* root = s->transform();
    for (const char* child : {"01_背景画布", "02_前景画布", "00_黑幕着色器", "黑红扩散波", "巨眼裁决眼翼", "追踪玩家的虹膜",
                              "虹膜红色泛光"})
        EXPECT_NE(root->Find(child), nullptr) << child;
    // This one hangs under the front canvas, not under the root, so it needs the full path.
    EXPECT_NE(root->Find("02_前景画布/03_地裂浪潮"), nullptr);
    // Lower orders lie further back: the backdrop at -31 is behind the back canvas at -30, the
    // iris at -27 in front of both, and the finale wave at 61 covers the front canvas at 60.
    EXPECT_EQ(s->back.renderer->sortingOrder, -30);
    EXPECT_EQ(s->front.renderer->sortingOrder, 60);
    EXPECT_EQ(s->backdrop->sortingOrder, -31);
    EXPECT_EQ(s->finaleWave->sortingOrder, 61);
    EXPECT_EQ(s->irisRenderer->sortingOrder, -27);
    // Before the first tick the backdrop exists but stays switched off.
    EXPECT_FALSE(s->backdrop->enabled());
    for (const sky::LogLine& l : log.Lines()) EXPECT_LT(l.level, sky::LogLevel::Warning) << l.text;
}

TEST_F(JudgmentStageTest, OneSeedGivesOneLayout) {
    Stage* a = Make(Lanes(5), 9);
    Stage* b = Make(Lanes(5), 9);
    Stage* c = Make(Lanes(5), 10);
    // Five lanes and four random places make nine sources with two cracks each, 18 in all.
    ASSERT_EQ(a->cracks.size(), 2u * (5 + 4));
    EXPECT_EQ(a->chunks.size(), 34u);
    EXPECT_EQ(a->stars.size(), 70u);
    for (size_t i = 0; i < a->cracks.size(); ++i) {
        const auto& pa = a->cracks[i].points;
        EXPECT_GE(pa.size(), 6u);
        EXPECT_LE(pa.size(), 10u);
        ASSERT_EQ(pa.size(), b->cracks[i].points.size());
        for (size_t k = 0; k < pa.size(); ++k) {
            // Compared exactly, because the same seed must give the same numbers and not merely
            // similar ones.
            EXPECT_EQ(pa[k].x, b->cracks[i].points[k].x);
            // Every crack point lies below the floor at y 0, between 0.05 and 2.2 deep, with a
            // little room for rounding.
            EXPECT_LE(pa[k].y, -0.05f + 1e-6f);
            EXPECT_GE(pa[k].y, -2.2f - 1e-6f);
        }
        EXPECT_EQ(a->cracks[i].delay, b->cracks[i].delay);
    }
    // The lanes are the first sources, each with a crack either way.
    EXPECT_FLOAT_EQ(a->cracks[0].points[0].x, -16);
    // Cracks come in pairs per source: the even one heads left and the odd one right.
    EXPECT_LT(a->cracks[0].points[1].x, -16);
    EXPECT_GT(a->cracks[1].points[1].x, -16);
    EXPECT_EQ(a->chunks[7].start.x, b->chunks[7].start.x);
    // A different seed has to move the chunk, or the seed would have no effect.
    EXPECT_NE(a->chunks[7].start.x, c->chunks[7].start.x);
}

TEST_F(JudgmentStageTest, TheFinaleTakesAtMostEightSourcesAndOneWithoutLanes) {
    Stage* none = Make({});
    EXPECT_EQ(none->finaleWaveMaterial->GetInt("_SourceCount"), 1);
    // Without lanes a single source of width 3 at the centre stands in, so the finale still has
    // somewhere to start.
    EXPECT_EQ(Sources(*none)[0], (sky::Vec4{0, 3, 0, 0}));
    EXPECT_EQ(none->cracks.size(), 8u) << "only the four random sources";

    std::vector<sky::Vec2> lanes;
    // The lanes lie 4 apart from -18 to 18, and the first is narrower than the minimum source
    // width.
    for (int i = 0; i < 10; ++i) lanes.push_back({-18 + 4.0f * static_cast<float>(i), i == 0 ? 0.5f : 2.0f});
    Stage* many = Make(lanes);
    EXPECT_EQ(many->finaleWaveMaterial->GetInt("_SourceCount"), 8);
    const std::vector<sky::Vec4> sources = Sources(*many);
    ASSERT_EQ(sources.size(), 8u);
    EXPECT_EQ(sources[0], (sky::Vec4{-18, 1, 0, 0})) << "a narrow lane counts as 1 wide";
    // The eighth and last source is lane 7, at -18 + 4 x 7 = 10; the lanes at 14 and 18 are left
    // out of the finale.
    EXPECT_EQ(sources[7], (sky::Vec4{10, 2, 0, 0}));
    // Every lane still gets its pillar on the front canvas.
    const Stage::Timeline t;
    many->Tick(t.rise + t.open + t.charge + 0.5f * t.pillar, {0, 8});
    const int top = many->front.height - 1;
    for (const sky::Vec2& lane : lanes) EXPECT_NE(many->front.At(many->PX(lane.x), top).a, 0) << lane.x;
}

TEST_F(JudgmentStageTest, PhasesDivideByAtLeastAHundredthAndTimeNeverGoesBelowZero) {
    Stage::Timeline t;
    // An opening of zero length would divide by zero without the lower bound of 0.01.
    t.open = 0;
    Stage* s = Make(Lanes(2), 5, t);
    s->Tick(t.rise + 0.005f, {0, 8});
    // 0.005 / 0.01 = 0.5, and the 0.02 below gives 2, which is held at 1.
    EXPECT_NEAR(s->OpenP(), 0.5f, 1e-4f);
    s->Tick(t.rise + 0.02f, {0, 8});
    EXPECT_FLOAT_EQ(s->OpenP(), 1);
    // The bound applies to the progress alone; the phase start still adds the real length of 0.
    EXPECT_FLOAT_EQ(s->ChargeStart(), t.rise);

    Stage* early = Make(Lanes(2), 5);
    early->Tick(-3, {0, 8});
    EXPECT_EQ(early->time, 0);
    // The pixels are copied because the next tick draws over the same canvas.
    const Stage::Pixels atMinus3 = Copy(early->back);
    early->Tick(0, {0, 8});
    EXPECT_EQ(Copy(early->back), atMinus3);
}

TEST_F(JudgmentStageTest, TheTrailSkipsAStillBossAndKeepsTwentyFour) {
    Stage* s = Make();
    // Ten ticks at one place leave a single trail point, however much time passes.
    for (int i = 0; i < 10; ++i) s->Tick(0.01f * static_cast<float>(i), {2, 8.1f});
    EXPECT_EQ(s->trail.size(), 1u);
    // Each step moves the boss 0.2, enough for a new point; of the 40 the newest 24 remain, the
    // last at x 9.8.
    for (int i = 0; i < 40; ++i) s->Tick(0.1f, {2 + 0.2f * static_cast<float>(i), 8.1f});
    EXPECT_EQ(s->trail.size(), 24u);
    EXPECT_FLOAT_EQ(s->trail.back().x, 2 + 0.2f * 39);
}

TEST_F(JudgmentStageTest, TheEyesSizeIsFixedAtTheFirstTickWithACamera) {
    Stage* s = Make();
    s->Tick(1, {0, 8});
    // 15 x 16/9 x 0.62 is about 16.5, so the cap of 9 applies.
    EXPECT_FLOAT_EQ(s->eyeHalfWidth, 9) << "min(15 x 16/9 x 0.62, 9)";
    // The first term is about 4.75 and the second 9 - 6.57 = 2.43, so the eye's centre sits 2.43
    // above the boss, at y 10.43.
    EXPECT_FLOAT_EQ(s->eyeHeightAboveBoss, std::min(9 * 0.24f * 2.2f, 15 * 0.6f - 0.73f * 9));
    EXPECT_FLOAT_EQ(s->eyeCenter.y, 8 + s->eyeHeightAboveBoss);
    // Zooming in after the first tick must change the view radius but not the eye.
    camera->orthographicSize = 4;
    s->Tick(1.1f, {0, 8});
    EXPECT_FLOAT_EQ(s->eyeHalfWidth, 9);
    EXPECT_LT(s->viewRadius, 20) << "the canvases still follow the view";
}

TEST_F(JudgmentStageTest, WithoutACameraNothingIsDrawnAndFinishedComesAtTheTotal) {
    // The tag is removed before creation, so a stage given no camera cannot find the main one
    // either.
    camera->gameObject()->SetTag("Untagged");
    Stage* s = Stage::Create(nullptr, 0, 0, 20, Lanes(2), {}, 10, 1, 15, 0.4f);
    s->Tick(12, {0, 8});
    EXPECT_EQ(s->BackPixelsDrawn() + s->FrontPixelsDrawn(), 0);
    EXPECT_EQ(s->back.texture, nullptr);
    EXPECT_EQ(s->eyeHalfWidth, 0);
    EXPECT_FALSE(s->Finished());
    // The timeline runs on without a camera, so a cast waiting for the end is not held up.
    s->Tick(s->Timing().Total(), {0, 8});
    EXPECT_TRUE(s->Finished());
    camera->gameObject()->SetTag("MainCamera");
    s->Tick(s->Timing().Total() + 1, {0, 8});
    EXPECT_NE(s->back.texture, nullptr) << "the main camera is taken once there is one";
}

TEST_F(JudgmentStageTest, AddSpikeTakesSpikesKeepingTheirPlaceAndIgnoresNull) {
    Stage* s = Make();
    // The stage is moved off the origin so that local and world places differ: world x -4 is -7
    // relative to this parent.
    s->transform()->SetPosition({3, 2, 0});
    s->AddSpike(nullptr);
    EXPECT_TRUE(s->Spikes().empty());
    RonovaJudgmentSpike* spike = RonovaJudgmentSpike::Create(nullptr, -4, 0, 2, 4, 0, 4, "enemy", false);
    s->AddSpike(spike);
    ASSERT_EQ(s->Spikes().size(), 1u);
    EXPECT_EQ(spike->transform()->parent(), s->transform());
    EXPECT_FLOAT_EQ(spike->transform()->position().x, -4);
}

// A camera size of 0 gives the eye no width: the painters must still draw
// only finite pixels (the sanitizer build catches an undefined conversion).
TEST_F(JudgmentStageTest, ACameraSizeOfZeroStillDrawsSafely) {
    Stage* s = Make(Lanes(3), 5, {}, 0);
    s->AddSpike(RonovaJudgmentSpike::Create(nullptr, 4, 0, 2, 4, 0, 4, "enemy", true));
    const Stage::Timeline t;
    // Steps of 0.35 s run from the start to past the end, so the painters work with the zero width
    // all along the timeline.
    for (float time = 0; time <= t.Total() + 0.5f; time += 0.35f) s->Tick(time, {0, 8});
    EXPECT_EQ(s->eyeHalfWidth, 0);
    EXPECT_GT(s->BackPixelsDrawn(), 0);
    EXPECT_GT(s->FrontPixelsDrawn(), 0);
    EXPECT_TRUE(std::isfinite(s->gazeOffset.x) && std::isfinite(s->gazeOffset.y));
    EXPECT_TRUE(std::isfinite(s->eyeRenderer->transform()->localScale().x));
}

TEST_F(JudgmentStageTest, DestructionFreesWhatTheStageMadeButNotTheSharedArt) {
    Stage* s = Make();
    s->Tick(3, {0, 8});
    // Weak pointers let the test see whether the last owner is gone without keeping the objects
    // alive.
    std::weak_ptr<sky::Texture> texture = s->back.texture;
    std::weak_ptr<sky::Material> iris = s->irisMaterial;
    const sky::SpritePtr glow = RonovaMaskLibrary::LoadDefault()->glow;
    sky::Destroy(s->gameObject());
    // The destruction is carried out with the next frame, so the pointers are checked after one
    // step.
    engine.StepFrames(1, 1.0f / 60);
    EXPECT_TRUE(texture.expired());
    EXPECT_TRUE(iris.expired());
    EXPECT_NE(glow, nullptr);
    EXPECT_NE(Stage::sharedBackPixels, nullptr) << "the scratch buffers wait for the next stage";
}

}  // namespace
