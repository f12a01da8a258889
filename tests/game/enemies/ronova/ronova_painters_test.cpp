// The painters of every shape: one sweep over their states, then the cases
// that show each family's timing and structure.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/ronova/ronova_hand_drawn_layer.h"
#include "game/enemies/ronova/ronova_mask_deck.h"
#include "tests/game/enemies/ronova/ronova_fx_fixture.h"

namespace {

using Shape = RonovaEffect::Shape;
using Phase = RonovaEffect::Phase;

class RonovaPaintersTest : public RonovaFxFixture {
protected:
    // An effect brought to a phase at an age (and charge while charging).
    void Bring(RonovaEffect& fx, Phase phase, float age, float charge = 1) {
        // BeginCharge comes first because callers reuse one effect for many states, so it has to
        // restart the effect from whatever phase the last call left. Impact and Fading are reached
        // through Release, as in play, and Advance comes last so that the age counts from the
        // phase just entered.
        fx.BeginCharge();
        fx.SetCharge(charge);
        if (phase == Phase::Active || phase == Phase::Impact || phase == Phase::Fading) fx.Release();
        if (phase == Phase::Impact) fx.Impact();
        if (phase == Phase::Fading) fx.FadeOut(0.6f);
        fx.Advance(age, 1);
    }
    // The shown mask pieces of a sorting order.
    static int PiecesAt(const RonovaEffect& fx, int order) {
        int n = 0;
        for (const auto& piece : fx.deck->pieces)
            if (piece.renderer->enabled() && piece.renderer->sortingOrder == order) ++n;
        return n;
    }
    // An empty layer gives -10, below anything drawn here, so a comparison against a missing layer
    // fails instead of passing by chance.
    static float TopOf(const RonovaEffect& fx, int layer) {
        float top = -10;
        for (const sky::Vec3& v : fx.layers[static_cast<size_t>(layer)].vertices) top = std::max(top, v.y);
        return top;
    }
    // Passes an empty library, not a null one, so the effect has no sprites to pose. Take allows
    // for such an effect having no deck.
    RonovaEffect* Bare(Shape shape, sky::Vec2 size) {
        return RonovaEffect::Create(shape, {0, 0}, size, nullptr, std::make_shared<RonovaMaskLibrary>());
    }
};

// A copy of what an effect shows, compared exactly and without tolerance, because two draws of one
// state must agree to the last bit. Of the mask pieces only the positions are kept, so a change in
// their colour or size goes unnoticed.
struct Snapshot {
    std::vector<std::vector<sky::Vec3>> vertices;
    std::vector<std::vector<sky::Color>> colors;
    std::vector<sky::Vec3> pieces;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const RonovaEffect& fx) {
    Snapshot s;
    for (const auto& layer : fx.layers) {
        s.vertices.push_back(layer.vertices);
        s.colors.push_back(layer.colors);
    }
    if (const RonovaMaskDeck* deck = fx.deck.Get())
        for (const auto& piece : deck->pieces)
            if (piece.renderer->enabled()) s.pieces.push_back(piece.renderer->transform()->localPosition());
    return s;
}

// Covers 2 * 20 * 4 * 3 * 2 = 960 states. The shapes come from casting 0 to 19, so a shape added
// to the enum is not swept until this bound grows.
TEST_F(RonovaPaintersTest, EveryShapeDrawsFiniteRepeatablePicturesWithinItsDeck) {
    const Phase phases[] = {Phase::Charging, Phase::Active, Phase::Impact, Phase::Fading};
    for (bool withLibrary : {true, false}) {
        for (int s = 0; s < 20; ++s) {
            const auto shape = static_cast<Shape>(s);
            RonovaEffect* fx = withLibrary ? Make(shape, {2.4f, 2.2f}, {1, 0.5f}) : Bare(shape, {2.4f, 2.2f});
            for (Phase phase : phases)
                for (float age : {0.0f, 0.07f, 0.3f})
                    for (float charge : {0.0f, 0.6f}) {
                        SCOPED_TRACE(EnumName(shape) + " " + EnumName(phase) + " " + std::to_string(age));
                        Bring(*fx, phase, age, charge);
                        fx->SetBirdTravel(0.7f, {1, 0.2f});
                        // SetBirdTravel changes the state after Bring has drawn, so this draw is
                        // needed before the first snapshot; otherwise the two pictures would
                        // differ for a good reason.
                        fx->Draw();
                        const Snapshot first = Take(*fx);
                        fx->Draw();
                        EXPECT_TRUE(first == Take(*fx)) << "the same state draws the same picture";
                        for (const auto& layer : fx->layers)
                            for (const sky::Vec3& v : layer.vertices) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
                        // Strictly less, because a full deck refuses further poses without a sign:
                        // a count equal to the capacity could hide lost pieces.
                        if (withLibrary) { EXPECT_LT(fx->MaskPieceCount(), fx->MaskPoolCapacity()); }
                    }
        }
    }
}

// Height decides the number for a crystal: at 4 it has four pieces and two smokes, at 3.8 two
// pieces and no smoke. A beam of 4 has neither smoke nor spark.
TEST_F(RonovaPaintersTest, GroundSpikesPoseTheirPiecesBySize) {
    const struct {
        Shape shape;
        float height;
        int pieces, smokes, sparks;
    } cases[] = {{Shape::Crystal, 4, 4, 2, 1}, {Shape::Crystal, 3.8f, 2, 0, 1}, {Shape::Beam, 4, 3, 0, 0}};
    for (const auto& c : cases) {
        RonovaEffect* fx = RonovaEffect::Create(c.shape, {0, 0}, {1.2f, c.height}, nullptr, library);
        Bring(*fx, Phase::Active, 0.05f);
        SCOPED_TRACE(EnumName(c.shape) + " " + std::to_string(c.height));
        EXPECT_EQ(PiecesAt(*fx, 12), c.pieces);
        EXPECT_EQ(PiecesAt(*fx, 10), c.smokes);
        EXPECT_EQ(PiecesAt(*fx, 22), c.sparks);
    }
}

// Seven cracks of four vertices make the 28 on layer 0, while the spike's own layers 1 to 3 must
// stay empty until the release.
TEST_F(RonovaPaintersTest, AChargingSpikeShowsOnlyItsMarksAndCracksThatGrow) {
    RonovaEffect* fx = Make(Shape::Crystal, {1.2f, 2.4f});
    Bring(*fx, Phase::Charging, 0.1f, 0.2f);
    EXPECT_EQ(fx->MaskPieceCount(), 3);
    EXPECT_EQ(LayerVertices(*fx, 0), 7 * 4);
    for (int layer : {1, 2, 3}) EXPECT_EQ(LayerVertices(*fx, layer), 0);
    const float low = TopOf(*fx, 0);
    fx->SetCharge(1);
    // A step of zero seconds redraws without ageing the effect, so the higher top can only come
    // from the charge.
    fx->Advance(0, 1);
    EXPECT_GT(TopOf(*fx, 0), low);
}

// Measures the top at half the rise time, at its end and 0.1 seconds later. The first must be
// clearly lower and the last two equal, which catches a rise that is too slow or that overshoots.
TEST_F(RonovaPaintersTest, SpikesRiseToFullHeightInTheirOwnTime) {
    const struct {
        Shape shape;
        float rise;
    } cases[] = {{Shape::Beam, 0.08f}, {Shape::Crystal, 0.17f}};
    for (const auto& c : cases) {
        RonovaEffect* fx = Bare(c.shape, {1.2f, 3});
        Bring(*fx, Phase::Active, c.rise / 2);
        const float half = TopOf(*fx, 1);
        fx->Advance(c.rise / 2, 1);
        const float full = TopOf(*fx, 1);
        fx->Advance(0.1f, 1);
        EXPECT_LT(half, full - 0.05f) << EnumName(c.shape);
        EXPECT_NEAR(TopOf(*fx, 1), full, 1e-4f) << EnumName(c.shape) << " is at full height";
    }
}

// The spike is drawn as vertices in all four layers and survives without sprites, whereas the
// storm draws nothing at all then.
TEST_F(RonovaPaintersTest, WithoutALibrarySpikesKeepTheirGeometryAndTheStormIsGone) {
    RonovaEffect* spike = Bare(Shape::Crystal, {1.2f, 2.4f});
    Bring(*spike, Phase::Active, 0.1f);
    for (int layer = 0; layer < 4; ++layer) EXPECT_GT(LayerVertices(*spike, layer), 0) << layer;
    RonovaEffect* storm = Bare(Shape::SwordStorm, {2.4f, 2.4f});
    Bring(*storm, Phase::Active, 0.1f);
    EXPECT_EQ(storm->VertexCount(), 0);
}

TEST_F(RonovaPaintersTest, ADashStormHidesItsChargeAndAStandingOneShowsIt) {
    RonovaEffect* dash = Make(Shape::SwordStorm, {2.4f, 2.4f});
    // Configured before Bring, because BeginCharge already draws and the dash storm must stay
    // hidden from its first picture.
    dash->ConfigureDashStorm(-1, {1, 0});
    Bring(*dash, Phase::Charging, 0.1f, 0.5f);
    EXPECT_EQ(dash->VertexCount(), 0);
    EXPECT_EQ(dash->MaskPieceCount(), 0);
    RonovaEffect* standing = Make(Shape::SwordStorm, {2.4f, 2.4f});
    Bring(*standing, Phase::Charging, 0.1f, 0.5f);
    EXPECT_EQ(standing->MaskPieceCount(), 1);
    EXPECT_EQ(LayerVertices(*standing, 0), 4);
}

TEST_F(RonovaPaintersTest, TheStormsSmokeFollowsItsTrail) {
    RonovaEffect* storm = Make(Shape::SwordStorm, {2.4f, 2.4f});
    // Bringing the storm to age 0 records the sample at the starting point, which is why twelve
    // moves end with 13 entries. Smoke stands on every third one.
    Bring(*storm, Phase::Active, 0);
    for (int i = 0; i < 12; ++i) {
        storm->transform()->SetPosition({0.2f * static_cast<float>(i), 0, 0});
        storm->Advance(0.025f, 1);
    }
    ASSERT_EQ(storm->historyCount, 13);
    EXPECT_EQ(PiecesAt(*storm, 9), 5) << "entries 0, 3, 6, 9 and 12";
}

}  // namespace
