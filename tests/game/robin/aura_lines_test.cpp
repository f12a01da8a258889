// Robin's procedural aura: the staggered unfold, the 192-point staircase on
// the art grid at any object scale, the glow copies, the fold and a re-show
// during it, the freeze, and the ornaments' boundary, fill, curtain and width.
#include <cmath>

#include "content/effects/robin_domain_art.h"
#include "engine/core/mathf.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/robin/robin_aura_lines.h"
#include "game/robin/robin_aura_ornaments.h"
#include "robin_fx_fixture.h"

namespace {

// Seven units wide, with its peak of 1 in the middle and both ends at height 0.
const std::vector<sky::Vec2> kAuraTestProfile{{-3.5f, 0}, {0, 1}, {3.5f, 0}};

class AuraLinesTest : public RobinFxFixture {
protected:
    RobinAuraLines* aura = nullptr;

    void SetUp() override {
        RobinFxFixture::SetUp();
        // Registered before the first aura is configured, because later tests expect the ornaments
        // to have a fill renderer.
        content::RegisterRobinAuraFillProgram();
        aura = Make(1, kAuraTestProfile);
    }
    RobinAuraLines* Make(float scale, const std::vector<sky::Vec2>& profile) {
        sky::SceneObject* o = sky::SceneObject::Create("Aura");
        // The y scale is twice the size of x, so the two axes have different pixel steps and a
        // mix-up of them shows. Scale 1 gives steps of 1/24 and 1/48; scale -1 mirrors x and
        // leaves y at 2.
        o->transform()->SetLocalScale({scale, std::abs(scale) * 2, 1});
        auto* a = o->AddComponent<RobinAuraLines>();
        a->Configure(profile, "Entity", 4);
        return a;
    }
    // Counts the nine main lines; the frame and the glow copies have their own renderers and are
    // checked separately.
    int Shown() const {
        int n = 0;
        for (const auto& l : aura->lines) n += l.Get()->enabled() ? 1 : 0;
        return n;
    }
};

TEST_F(AuraLinesTest, ConfigureMakesNineLinesAFrameAndTwentyGlowCopiesAllHidden) {
    ASSERT_EQ(aura->lines.size(), 9u);
    ASSERT_NE(aura->frame.Get(), nullptr);
    // Two copies for each of ten renderers: the frame's pair comes first, at 0 and 1, and the pair
    // of line i starts at 2 + 2i. The frame sorts at 3, so its copies land at -17 and -18.
    EXPECT_EQ(aura->glowLayers.size(), 20u);
    EXPECT_EQ(aura->lines[2].Get()->sortingOrder, 6);
    EXPECT_EQ(aura->frame.Get()->sortingOrder, 3);
    EXPECT_EQ(aura->glowLayers[0].Get()->sortingOrder, 3 - 20);
    EXPECT_EQ(aura->glowLayers[1].Get()->sortingOrder, 3 - 21);
    EXPECT_NEAR(aura->glowLayers[2].Get()->colorGradient.alphaKeys()[1].alpha, 0.7f * 0.2f, 1e-5f);
    EXPECT_EQ(Shown(), 0);
    for (const auto& g : aura->glowLayers) EXPECT_FALSE(g.Get()->enabled());
    EXPECT_FALSE(aura->frame.Get()->enabled());
}

TEST_F(AuraLinesTest, LinesAppearLayerByLayerAfterTheirDelays) {
    // Starting alone shows nothing, since the clock begins at 0 and the shortest delay is 0.08.
    aura->SetRunning(true);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(aura->frame.Get()->enabled());
    // Line i of layer l and place k waits 0.08 + 0.12 l + 0.035 k.
    for (int i = 0; i < 9; ++i) {
        const float delay = 0.08f + 0.12f * (i / 3) + 0.035f * (i % 3);
        aura->clock = delay - 0.005f;
        aura->Draw();
        EXPECT_FALSE(aura->lines[i].Get()->enabled()) << i;
        aura->clock = delay + 0.005f;
        aura->Draw();
        EXPECT_TRUE(aura->lines[i].Get()->enabled()) << i;
        EXPECT_TRUE(aura->glowLayers[2 + 2 * i].Get()->enabled()) << i;
    }
}

TEST_F(AuraLinesTest, EveryLineIsA192PointStaircaseOnTheWorldArtGrid) {
    for (float scale : {1.0f, 0.5f, -1.0f}) {
        RobinAuraLines* a = Make(scale, kAuraTestProfile);
        a->SetRunning(true);
        // Well past the last delay of 0.39, so each of the nine lines has begun to unfold.
        a->clock = 0.9f;
        a->Draw();
        const sky::Vec3 s = a->transform()->lossyScale();
        for (const auto& ref : a->lines) {
            const sky::LineRenderer* l = ref.Get();
            ASSERT_EQ(l->positionCount(), 192);
            for (int p = 0; p < 192; ++p) {
                const sky::Vec3 q = l->GetPosition(p);
                // Turns a local point into world art pixels, 24 to the unit. At a scale of 0.5 one
                // pixel is 1/12 of a local unit in x, and 1/12 * 0.5 * 24 gives 1 again. The
                // absolute value keeps the mirrored aura on the same grid.
                const float wx = q.x * std::abs(s.x) * 24, wy = q.y * std::abs(s.y) * 24;
                EXPECT_NEAR(wx, std::round(wx), 1e-2f) << scale;
                EXPECT_NEAR(wy, std::round(wy), 1e-2f) << scale;
            }
            // The 192 points form 96 pairs, and the two points of a pair share their x, which
            // makes the vertical side of a step. A smooth curve would pass the grid check at few
            // points and fail here.
            for (int p = 1; p < 96; ++p) EXPECT_FLOAT_EQ(l->GetPosition(2 * p).x, l->GetPosition(2 * p + 1).x);
        }
    }
    EXPECT_NEAR(aura->PixelStep().x, 1.0f / 24, 1e-6f);
    // Without the lower bound the step would divide by zero; with it the step is 1 / 0.024, about
    // 41.7 local units.
    aura->transform()->SetLocalScale({0, 0, 1});
    EXPECT_NEAR(aura->PixelStep().x, 1 / (24 * 0.001f), 1e-2f);  // a zero scale counts as 0.001
}

TEST_F(AuraLinesTest, TheHideFoldsAndSinksAndAReShowRestoresTheScale) {
    const sky::Vec3 scale = aura->transform()->localScale();
    aura->SetRunning(true);
    Frames(30);
    aura->SetRunning(false);
    EXPECT_TRUE(aura->IsEnding());
    Frames(10);  // 0.2 s of 0.55
    // Taken from the aura's own endTime, so the check follows the fold itself and not a frame
    // count. At 0.2 s f is about 0.30, which takes x from 1 to about 0.70 and y from 2 to about
    // 1.49: the aura narrows faster than it sinks.
    const float f = sky::Mathf::SmoothStep(aura->endTime / 0.55f);
    EXPECT_NEAR(aura->transform()->localScale().x, scale.x * (1 - f), 1e-4f);
    EXPECT_NEAR(aura->transform()->localScale().y, scale.y * (1 - 0.85f * f), 1e-4f);
    // The lock falls in the middle of the fold, so scale, clock and points would all change if one
    // of them ignored it. They are compared exactly, without a tolerance.
    SetHold(Hold::PanelLock);
    const sky::Vec3 held = aura->transform()->localScale();
    const float clock = aura->clock;
    const sky::Vec3 point = aura->lines[0].Get()->GetPosition(100);
    Frames(10);
    EXPECT_EQ(aura->transform()->localScale().x, held.x);
    EXPECT_EQ(aura->clock, clock);
    EXPECT_EQ(aura->lines[0].Get()->GetPosition(100).x, point.x);
    SetHold(Hold::None);
    // Showing again in mid-fold cancels the ending. The scale must return to the one from before
    // the fold, not carry on from the shrunken one, or repeated hides would make the aura smaller
    // and smaller.
    aura->SetRunning(true);
    EXPECT_FALSE(aura->IsEnding());
    EXPECT_EQ(aura->transform()->localScale().x, scale.x);
    EXPECT_FLOAT_EQ(aura->clock, 0);
    aura->SetRunning(false);
    Frames(28);  // past 0.55 s
    EXPECT_FALSE(aura->IsEnding());
    EXPECT_FALSE(aura->running);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(aura->frame.Get()->enabled());
    EXPECT_FALSE(aura->ornaments.Get()->meshRenderer.Get()->enabled());
}

TEST_F(AuraLinesTest, OrnamentsOpenTheBoundaryLateAndReachFullWidth) {
    RobinAuraOrnaments* o = aura->ornaments.Get();
    ASSERT_NE(o, nullptr);
    aura->SetRunning(true);
    const sky::Vec2 pixel = aura->PixelStep();
    // The ornaments take their left and right ends already snapped to the art grid, so the same
    // values serve the three draws and the width check.
    const float left = RobinAuraLines::Snap(aura->Curve(0), pixel).x, right = RobinAuraLines::Snap(aura->Curve(1), pixel).x;
    ASSERT_NE(o->fillRenderer.Get(), nullptr);
    // The times 0.17 and 0.2 lie on either side of the moment the fill appears; 0.55 is late
    // enough for the full width.
    o->Draw(0.17f, left, right, pixel);
    EXPECT_FALSE(o->fillRenderer.Get()->enabled());
    o->Draw(0.2f, left, right, pixel);
    EXPECT_TRUE(o->fillRenderer.Get()->enabled());
    EXPECT_GT(o->fillMaterial->GetFloat("_Opacity"), 0);
    o->Draw(0.55f, left, right, pixel);
    // Started the wrong way round so that the first vertex sets both. An empty mesh would leave lo
    // at 1e9 and fail the check.
    float lo = 1e9f, hi = -1e9f;
    for (const sky::Vec3& v : o->mesh->vertices) {
        lo = std::min(lo, v.x);
        hi = std::max(hi, v.x);
    }
    EXPECT_LE(lo, left + pixel.x);
    EXPECT_GE(hi, right - pixel.x);
    for (const sky::Color& c : o->quads.colors) EXPECT_GE(c.a, 0);
}

TEST_F(AuraLinesTest, RectsAreSkippedWhenFaintAndTheCurtainIsCapped) {
    RobinAuraOrnaments* o = aura->ornaments.Get();
    const sky::Vec2 pixel{1.0f / 24, 1.0f / 24};
    // Rect appends to the quads and doesn't clear them, so each count below starts from an empty
    // list.
    o->quads.Clear();
    o->Rect(0, 0, 0.01f, 0.01f, {1, 1, 1, 0.004f}, pixel);
    EXPECT_EQ(o->quads.vertices.size(), 0u);
    o->Rect(0.01f, 0.01f, 0.001f, 0.001f, {1, 1, 1, 0.5f}, pixel);  // at least one pixel
    ASSERT_EQ(o->quads.vertices.size(), 4u);
    EXPECT_NEAR(o->quads.vertices[2].x - o->quads.vertices[0].x, pixel.x, 1e-6f);
    o->quads.Clear();
    // The span is 200 units of 24 pixels. One quad for each pixel would need 19200 vertices; the
    // cap holds the result at 1030 quads, or 4120 vertices.
    o->DrawWaveCurtain(-100, 100, pixel, 1);  // 4800 pixels wide
    EXPECT_EQ(o->quads.vertices.size(), (1024u + 6u) * 4u);
}

TEST_F(AuraLinesTest, EqualEndsDrawNoCurtainAndAZeroBoundary) {
    // Both ends share one point, so the aura has no width and a division by its span would have
    // nothing to divide by. The fill renderer still exists, but is scaled to 0 in x.
    RobinAuraLines* flat = Make(1, {{1, 0}, {1, 0}});
    flat->SetRunning(true);
    flat->clock = 1.2f;
    flat->Draw();
    RobinAuraOrnaments* o = flat->ornaments.Get();
    ASSERT_NE(o->fillRenderer.Get(), nullptr);
    EXPECT_FLOAT_EQ(o->fillRenderer.Get()->transform()->localScale().x, 0);
    o->quads.Clear();
    const sky::Vec2 pixel = flat->PixelStep();
    o->DrawWaveCurtain(2.5f, 2.5f, pixel, 1);
    EXPECT_EQ(o->quads.vertices.size(), 0u);
}

}  // namespace
