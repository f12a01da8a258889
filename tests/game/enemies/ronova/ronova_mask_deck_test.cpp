/*
 * Checks how the deck turns poses into pooled sprite renderers. Initialize sizes the pool, then a
 * frame runs from Begin, which takes the frame's opacity, through Pose calls that fill pieces in
 * order, to End, which hides the rest. The cursor links the calls: an accepted pose advances it
 * and a refused one leaves it alone. The tests read the deck's fields directly, so they also fix
 * piece names, sorting and shader values.
 */
#include "game/enemies/ronova/ronova_mask_deck.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/game/enemies/ronova/ronova_fx_fixture.h"

namespace {

class RonovaMaskDeckTest : public RonovaFxFixture {
protected:
    RonovaMaskDeck* deck = nullptr;
    void SetUp() override {
        RonovaFxFixture::SetUp();
        deck = sky::SceneObject::Create("deck")->AddComponent<RonovaMaskDeck>();
    }
    // Indexes the pool without a range check, so call Initialize first and stay below Capacity().
    sky::SpriteRenderer* PieceAt(int i) const { return deck->pieces[static_cast<size_t>(i)].renderer.Get(); }
};

TEST_F(RonovaMaskDeckTest, ThePoolHoldsEightToNinetySixPiecesAndNeverShrinks) {
    const struct {
        int capacity, pieces;
    } cases[] = {{3, 8}, {40, 40}, {200, 96}, {40, 96}};
    // One deck goes through the cases in order, and the last one depends on that: 40 gives 96
    // pieces because the request for 200 has already grown the pool to its cap.
    for (const auto& c : cases) {
        deck->Initialize(library, c.capacity);
        EXPECT_EQ(deck->Capacity(), c.pieces) << c.capacity;
    }
    EXPECT_EQ(PieceAt(0)->gameObject()->name(), "Mask_00");
    EXPECT_EQ(PieceAt(95)->gameObject()->name(), "Mask_95");
    EXPECT_FALSE(PieceAt(7)->enabled());
    EXPECT_EQ(PieceAt(7)->sortingLayerName(), "Entity");
    RonovaMaskDeck* bare = sky::SceneObject::Create("bare")->AddComponent<RonovaMaskDeck>();
    bare->Initialize(nullptr, 40);
    EXPECT_EQ(bare->Capacity(), 0);
    EXPECT_FALSE(bare->Ready());
}

TEST_F(RonovaMaskDeckTest, PosesAreRefusedWithoutChangingTheCursor) {
    deck->Initialize(library, 8);
    const sky::Color red{1, 0, 0, 0.5f};
    // The frame's opacity multiplies the colour's alpha: 0.007 * 0.5 = 0.0035, too faint to spend
    // a piece on.
    deck->Begin(0.007f);
    EXPECT_FALSE(deck->Pose(library->glow, {0, 0}, {1, 1}, 0, red, 0, false, 10)) << "0.0035 is below 0.004";
    deck->Begin(1);
    EXPECT_FALSE(deck->Pose(nullptr, {0, 0}, {1, 1}, 0, red, 0, false, 10));
    EXPECT_FALSE(deck->Pose(library->glow, {0, 0}, {0.001f, 1}, 0, red, 0, false, 10));
    EXPECT_EQ(deck->cursor, 0);
    // Even indices are additive, so i = 0, 2, 4 and 6 give the four that AdditiveCount must
    // report.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(deck->Pose(library->glow, {0, 0}, {1, 1}, 0, red, 0, i % 2 == 0, 10));
    EXPECT_FALSE(deck->Pose(library->glow, {0, 0}, {1, 1}, 0, red, 0, false, 10)) << "the pool is full";
    EXPECT_EQ(deck->cursor, 8);
    EXPECT_EQ(deck->AdditiveCount(), 4);
}

TEST_F(RonovaMaskDeckTest, APieceIsCentredOnItsPositionWhateverThePivot) {
    deck->Initialize(library, 8);
    auto texture = sky::Texture::Create(16, 8);
    texture->Fill({255, 255, 255, 255});
    // At 16 pixels per unit the sprite measures 1 by 0.5 units, with its pivot at the bottom
    // centre. A size of 2 by 3 therefore needs a scale of 2 / 1 = 2 and 3 / 0.5 = 6.
    auto footed = sky::Sprite::CreateNormalized(texture, {0, 0, 16, 8}, {0.5f, 0}, 16);
    deck->Begin(1);
    ASSERT_TRUE(deck->Pose(footed, {0, 0}, {2, 3}, 30, {1, 1, 1, 1}, 0, false, 12));
    const sky::Bounds b = PieceAt(0)->bounds();
    EXPECT_NEAR(b.center.x, 0, 1e-4f);
    EXPECT_NEAR(b.center.y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(PieceAt(0)->transform()->localScale().x, 2);
    EXPECT_FLOAT_EQ(PieceAt(0)->transform()->localScale().y, 6);
    EXPECT_EQ(PieceAt(0)->sortingOrder, 12);
}

TEST_F(RonovaMaskDeckTest, ThePropertyBlockCarriesTheShaderValues) {
    deck->Initialize(library, 8);
    deck->Begin(0.5f);
    // The dissolve of 1.4, and the -1 in the next pose, lie outside 0 to 1 and must arrive clamped
    // to 1 and 0. Alpha arrives as 0.8 * 0.5 = 0.4, in the block and on the renderer alike.
    ASSERT_TRUE(deck->Pose(library->slash, {1, 0}, {1, 1}, 0, {1, 0.5f, 0.25f, 0.8f}, 1.4f, true, 9, 2, {0.5f, 1, 0, 0}));
    ASSERT_TRUE(deck->Pose(library->smoke, {0, 1}, {1, 1}, 0, {1, 1, 1, 1}, -1, false, 9));
    const sky::MaterialPropertyBlock& block = PieceAt(0)->propertyBlock();
    EXPECT_FLOAT_EQ(block.GetFloat("_Dissolve"), 1);
    EXPECT_FLOAT_EQ(block.GetFloat("_Grid"), 8);
    EXPECT_FLOAT_EQ(block.GetColor("_Color").a, 0.4f);
    EXPECT_FLOAT_EQ(PieceAt(0)->color.a, 0.4f);
    EXPECT_EQ(PieceAt(0)->sharedMaterial(), library->additiveMaterial);
    EXPECT_EQ(PieceAt(1)->sharedMaterial(), library->alphaMaterial);
    const sky::MaterialPropertyBlock& second = PieceAt(1)->propertyBlock();
    EXPECT_FLOAT_EQ(second.GetFloat("_Grid"), 64);
    EXPECT_FLOAT_EQ(second.GetFloat("_Dissolve"), 0);
    // Find gives a pointer into the sheet, so the null check has to come before std::get reads the
    // texture.
    const auto* tex = second.sheet().Find(sky::Shader::PropertyToID("_MainTex"));
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(std::get<sky::TextureBasePtr>(*tex), library->smoke->texture());
}

TEST_F(RonovaMaskDeckTest, EndHidesWhatThisFrameDidNotPose) {
    deck->Initialize(library, 8);
    deck->Begin(1);
    for (int i = 0; i < 5; ++i) deck->Pose(library->glow, {0, 0}, {1, 1}, 0, {1, 1, 1, 1}, 0, false, 10);
    deck->End();
    EXPECT_EQ(deck->ActiveCount(), 5);
    // The second frame poses two pieces after a frame of five, so pieces 2 to 4 are still enabled
    // from before and End has to switch them off.
    deck->Begin(1);
    deck->Pose(library->glow, {0, 0}, {1, 1}, 0, {1, 1, 1, 1}, 0, false, 10);
    deck->Pose(library->glow, {0, 0}, {1, 1}, 0, {1, 1, 1, 1}, 0, false, 10);
    deck->End();
    EXPECT_EQ(deck->ActiveCount(), 2);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(PieceAt(i)->enabled(), i < 2) << i;
    deck->Hide();
    EXPECT_EQ(deck->ActiveCount(), 0);
    EXPECT_FALSE(PieceAt(0)->enabled());
}

}  // namespace
