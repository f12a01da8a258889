// The crow painter: its facing, the giant's two poses, launch burst and swirl.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/ronova/ronova_mask_deck.h"
#include "tests/game/enemies/ronova/ronova_fx_fixture.h"

namespace {

using Shape = RonovaEffect::Shape;

class RonovaCrowPainterTest : public RonovaFxFixture {
protected:
    // Counts enabled pieces alone, since the pool keeps its unused renderers with whatever sorting
    // order they last had. The order is what tells the painter's parts apart.
    static int Shown(const RonovaEffect& fx, int order) {
        int n = 0;
        for (const auto& piece : fx.deck->pieces)
            if (piece.renderer->enabled() && piece.renderer->sortingOrder == order) ++n;
        return n;
    }
    // Returns the first enabled piece on order 22, or null when none is shown, so callers must
    // check before reading its bounds.
    static const sky::SpriteRenderer* EyeGlow(const RonovaEffect& fx) {
        for (const auto& piece : fx.deck->pieces)
            if (piece.renderer->enabled() && piece.renderer->sortingOrder == 22) return piece.renderer.Get();
        return nullptr;
    }
};

TEST_F(RonovaCrowPainterTest, OnlyACrowFourUnitsWideIsAGiant) {
    const struct {
        float width;
        int smoke;
    } cases[] = {{3.99f, 3}, {4, 8}};
    // The two widths sit on either side of the limit, which is inclusive: 3.99 still gets the
    // ordinary 3 smoke pieces and exactly 4 gets the giant's 8.
    for (const auto& c : cases) {
        RonovaEffect* fx = Make(Shape::Crow, {c.width, 4.5f});
        fx->Advance(0.1f, 1);
        EXPECT_EQ(Shown(*fx, 12), c.smoke) << c.width;
    }
}

// At a travel of 0.08 both poses are drawn at once, 22 + 16 = 38 vertices; by 0.16 the front pose
// has gone and 16 remain.
TEST_F(RonovaCrowPainterTest, TheGiantTurnsFromItsFrontPoseIntoItsSidePose) {
    // Front pose on layer 1: body 10 and two wings of 6; side pose: far wing 6 and body 10.
    const struct {
        float travel;
        int bodyVertices;
    } cases[] = {{0, 22}, {0.08f, 38}, {0.16f, 16}, {0.5f, 16}};
    for (const auto& c : cases) {
        RonovaEffect* fx = Make(Shape::Crow, {6.4f, 4.5f});
        fx->BeginCharge();
        fx->Release();
        // The travel is set before Advance, which draws the picture that the vertex count is read
        // from.
        fx->SetBirdTravel(c.travel, {1, 0});
        fx->Advance(0.05f, 1);
        EXPECT_EQ(LayerVertices(*fx, 1), c.bodyVertices) << c.travel;
    }
}

TEST_F(RonovaCrowPainterTest, TheLaunchBurstAndTheSwirlDieOut) {
    RonovaEffect* fx = Make(Shape::Crow, {6.4f, 4.5f});
    fx->BeginCharge();
    fx->Release();
    fx->Advance(0.1f, 1);
    EXPECT_EQ(Shown(*fx, 23), 1) << "the launch glow";
    EXPECT_EQ(Shown(*fx, 15), 9);
    fx->Advance(0.38f, 1);
    EXPECT_EQ(Shown(*fx, 23), 0) << "gone at 0.48 s";
    EXPECT_EQ(Shown(*fx, 15), 0);
    EXPECT_GT(Shown(*fx, 12), 0);
    fx->Advance(0.07f, 1);
    EXPECT_EQ(Shown(*fx, 12), 0) << "the swirl has died out at 0.55 s";
}

// Only the sign of the horizontal flight picks the side, and straight up counts as right. For a
// size of 1.5 the eye glow lies 0.24 * 1.5 = 0.36 to that side and 0.1 * 1.5 = 0.15 up.
TEST_F(RonovaCrowPainterTest, AnOrdinaryCrowFacesItsFlightAndLooksAhead) {
    const struct {
        sky::Vec2 flight;
        float side;
    } cases[] = {{{0, 1}, 1}, {{1, 0}, 1}, {{-1, 0.2f}, -1}};
    for (const auto& c : cases) {
        RonovaEffect* fx = Make(Shape::Crow, {1.5f, 1.5f});
        fx->SetDirection(c.flight);
        fx->Advance(0.5f, 1);
        const sky::SpriteRenderer* glow = EyeGlow(*fx);
        ASSERT_NE(glow, nullptr);
        const sky::Vec3 at = glow->bounds().center;
        EXPECT_NEAR(at.x, c.side * 0.24f * 1.5f, 1e-3f) << c.flight.x;
        EXPECT_NEAR(at.y, 0.1f * 1.5f, 1e-3f);
    }
}

}  // namespace
