/*
 * Checks which hand-drawn frames are shown, how they are placed and how the sword storm reuses its
 * slots. Some tests draw on a bare layer, passing phase and age themselves; others make a whole
 * effect and let it drive its layer. A layer enables pieces from a pool made at initialization,
 * and the tests recognise a piece by comparing its sprite with the library's frames. The storm's
 * counters and spawn times carry over from draw to draw, so ages have to rise within one spell.
 */
#include "game/enemies/ronova/ronova_hand_drawn_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/game/enemies/ronova/ronova_fx_fixture.h"

namespace {

using Shape = RonovaEffect::Shape;
using Phase = RonovaEffect::Phase;

class RonovaHandDrawnTest : public RonovaFxFixture {
protected:
    RonovaHandDrawnLayer* layer = nullptr;
    void SetUp() override {
        RonovaFxFixture::SetUp();
        layer = sky::SceneObject::Create("layer")->AddComponent<RonovaHandDrawnLayer>();
        layer->Initialize(library->handDrawnFrames, 32);
    }
    void Storm(Phase phase, float age, float facing = 1) {
        layer->Draw(Shape::SwordStorm, phase, {2.4f, 2.4f}, 1, age, 1, 1, facing);
    }
    sky::SpriteRenderer* Piece(int i) const { return layer->pieces[static_cast<size_t>(i)].Get(); }
};

TEST_F(RonovaHandDrawnTest, PiecesAreMadeDisabledOnTheSharedMaterial) {
    ASSERT_EQ(layer->pieces.size(), 32u);
    EXPECT_EQ(Piece(3)->gameObject()->name(), "手绘_3");
    EXPECT_FALSE(Piece(3)->enabled());
    EXPECT_EQ(Piece(3)->sortingOrder, 6);
    EXPECT_EQ(Piece(3)->sharedMaterial(), RonovaHandDrawnLayer::material);
}

TEST_F(RonovaHandDrawnTest, TheBeamErupts) {
    RonovaEffect* beam = Make(Shape::Beam, {1.2f, 2.6f});
    beam->Advance(0.3f, 1);
    ASSERT_EQ(beam->HandDrawnCount(), 1);
    EXPECT_EQ(beam->handDrawn->pieces[0]->sprite(), library->handDrawnFrames[23]);
    // By 0.5 s in all the eruption has run out, and its piece is no longer counted.
    beam->Advance(0.2f, 1);
    EXPECT_EQ(beam->HandDrawnCount(), 0);
    beam->BeginCharge();
    beam->SetCharge(0.6f);
    // Advancing by zero redraws without passing time, so the frame can follow only from the charge
    // just set.
    beam->Advance(0, 1);
    EXPECT_EQ(beam->handDrawn->pieces[0]->sprite(), library->handDrawnFrames[19]) << "charge frame by charge";
}

TEST_F(RonovaHandDrawnTest, AGroupPosesInItsSharedBox) {
    RonovaEffect* skirt = Make(Shape::CastSkirt, {1.8f, 1.5f});
    // Fitting each frame to the size by itself would make the figure swell and shrink as the
    // frames change, so the scale is compared across a quarter second of animation.
    const sky::Vec3 first = skirt->handDrawn->pieces[0]->transform()->localScale();
    skirt->Advance(0.25f, 1);
    EXPECT_EQ(skirt->handDrawn->pieces[0]->sprite(), library->handDrawnFrames[4]);
    EXPECT_EQ(skirt->handDrawn->pieces[0]->transform()->localScale(), first) << "frames of a group keep one scale";
    RonovaEffect* wings = Make(Shape::Wings, {3, 2});
    ASSERT_EQ(wings->HandDrawnCount(), 4);
    // Mirroring shows as a negative x scale; piece 2 keeps a positive one.
    EXPECT_LT(wings->handDrawn->pieces[0]->transform()->localScale().x, 0) << "the left wing is mirrored";
    EXPECT_GT(wings->handDrawn->pieces[2]->transform()->localScale().x, 0);
}

TEST_F(RonovaHandDrawnTest, AGroupWithoutExtentPosesNothing) {
    auto texture = sky::Texture::Create(4, 4);
    // An empty rectangle gives the group a box of zero width and height, and a scale found by
    // dividing by it would not be finite.
    auto flat = sky::Sprite::Create(texture, {0, 0, 0, 0}, {0, 0}, 16);
    // 25 frames are a full set, so it is the missing extent that stops the drawing here; the
    // second layer below has good frames but one too few.
    std::vector<sky::SpritePtr> frames(25, flat);
    RonovaHandDrawnLayer* empty = sky::SceneObject::Create("empty")->AddComponent<RonovaHandDrawnLayer>();
    empty->Initialize(frames, 8);
    empty->Draw(Shape::Cross, Phase::Active, {1, 1}, 1, 0, 1, 1, 1);
    EXPECT_EQ(empty->ActiveCount(), 0);
    for (const auto& piece : empty->pieces) EXPECT_FALSE(piece->enabled());
    RonovaHandDrawnLayer* short_ = sky::SceneObject::Create("short")->AddComponent<RonovaHandDrawnLayer>();
    short_->Initialize({library->handDrawnFrames.begin(), library->handDrawnFrames.begin() + 24}, 8);
    short_->Draw(Shape::Cross, Phase::Active, {1, 1}, 1, 0, 1, 1, 1);
    EXPECT_EQ(short_->ActiveCount(), 0) << "24 frames are not a set";
}

TEST_F(RonovaHandDrawnTest, TheStormSpawnsAtItsOwnPaceAndReusesItsSlots) {
    std::vector<float> slashSpawns, shardSpawns;
    // A spawn can happen only on a draw, and the draws are 0.02 s apart. A slash interval of 0.05
    // s therefore stretches to 0.06: slashes come at 0, 0.06, 0.12 and so on to 0.36, which makes
    // seven spawns.
    for (int i = 0; i <= 18; ++i) {
        const float age = static_cast<float>(i) * 0.02f;
        // The counters are read before the draw, so a change afterwards marks this age as a spawn.
        const int slashes = layer->slashSequence, shards = layer->stormSequence;
        Storm(Phase::Active, age);
        if (layer->slashSequence != slashes) slashSpawns.push_back(age);
        if (layer->stormSequence != shards) shardSpawns.push_back(age);
        EXPECT_LE(layer->slashSequence - slashes, 2);
    }
    ASSERT_EQ(slashSpawns.size(), 7u);
    // The bounds lie just below 0.05 and 0.065 to leave room for float rounding in the
    // differences.
    for (size_t i = 1; i < slashSpawns.size(); ++i) EXPECT_GE(slashSpawns[i] - slashSpawns[i - 1], 0.0499f);
    for (size_t i = 1; i < shardSpawns.size(); ++i) EXPECT_GE(shardSpawns[i] - shardSpawns[i - 1], 0.0649f);
    // Seven spawns made fourteen slashes: the 13th and 14th went to slots 0 and 1.
    EXPECT_EQ(layer->slashSequence, 14);
    EXPECT_EQ(layer->StormSlashCount(), 12);
    EXPECT_FLOAT_EQ(layer->stormSlashes[0].born, slashSpawns.back());
    // The second spawn filled slots 2 and 3, and the storm has not come round to them again.
    EXPECT_FLOAT_EQ(layer->stormSlashes[2].born, slashSpawns[1]);
    sky::Vec2 at;
    float angle = 0, size = 0, life = 0;
    EXPECT_TRUE(layer->GetStormSlash(0, 0.4f, at, angle, size, life));
    // A slash's life is the age asked for less the age it was born at, here 0.4 - 0.36 = 0.04.
    EXPECT_NEAR(life, 0.4f - slashSpawns.back(), 1e-5f);
    // Slot 12 is one past the last. life still holds 0.04 from the call before, so the zero below
    // shows that a refused call clears it.
    EXPECT_FALSE(layer->GetStormSlash(12, 0.4f, at, angle, size, life));
    EXPECT_EQ(size, 0);
    EXPECT_EQ(life, 0);
}

TEST_F(RonovaHandDrawnTest, AChargingStormShowsItsBladeAndForgetsItsSpell) {
    for (int i = 0; i < 10; ++i) Storm(Phase::Active, static_cast<float>(i) * 0.02f);
    ASSERT_GT(layer->ActiveCount(), 1);
    Storm(Phase::Charging, 0);
    EXPECT_EQ(layer->ActiveCount(), 1);
    EXPECT_EQ(Piece(0)->sprite(), library->handDrawnFrames[0]);
    // Counts do not go below zero, so a zero sum means that each of them was reset.
    EXPECT_EQ(layer->slashCount + layer->stormCount + layer->slashSequence + layer->stormSequence, 0);
    // Minus one lies further before age 0 than a spawn interval, so the next spell can spawn on
    // its first draw.
    EXPECT_EQ(layer->lastSlashSpawn, -1);
    EXPECT_EQ(layer->lastStormSpawn, -1);
}

TEST_F(RonovaHandDrawnTest, ADashStormsShardsRiseFromTheGroundBehindIt) {
    RonovaEffect* storm = Make(Shape::SwordStorm, {2.4f, 2.4f}, {5, 1});
    // Release already places the first shard, with no Advance in between, so the ground height and
    // the direction have to be set before it.
    storm->ConfigureDashStorm(-3, {1, 0});
    storm->BeginCharge();
    storm->Release();
    RonovaHandDrawnLayer* hand = storm->handDrawn.Get();
    EXPECT_TRUE(hand->hideBlade);
    ASSERT_EQ(hand->stormCount, 1);
    EXPECT_FLOAT_EQ(hand->stormShards[0].position.y, -3);
    EXPECT_LT(hand->stormShards[0].position.x, 5) << "behind a storm moving right";
    // The storm moves on; the shard stays where it rose.
    storm->transform()->SetPosition({7, 2, 0});
    storm->Advance(0.02f, 1);
    EXPECT_FLOAT_EQ(hand->stormShards[0].position.y, -3);
    // Frame 5 tells the shards from the storm's other pieces. Bounds are measured in the world, so
    // the storm's climb to y 2 must not lift them.
    for (const auto& piece : hand->pieces) {
        if (!piece->enabled() || piece->sprite() != library->handDrawnFrames[5]) continue;
        const float bottom = piece->bounds().min().y;
        EXPECT_NEAR(bottom, -3, 0.05f) << "the shard stands on the set ground";
    }
}

TEST_F(RonovaHandDrawnTest, RandomValuesStayInTheUnitRange) {
    // Subtracting the floor, not truncating, keeps the fraction from going negative when the sine
    // is.
    const float f = std::sin(3.0f * 17.73f) * 43758.5f;
    EXPECT_FLOAT_EQ(RonovaHandDrawnLayer::RandomValue(3), f - std::floor(f));
    for (float x : {-7.0f, 0.0f, 1.0f, 1e6f}) {
        const float r = RonovaHandDrawnLayer::RandomValue(x);
        EXPECT_GE(r, 0);
        // One itself is allowed: for a tiny negative f, f - floor(f) rounds up to 1 in float.
        EXPECT_LE(r, 1);
    }
}

}  // namespace
