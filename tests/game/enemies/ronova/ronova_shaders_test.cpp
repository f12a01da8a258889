/*
 * Renders small scenes through the ronova shader programs and compares the resulting pixels. The
 * fixture registers the programs before each test, since the materials are created from their
 * names. Sprites get tint and dissolve through a property block, while the trail is a hand-built
 * quad carrying its data in vertex colours and uv. Each call of Frame() shows the scene as it
 * stands, so a test can change a piece or add one and look again.
 */
#include "game/enemies/ronova/ronova_shaders.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/golden.h"

namespace {

struct RonovaProgramPixels : skytest::RenderFixture {
    void SetUp() override {
        RenderFixture::SetUp();
        ronova_shaders::Register();
    }
    // A white 4 x 4 piece over the middle of the screen on a mask program.
    sky::SpriteRenderer* Piece(const char* program, sky::Color tint, float dissolve) {
        sky::SpriteRenderer* r = AddSprite("piece", Solid({255, 255, 255, 255}, 4, 4), {0, 0});
        r->SetSharedMaterial(sky::Material::Create(program));
        sky::MaterialPropertyBlock block;
        block.SetColor("_Color", tint);
        block.SetFloat("_Dissolve", dissolve);
        block.SetFloat("_Grid", 64);
        r->color = tint;
        r->SetPropertyBlock(block);
        return r;
    }
};

// One letter per pixel: the 4 x 4 piece sits centred in the 8 x 8 frame, with 2 + 4 + 2 pixels
// each way.
const std::vector<std::string> kRedBlock = {
    "........", "........", "..RRRR..", "..RRRR..", "..RRRR..", "..RRRR..", "........", "........",
};

TEST_F(RonovaProgramPixels, TheMaskTintsAndDissolvesItsSprite) {
    sky::SpriteRenderer* r = Piece(ronova_shaders::kMask, {1, 0, 0, 1}, 0);
    EXPECT_TRUE(skytest::FrameMatches(Frame(), kRedBlock, "ronova_mask_intact"));
    // Works on a copy of the block, so tint and grid stay as Piece set them and only the dissolve
    // changes.
    sky::MaterialPropertyBlock gone = r->propertyBlock();
    gone.SetFloat("_Dissolve", 1);
    r->SetPropertyBlock(gone);
    EXPECT_TRUE(skytest::FrameMatches(Frame(), std::vector<std::string>(8, "........"), "ronova_mask_gone"));
}

TEST_F(RonovaProgramPixels, AdditivePiecesAddUpPastOne) {
    Piece(ronova_shaders::kMaskAdditive, {0.6f, 0, 0, 1}, 0);
    EXPECT_NEAR(Frame().GetPixel(3, 3).r, 0.6f, 0.01f);
    // The first piece is still there: 0.6 + 0.6 = 1.2 is cut to full red, where plain alpha
    // blending would stay at 0.6.
    Piece(ronova_shaders::kMaskAdditive, {0.6f, 0, 0, 1}, 0);
    EXPECT_TRUE(skytest::FrameMatches(Frame(), kRedBlock, "ronova_mask_additive"));
}

TEST_F(RonovaProgramPixels, TheOrbTrailFadesAlongItsLength) {
    auto* o = sky::SceneObject::Create("trail");
    auto mesh = std::make_shared<sky::Mesh>();
    // The quad is 8 wide and 4 high, with u running from left to right. Pixel columns 0, 4 and 7
    // therefore sample u near 0.06, 0.56 and 0.94.
    mesh->vertices = {{-4, -2, 0}, {4, -2, 0}, {4, 2, 0}, {-4, 2, 0}};
    mesh->colors.assign(4, {1, 0, 0, 1});
    mesh->uv = {{0, 0, 0.3f, 0.1f}, {1, 0, 0.3f, 0.1f}, {1, 1, 0.3f, 0.1f}, {0, 1, 0.3f, 0.1f}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    o->AddComponent<sky::MeshFilter>()->mesh = mesh;
    o->AddComponent<sky::MeshRenderer>()->SetSharedMaterial(sky::Material::Create(ronova_shaders::kOrbTrail));
    const sky::RenderTexture& frame = Frame();
    EXPECT_GT(frame.GetPixel(7, 4).r, frame.GetPixel(4, 4).r) << "the head (u = 1) is brighter";
    EXPECT_GT(frame.GetPixel(4, 4).r, frame.GetPixel(0, 4).r);
    EXPECT_GT(frame.GetPixel(7, 4).r, frame.GetPixel(7, 2).r) << "soft across the streak";
}

}  // namespace
