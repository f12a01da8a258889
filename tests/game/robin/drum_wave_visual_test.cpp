/*
 * Checks the pixel drum ring by calling its drawing steps directly and reading back the quads, the
 * set of used cells and the finished mesh. Each test gets a wave on an object that already carries
 * a mesh filter and a mesh renderer. Ring fills the quad list and the cell set, while Draw
 * produces the mesh that the colour checks and the lifetime check read.
 */
#include "game/robin/robin_drum_wave_visual.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace {

struct DrumWaveTest : ::testing::Test {
    sky::Engine engine;
    RobinDrumWaveVisual* wave = nullptr;
    void SetUp() override {
        sky::SceneObject* o = sky::SceneObject::Create("Drum");
        o->AddComponent<sky::MeshFilter>();
        o->AddComponent<sky::MeshRenderer>();
        wave = o->AddComponent<RobinDrumWaveVisual>();
    }
    // Quads of one colour (by its RGB) and the alpha they carry.
    std::pair<int, float> RingOf(sky::Color rgb) const {
        // Four vertices make a quad, so one colour in four is enough. The alpha is that of the
        // last matching quad, and -1 means that no quad had the colour.
        int n = 0;
        float alpha = -1;
        const auto& colors = wave->mesh->colors;
        for (size_t i = 0; i < colors.size(); i += 4) {
            const sky::Color c = colors[i];
            if (std::fabs(c.r - rgb.r) > 1e-4f || std::fabs(c.g - rgb.g) > 1e-4f || std::fabs(c.b - rgb.b) > 1e-4f) continue;
            ++n;
            alpha = c.a;
        }
        return {n, alpha};
    }
};

TEST_F(DrumWaveTest, SegmentCountStaysWithinItsBounds) {
    struct Row {
        float radius, cell;
        // Radius 1 fits two segments per cell of circumference: 2 pi / 0.125 = 50.3, doubled and
        // rounded up to 101. Zero and negative radii end at the lower bound of 32. At 1e30 the raw
        // count would not fit an int, so the bound of 4096 has to apply before the conversion.
        int n;
    } rows[] = {{0.15f, 0.125f, 32}, {0, 0.125f, 32}, {-3, 0.125f, 32}, {1, 0.125f, 101}, {1e6f, 0.125f, 4096}, {1e30f, 0.04f, 4096}};
    for (const Row& r : rows) EXPECT_EQ(RobinDrumWaveVisual::SegmentCount(r.radius, r.cell), r.n) << r.radius;
}

TEST_F(DrumWaveTest, NoCellIsDrawnTwiceInARingAndTheOuterRingIsTwoCellsThick) {
    wave->quads.Clear();
    wave->Ring(3, 2, sky::Color::White(), 0.5f);
    const int quads = wave->quads.QuadCount();
    EXPECT_EQ(quads, wave->pixels.Count());
    std::set<std::pair<int, int>> centres;
    for (int q = 0; q < quads; ++q) {
        const sky::Vec3 a = wave->quads.vertices[4 * q], c = wave->quads.vertices[4 * q + 2];
        // The midpoint of two opposite corners, divided by the cell size and rounded, gives whole
        // cell coordinates, so float noise cannot make one cell look like two. Radius 3 at angle 0
        // is cell 3 / 0.125 = 24.
        centres.insert({static_cast<int>(std::lround((a.x + c.x) / 2 / 0.125f)), static_cast<int>(std::lround((a.y + c.y) / 2 / 0.125f))});
        EXPECT_NEAR(c.x - a.x, 0.125f, 1e-5f);
    }
    EXPECT_EQ(static_cast<int>(centres.size()), quads);
    // Layers go inward: the cell at angle 0 and its inner neighbour are both drawn.
    EXPECT_TRUE(centres.count({24, 0}) && centres.count({23, 0}));

    // The next ring clears the set: it may reuse the same cells.
    wave->Ring(3, 1, sky::Color::White(), 0.5f);
    // One layer needs fewer cells than two. Had the set kept the first ring, its count could not
    // have dropped.
    EXPECT_LT(wave->pixels.Count(), quads);
}

TEST_F(DrumWaveTest, RingsAndAlphasFollowTheProgress) {
    const sky::Color small{0.72f, 0.99f, 0.98f, 1};
    struct Row {
        float progress;
        float outer, inner;
        bool small;
        // The outer alpha is 1 - p * p and the inner 0.8 * (1 - p). The small ring fades as 1 - p
        // / 0.22 and is left out from p = 0.22 on, so 0.21 and 0.22 sit on either side of that
        // edge.
        float smallAlpha;
    } rows[] = {
        {0, 1, 0.8f, true, 1},
        {0.21f, 1 - 0.21f * 0.21f, 0.8f * 0.79f, true, 1 - 0.21f / 0.22f},
        {0.22f, 1 - 0.22f * 0.22f, 0.8f * 0.78f, false, 0},
        {1, 0, 0, false, 0},
    };
    for (const Row& r : rows) {
        wave->Draw(4, r.progress);
        auto [outerCells, outerAlpha] = RingOf(wave->outerColor);
        auto [innerCells, innerAlpha] = RingOf(wave->innerColor);
        auto [smallCells, smallAlpha] = RingOf(small);
        EXPECT_GT(outerCells, 0) << r.progress;  // built even when fully transparent
        EXPECT_GT(innerCells, 0) << r.progress;
        EXPECT_NEAR(outerAlpha, r.outer, 1e-5f) << r.progress;
        EXPECT_NEAR(innerAlpha, r.inner, 1e-5f) << r.progress;
        EXPECT_EQ(smallCells > 0, r.small) << r.progress;
        if (r.small) { EXPECT_NEAR(smallAlpha, r.smallAlpha, 1e-5f) << r.progress; }
        EXPECT_EQ(wave->mesh->uv.size(), wave->mesh->vertices.size());
        EXPECT_EQ(wave->mesh->triangles.size(), wave->mesh->vertices.size() / 4 * 6);
    }
}

TEST_F(DrumWaveTest, TheMeshIsMadeOnceAndGoesWithTheWave) {
    wave->Draw(0.15f, 0);
    sky::MeshPtr first = wave->mesh;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Pixel drum wave");
    EXPECT_EQ(wave->gameObject()->GetComponent<sky::MeshFilter>()->mesh, first);
    wave->Draw(2, 0.5f);
    EXPECT_EQ(wave->mesh, first);
    std::weak_ptr<sky::Mesh> watch = first;
    // The test's own pointer must go first, or it would keep the mesh alive and the weak pointer
    // could not expire.
    first.reset();
    sky::Destroy(wave->gameObject());
    engine.Tick(0.02f);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
