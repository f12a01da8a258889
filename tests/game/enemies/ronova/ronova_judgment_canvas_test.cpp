// The judgment stage's pixel canvas: the rasteriser on a tiny canvas, the
// world-to-pixel mapping and the layout that follows the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/enemies/ronova/ronova_judgment_stage.h"

namespace {

using Stage = RonovaJudgmentStage;
using Px = sky::Color32;

// Pairs a bare stage with a canvas that the test owns, so drawing calls can be checked pixel by
// pixel without a camera or a Tick.
class JudgmentCanvasTest : public ::testing::Test {
protected:
    sky::Engine engine;
    Stage* stage = nullptr;
    Stage::Canvas canvas;  // not the back canvas: its writes count on the front counter

    void SetUp() override {
        stage = sky::SceneObject::Create("Stage")->AddComponent<Stage>();
        Resize(8, 6);
    }
    // Swaps in a new cleared buffer but leaves the stage's pixel counter alone, so a test that
    // counts after an earlier drawing has to reset the counter too.
    void Resize(int w, int h) {
        canvas.width = w;
        canvas.height = h;
        canvas.pixels = std::make_shared<Stage::Pixels>(static_cast<size_t>(w * h), Stage::Clear);
    }
    Px At(int x, int y) { return canvas.At(x, y); }
    // Collects the pixels whose alpha is not zero, as a set, so that two drawings compare equal
    // whatever order they were painted in.
    std::set<std::pair<int, int>> Painted() {
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x)
                if (At(x, y).a != 0) out.insert({x, y});
        return out;
    }
};

TEST_F(JudgmentCanvasTest, PlotBlendsStraightAlphaAndCountsOnlyWhatItWrites) {
    struct Case {
        const char* what;
        int x, y;
        float alpha;
        Px expected;
        int counted;
    };
    // The alpha byte of 77 has no part in the half-alpha case, where 0.5 * 255 = 127.5 gives 128.
    // At full alpha the colour is copied whole, 77 included.
    const Px red{200, 10, 30, 77};
    const Case cases[] = {
        {"left of the canvas", -1, 0, 1, Stage::Clear, 0},
        {"above the canvas", 0, 6, 1, Stage::Clear, 0},
        {"alpha zero", 2, 2, 0, Stage::Clear, 0},
        {"half alpha on a cleared pixel: 127.5 rounds to even", 2, 2, 0.5f, {200, 10, 30, 128}, 1},
        {"full alpha replaces, alpha byte included", 3, 3, 1, red, 1},
        {"more than full alpha replaces too", 4, 4, 2.5f, red, 1},
    };
    for (const Case& c : cases) {
        Resize(8, 6);
        stage->SetFrontPixelsDrawn(0);
        stage->Plot(canvas, c.x, c.y, red, c.alpha);
        // A point off the canvas has no pixel to read, so the nearest edge pixel is read instead
        // and must still be clear.
        const int x = std::clamp(c.x, 0, 7), y = std::clamp(c.y, 0, 5);
        EXPECT_EQ(At(x, y), c.expected) << c.what;
        EXPECT_EQ(stage->FrontPixelsDrawn(), c.counted) << c.what;
        if (c.counted == 0) { EXPECT_TRUE(Painted().empty()) << c.what; }
    }
}

TEST_F(JudgmentCanvasTest, PlotOverAnOpaquePixelTruncatesTheChannels) {
    canvas.At(1, 1) = {100, 0, 51, 255};
    // Green goes the same way, 127.5 to 127, and alpha stays at 255 over an opaque pixel.
    stage->Plot(canvas, 1, 1, {201, 255, 0, 255}, 0.5f);
    // (201 * 0.5 + 100 * 0.5) = 150.5 -> 150; (0 + 51 * 0.5) = 25.5 -> 25.
    EXPECT_EQ(At(1, 1), (Px{150, 127, 25, 255}));
}

