// The feather, wing and bird painters; the orb, sphere and trail painters.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/ronova/ronova_mask_deck.h"
#include "tests/game/enemies/ronova/ronova_fx_fixture.h"

namespace {

using Shape = RonovaEffect::Shape;
using Phase = RonovaEffect::Phase;

class RonovaFlightPaintersTest : public RonovaFxFixture {
protected:
    // Gives the alpha of the first enabled piece on the order. The -1 for no piece keeps a missing
    // piece distinct from one that has faded to 0.
    static float PieceAlpha(const RonovaEffect& fx, int order) {
        for (const auto& piece : fx.deck->pieces)
            if (piece.renderer->enabled() && piece.renderer->sortingOrder == order) return piece.renderer->color.a;
        return -1;
    }
};

// The charges of 0.3 and 0.7 lie on either side of the start of growth, so the first picture has
// mask pieces but no geometry at all.
TEST_F(RonovaFlightPaintersTest, AFeatherGrowsFromFortyPercentCharge) {
    RonovaEffect* fx = Make(Shape::Feather, {2.4f, 0.9f});
    fx->BeginCharge();
    fx->SetCharge(0.3f);
    fx->Advance(0.1f, 1);
    EXPECT_EQ(fx->VertexCount(), 0) << "only the motes";
    EXPECT_EQ(fx->MaskPieceCount(), 8);
    fx->SetCharge(0.7f);
    fx->Advance(0.1f, 1);
    EXPECT_GT(LayerVertices(*fx, 1), 0);
}

// Halfway through, at 0.25 of 0.5 seconds, six shards of four vertices make 24. The second step
// lands exactly on the end, where nothing may be left.
TEST_F(RonovaFlightPaintersTest, AFeathersImpactBurstsForHalfASecond) {
    RonovaEffect* fx = Make(Shape::Feather, {2.4f, 0.9f});
    fx->Impact();
    fx->Advance(0.25f, 1);
    ASSERT_EQ(LayerVertices(*fx, 2), 6 * 4);
    EXPECT_NEAR(fx->layers[2].colors[0].a, RonovaEffect::Red.a * 0.4f, 1e-5f) << "the first shard, at v = 0.5";
    EXPECT_NEAR(PieceAlpha(*fx, 9), 0.14f, 1e-5f) << "the smoke";
    fx->Advance(0.25f, 1);
    EXPECT_EQ(fx->VertexCount(), 0);
    EXPECT_EQ(fx->MaskPieceCount(), 0);
}

TEST_F(RonovaFlightPaintersTest, AFullHistoryGivesTwentyThreeTrailSegments) {
    RonovaEffect* fx = Make(Shape::Feather, {2.4f, 0.9f});
    fx->BeginCharge();
    fx->Release();
    // Thirty moves offer more samples than the history holds, so it stops at 24. A segment joins
    // two neighbours, which gives 23 quads or 92 vertices, and the oldest end has an alpha of 0.6
    // * (1 - 23 / 24) = 0.025.
    for (int i = 0; i < 30; ++i) {
        fx->transform()->SetPosition({-0.1f * static_cast<float>(i), 0, 0});
        fx->Advance(0.03f, 1);
    }
    ASSERT_EQ(fx->historyCount, 24);
    EXPECT_EQ(LayerVertices(*fx, 0), 23 * 4);
    EXPECT_NEAR(fx->layers[0].colors.back().a, 0.6f * (1 - 23.0f / 24), 1e-5f);
}

// The first wing point of bird i: its place on the ring, 0.012 below.
sky::Vec2 BirdWing(const RonovaEffect& fx, int i) {
    // A bird adds 16 vertices to layer 1, so bird i starts at index 16 * i. A change to the bird's
    // vertex count or order breaks this lookup.
    const sky::Vec3 v = fx.layers[1].vertices[static_cast<size_t>(i) * 16];
    return {v.x, v.y + 0.012f};
}

TEST_F(RonovaFlightPaintersTest, BirdsSpiralInAndStretchAlongTheirFlight) {
    RonovaEffect* fx = Make(Shape::Birds, {3, 3});
    // Used as the tolerance for the position checks below, which compare against unrounded
    // coordinates.
    const float snap = 1.0f / 96;
    // Repeats the painter's own per-bird offset so that the checks can isolate the ring. The seed
    // 401 + 4.31 * i has to match the painter's.
    auto jitter = [](int i) {
        const float m = 401 + 4.31f * static_cast<float>(i);
        return sky::Vec2{0.08f * (RonovaEffect::Hash(m) - 0.5f), 0.06f * (RonovaEffect::Hash(m + 1) - 0.5f)};
    };
    fx->BeginCharge();
    // No Advance comes before this read, so BeginCharge has to draw the first picture itself. Bird
    // 0 is at angle 0, where the cosine is 1 and the offset is the full radius of 0.9.
    EXPECT_NEAR(BirdWing(*fx, 0).x, jitter(0).x + 0.9f, snap) << "charge 0: the wide ring";
    fx->SetCharge(1);
    fx->Advance(0, 1);
    // Bird 0's angle at full charge: the spiral has turned it from 0 to 5 radians while the radius
    // shrank from 0.9 to 0.16.
    const float a = 5;
    EXPECT_NEAR(BirdWing(*fx, 0).x, jitter(0).x + 0.16f * std::cos(a), snap) << "charge 1: the knot";
    fx->Release();
    fx->SetBirdTravel(0.5f, {1, 0});
    fx->Advance(0, 1);
    // The first and last of the ten birds mark the ends of the stretched flock: 1.4 * (0 - 0.5) =
    // -0.7 and 1.4 * (1 - 0.5) = 0.7 along the flight.
    for (int i : {0, 9}) {
        const float ring = 2.399f * static_cast<float>(i);
        const float along = 1.4f * (static_cast<float>(i) / 9 - 0.5f);
        EXPECT_NEAR(BirdWing(*fx, i).x, jitter(i).x + 0.16f * std::cos(ring) + along, snap) << i;
    }
}

TEST_F(RonovaFlightPaintersTest, ATeleportCloudKeepsItsPuffsWhileItsBirdsFade) {
    RonovaEffect* fx = Make(Shape::TeleportCloud, {3.6f, 3.8f});
    fx->FadeOut(0.9f);
    fx->Advance(0.1f, 1);
    EXPECT_GT(PieceAlpha(*fx, 10), RonovaEffect::Ink.a * 0.95f * 0.65f - 1e-4f) << "the puffs are whole at 0.1 s";
    // The birds use 0.495 of the 0.9 seconds, which is 55 percent of the fade, so at 0.1 they are
    // down to about 0.8 of their ink.
    EXPECT_NEAR(fx->layers[1].colors[0].a, RonovaEffect::Ink.a * (1 - 0.1f / 0.495f), 1e-4f);
}

TEST_F(RonovaFlightPaintersTest, AnOrbMotesStreakLengthensAndItsCoreDims) {
    const struct {
        float charge, length, core;
    } cases[] = {{0, 1.3f, 0.85f}, {1, 2.45f, 0.35f}};
    for (const auto& c : cases) {
        RonovaEffect* fx = Make(Shape::OrbMote, {0.85f, 0.85f});
        fx->BeginCharge();
        fx->SetCharge(c.charge);
        fx->Advance(0.1f, 1);
        ASSERT_EQ(LayerVertices(*fx, 0), 4);
        const auto& v = fx->layers[0].vertices;
        // The vertices are relative to the effect's size, so the width is multiplied by 0.85 to
        // get the length in world units.
        EXPECT_NEAR((v[3].x - v[0].x) * 0.85f, c.length, 1e-4f);
        EXPECT_NEAR(fx->layers[3].colors[0].a, RonovaEffect::White.a * c.core, 1e-5f);
        EXPECT_FLOAT_EQ(fx->layers[0].uv[0].z, RonovaEffect::OrbTrailSeed(fx->gameObject()->GetInstanceID()));
    }
    EXPECT_EQ(RonovaEffect::OrbTrailSeed(-47), -1);
    EXPECT_EQ(RonovaEffect::OrbTrailSeed(47), 1);
}

TEST_F(RonovaFlightPaintersTest, AnOrbWavesBirdsLeaveOneByOneAndItsEmbersAge) {
    RonovaEffect* fx = Make(Shape::OrbWave, {2.4f, 1.6f});
    fx->BeginCharge();
    fx->SetDirection({3, 0});
    fx->Release();
    fx->Advance(0.05f, 1);
    EXPECT_EQ(LayerVertices(*fx, 1), 5 * 6) << "birds 0 to 4";
    // One sample at a chosen age: 0.9 s is too old, 0.43 s shows at half strength.
    fx->historyCount = 1;
    // The time is set relative to MotionAge, so the sample's age is exact whatever the effect has
    // run so far. Draw then repaints without moving the clock, which Advance would do.
    fx->historyTimes[0] = fx->MotionAge() - 0.9f;
    fx->Draw();
    EXPECT_EQ(LayerVertices(*fx, 0), 0);
    fx->historyTimes[0] = fx->MotionAge() - 0.43f;
    fx->Draw();
    ASSERT_EQ(LayerVertices(*fx, 0), 4);
    EXPECT_NEAR(fx->layers[0].colors[0].a, RonovaEffect::Red.a * 0.5f, 1e-3f);
}

TEST_F(RonovaFlightPaintersTest, TheOrbCoreGrowsWithTheCharge) {
    RonovaEffect* fx = Make(Shape::OrbCharge, {3.6f, 3.6f});
    fx->BeginCharge();
    float reach = 0;
    for (const sky::Vec3& v : fx->layers[1].vertices) reach = std::max(reach, std::fabs(v.x));
    // The expected radius is 0.29 * 0.3 = 0.087. The tolerance allows ten percent for an uneven
    // outline and 1/115 for rounding of the coordinates.
    EXPECT_NEAR(reach, 0.29f * 0.3f, 0.29f * 0.3f * 0.1f + 1.0f / 115) << "scale 0.3 at charge 0";
}

TEST_F(RonovaFlightPaintersTest, ATrailsPiecesAreGoneAtFiftyFivePercentOfItsFade) {
    RonovaEffect* fx = Make(Shape::Trail, {2.4f, 0.8f});
    fx->FadeOut(0.35f);
    fx->Advance(0.1f, 1);
    EXPECT_GT(fx->layers[1].colors[0].a, 0);
    // Brings the age to 0.1 + 0.0925 = 0.1925, which is 0.55 * 0.35.
    fx->Advance(0.0925f, 1);
    for (const sky::Color& c : fx->layers[1].colors) EXPECT_NEAR(c.a, 0, 1e-4f);
}

}  // namespace