TEST_F(JudgmentCanvasTest, ALineStopsAfterItsFourThousandthPoint) {
    // The canvas has room for all 5000 points, so it is the cap and not the edge that ends the
    // line at x 3999.
    Resize(5000, 1);
    stage->Line(canvas, 0, 0, 4999, 0, Stage::Red, 1, 1);
    EXPECT_EQ(stage->FrontPixelsDrawn(), 4000);
    EXPECT_EQ(At(3999, 0), Stage::Red);
    EXPECT_EQ(At(4000, 0), Stage::Clear);
}

TEST_F(JudgmentCanvasTest, LinesIncludeBothEndsAndThickBlocksStartOneDownAndLeft) {
    stage->Line(canvas, 1, 1, 4, 3, Stage::Hot, 1, 1);
    EXPECT_EQ(At(1, 1), Stage::Hot);
    EXPECT_EQ(At(4, 3), Stage::Hot);
    // Here that is max(3, 2) + 1 = 4: one point for each step along the longer axis, and the
    // starting point.
    EXPECT_EQ(stage->FrontPixelsDrawn(), 4);  // max(dx, dy) + 1

    Resize(8, 6);
    // Both ends are the same point, so the longer axis has length 0 and the line still draws its
    // one block.
    stage->Line(canvas, 3, 3, 3, 3, Stage::Hot, 1, 2);
    // Row 0 is at the bottom: the 2 x 2 block runs from (x - 1, y - 1) to (x, y).
    EXPECT_EQ(Painted(), (std::set<std::pair<int, int>>{{2, 2}, {3, 2}, {2, 3}, {3, 3}}));
}

TEST_F(JudgmentCanvasTest, TrianglesFillPixelCentresWhateverTheirWinding) {
    // World coordinates map to pixels through the origin (0, 0) at 10 pixels per unit.
    const sky::Vec2 a{0.05f, 0.05f}, b{0.65f, 0.05f}, d{0.05f, 0.55f};
    stage->Triangle(canvas, a, b, d, Stage::Pale, 1);
    const auto counterClockwise = Painted();
    EXPECT_FALSE(counterClockwise.empty());
    Resize(8, 6);
    // Swapping two corners flips the sign of the triangle's area; a fill that accepted one sign
    // only would leave this canvas empty.
    stage->Triangle(canvas, a, d, b, Stage::Pale, 1);
    EXPECT_EQ(Painted(), counterClockwise);

    Resize(8, 6);
    // The corners lie on one diagonal, so the area is zero, and weights found by dividing by it
    // would not be finite.
    stage->Triangle(canvas, a, {0.35f, 0.35f}, {0.65f, 0.65f}, Stage::Pale, 1);
    EXPECT_TRUE(Painted().empty()) << "collinear corners draw nothing";

    Resize(8, 6);
    stage->SetFrontPixelsDrawn(0);
    stage->Triangle(canvas, {-3, -3}, {9, -3}, {-3, 9}, Stage::Pale, 1);
    // Equal numbers mean that no pixel is written twice. The canvas reaches to (0.8, 0.6) in world
    // units, well inside the long edge where x + y = 6.
    EXPECT_EQ(stage->FrontPixelsDrawn(), static_cast<int>(Painted().size()));
    EXPECT_EQ(Painted().size(), 8u * 6u) << "the canvas lies inside: every pixel, none beyond";
}

TEST_F(JudgmentCanvasTest, MixTruncatesAndClampsItsWeight) {
    // 127.5 is cut to 127. Below, the weights -1 and 3 act as 0 and 1; unclamped, 3 would take the
    // first channel to 10 + 245 * 3 = 745, beyond a byte.
    EXPECT_EQ(Stage::Mix({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), (Px{127, 127, 127, 127}));
    EXPECT_EQ(Stage::Mix({10, 20, 30, 40}, {255, 0, 0, 255}, -1), (Px{10, 20, 30, 40}));
    EXPECT_EQ(Stage::Mix({10, 20, 30, 40}, {255, 0, 0, 255}, 3), (Px{255, 0, 0, 255}));
    EXPECT_FLOAT_EQ(Stage::Smooth(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Stage::Smooth(2), 1);
}

TEST_F(JudgmentCanvasTest, CoordinatesWithoutAPixelLandOffTheCanvas) {
    // NaN fails every ordered comparison, so it can slip through a range check, and converting a
    // float that does not fit to int is undefined in C++. These values therefore map to a negative
    // coordinate, infinity of either sign included, while a huge finite value goes off on its own
    // side.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (float v : {nan, inf, -inf, -1e30f}) {
        EXPECT_LT(stage->PX(v), 0) << v;
        EXPECT_LT(stage->PY(v), 0) << v;
    }
    EXPECT_GT(stage->PX(1e30f), 1000);
    stage->WLine(canvas, {nan, 0}, {0.2f, inf}, Stage::Red, 1, 1);
    stage->Triangle(canvas, {nan, nan}, {1e30f, 0}, {0, -1e30f}, Stage::Red, 1);
    EXPECT_TRUE(Painted().empty());
}

// Builds the stage through Create with a real camera, since here Tick sizes and places the
// canvases from the view.
class JudgmentLayoutTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::Camera* camera = nullptr;
    Stage* stage = nullptr;

    void SetUp() override {
        sky::SceneObject* c = sky::SceneObject::Create("Main Camera");
        c->SetTag("MainCamera");
        camera = c->AddComponent<sky::Camera>();
        camera->orthographicSize = 15;
        stage = Stage::Create(camera, 0, 0, 20, {{-4, 2}}, {}, 10, 3, 15, 0.4f);
    }
};

TEST_F(JudgmentLayoutTest, CanvasesCoverTheViewOnAFixedGridAndOnlyGrow) {
    // The widths expected below depend on the aspect ratio, so it is checked first.
    ASSERT_NEAR(camera->aspect(), 16.0f / 9.0f, 1e-3f);
    stage->Tick(0, {0, 5});
    // At 10 pixels per unit, 576 x 384 pixels span 57.6 x 38.4 world units.
    EXPECT_EQ(stage->back.width, 576);
    EXPECT_EQ(stage->back.height, 384);
    EXPECT_EQ(stage->front.width, 576);
    const auto firstBack = stage->back.texture;

    camera->orthographicSize = 20;
    stage->Tick(0.1f, {0, 5});
    EXPECT_GT(stage->back.height, 384);
    EXPECT_NE(stage->back.texture, firstBack);
    const auto grown = stage->back.texture;
    const int grownWidth = stage->back.width;

    // The view returns to its first size, yet the canvas keeps its grown size and the same
    // texture, so zooming in and out does not allocate again each time.
    camera->orthographicSize = 15;
    stage->Tick(0.2f, {0, 5});
    EXPECT_EQ(stage->back.width, grownWidth);
    EXPECT_EQ(stage->back.texture, grown);
    EXPECT_EQ(stage->back.texture->width(), grownWidth);
}

TEST_F(JudgmentLayoutTest, ASubPixelCameraMoveKeepsEveryPixelsWorldPosition) {
    // In pixels the camera goes from (3.1, 0.7) to (3.3, 0.9), which crosses neither a whole nor a
    // half pixel, so the snapped origin must stay exactly equal.
    camera->transform()->SetPosition({0.31f, 0.07f, 0});
    stage->Tick(0, {0, 5});
    const sky::Vec2 before = stage->origin;
    camera->transform()->SetPosition({0.33f, 0.09f, 0});
    stage->Tick(0.1f, {0, 5});
    EXPECT_EQ(stage->origin.x, before.x);
    EXPECT_EQ(stage->origin.y, before.y);
    // The origin sits on the world grid of a tenth of a unit.
    EXPECT_NEAR(std::remainder(stage->origin.x * 10, 1.0f), 0, 1e-3f);
    // The canvas object is placed by the snapped origin and not by the camera, or the picture
    // would slide against the world.
    const sky::Vec3 placed = stage->back.transform->position();
    EXPECT_FLOAT_EQ(placed.x, before.x);
}

}  // namespace
