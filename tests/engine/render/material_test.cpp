// Materials and programs: declared properties, shared versus own copies,
// property blocks, blend factors from values, and properties changing pixels.
#include <gtest/gtest.h>

#include "tests/engine/render/golden.h"

using namespace sky;

namespace {

// Tests materials on two levels: plain tests ask a Material or Shader directly, while frame tests
// attach materials to sprites, draw with Frame() and read pixels back. Expected positions rest on
// an 8 x 8 target with world (0, 0) at its middle, one unit per pixel and y upwards, so a two-unit
// sprite at x = -2 covers columns 1 and 2 and one at x = 2 covers columns 5 and 6. Programs are
// registered and global values set through static Shader calls, so a test that changes globals has
// to undo that itself.
struct MaterialFrameTest : skytest::RenderFixture {};

TEST(MaterialTest, HasPropertyAnswersFromTheProgramNotFromValuesSet) {
    auto pixel = Material::Create(shaders::kPixelSprite);
    auto plain = Material::Create(shaders::kDefaultSprite);
    EXPECT_TRUE(pixel->HasProperty("_Froze"));
    EXPECT_TRUE(pixel->HasProperty("_ColorChanged"));
    plain->SetFloat("_Froze", 1);  // stored, yet the program declares no such property
    EXPECT_FALSE(plain->HasProperty("_Froze"));
    EXPECT_FLOAT_EQ(plain->GetFloat("_Froze"), 1);
}

TEST(MaterialTest, UnknownShaderNameIsNullAndAMaterialFallsBackToTheDefault) {
    // Declared ahead of the lookups, because it has to be listening when the unknown name is
    // reported.
    LogCapture log;
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
    auto m = Material::Create("No/Such/Shader");
    ASSERT_NE(m->shader(), nullptr);
    EXPECT_EQ(m->shader()->name(), shaders::kDefaultSprite);
    EXPECT_TRUE(log.Contains("No/Such/Shader"));
}

TEST(MaterialTest, UnregisteringAProgramForgetsItUnderEveryNameItAnswersTo) {
    Shader::Register({"Test/Forgotten", {"Forgotten"}, {}, BlendMode::Alpha, false, {}});
    ASSERT_NE(Shader::Find("Forgotten"), nullptr);
    // Removal goes through the alias on purpose: it has to take the primary name along, which is
    // why the later call with "Test/Forgotten" finds nothing and returns false.
    EXPECT_TRUE(Shader::Unregister("Forgotten"));
    EXPECT_EQ(Shader::Find("Test/Forgotten"), nullptr);
    EXPECT_EQ(Shader::Find("Forgotten"), nullptr);
    EXPECT_FALSE(Shader::Unregister("Test/Forgotten"));
    EXPECT_NE(Shader::Find(shaders::kDefaultSprite), nullptr);
}

TEST(MaterialTest, BlendFactorsComeFromValuesWhenSetElseFromTheProgram) {
    auto m = Material::Create(shaders::kUnlitParticle);
    EXPECT_EQ(m->blend(), BlendState::From(BlendMode::Alpha));
    // Factors are stored as floats holding the BlendFactor number, and 1 is One. With both set,
    // the program's alpha blending no longer decides anything.
    m->SetFloat("_SrcBlend", 1);
    m->SetFloat("_DstBlend", 1);
    EXPECT_EQ(m->blend(), (BlendState{BlendFactor::One, BlendFactor::One}));
    m->SetFloat("_DstBlend", 42);  // out of range: the program's factor stays
    EXPECT_EQ(m->blend().dst, BlendFactor::OneMinusSrcAlpha);
}

TEST_F(MaterialFrameTest, SharedMaterialChangesEveryUserAndOwnCopyOnlyOne) {
    auto flash = Material::Create(shaders::kFlash);
    flash->SetColor("_Color", Color::Green());
    SpriteRenderer* a = AddSprite("a", Solid({255, 0, 0, 255}), {-2, 0});
    SpriteRenderer* b = AddSprite("b", Solid({255, 0, 0, 255}), {2, 0});
    a->SetSharedMaterial(flash);
    b->SetSharedMaterial(flash);
    Frame();
    EXPECT_EQ(ToColor32(Rendering().screen().GetPixel(2, 4)), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(ToColor32(Rendering().screen().GetPixel(6, 4)), (Color32{0, 255, 0, 255}));
    // Reading material() is what splits b off: it gets a copy and its shared material is no longer
    // flash. The yellow set on flash next therefore reaches a alone, while b keeps blue.
    b->material()->SetColor("_Color", Color::Blue());  // b's own copy from now on
    EXPECT_NE(b->sharedMaterial(), flash);
    flash->SetColor("_Color", Color(1, 1, 0, 1));
    RenderTexture& f = Frame();
    EXPECT_EQ(ToColor32(f.GetPixel(2, 4)), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(ToColor32(f.GetPixel(6, 4)), (Color32{0, 0, 255, 255}));
}

TEST_F(MaterialFrameTest, SetMaterialMakesTheGivenMaterialThisRenderersOwnInstance) {
    auto mine = Material::Create(shaders::kFlash);
    mine->SetColor("_Color", Color::Green());
    SpriteRenderer* r = AddSprite("r", Solid({255, 0, 0, 255}), {0, 0});
    r->SetMaterial(mine);
    // Asked again, the renderer hands back the very material it was given.
    EXPECT_EQ(r->material(), mine);
    EXPECT_EQ(r->material(), mine);
    // Because material() is the very object passed in, this also recolours mine. Blue on screen
    // shows that the instance being edited is the one being drawn, not a detached copy.
    r->material()->SetColor("_Color", Color::Blue());
    EXPECT_EQ(ToColor32(Frame().GetPixel(4, 4)), (Color32{0, 0, 255, 255}));
    // Handing over a shared one afterwards goes back to copy-on-access.
    auto shared = Material::Create(shaders::kFlash);
    r->SetSharedMaterial(shared);
    EXPECT_NE(r->material(), shared);
    // Null is no material: the next access copies the default, never hands back null.
    r->SetMaterial(nullptr);
    ASSERT_NE(r->material(), nullptr);
    EXPECT_NE(r->material(), Material::DefaultSprite());
}

TEST_F(MaterialFrameTest, PropertyBlockOverridesWithoutCopyingTheMaterial) {
    auto flash = Material::Create(shaders::kFlash);
    flash->SetColor("_Color", Color::Green());
    SpriteRenderer* a = AddSprite("a", Solid({255, 0, 0, 255}), {-2, 0});
    SpriteRenderer* b = AddSprite("b", Solid({255, 0, 0, 255}), {2, 0});
    a->SetSharedMaterial(flash);
    b->SetSharedMaterial(flash);
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Blue());
    // The block belongs to the renderer and wins over the material's value for b only. Flash
    // itself stays green, as a's pixel shows, and b still refers to flash after drawing, so no
    // copy was made.
    b->SetPropertyBlock(block);
    RenderTexture& f = Frame();
    EXPECT_EQ(b->sharedMaterial(), flash);
    EXPECT_EQ(ToColor32(f.GetPixel(2, 4)), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(ToColor32(f.GetPixel(6, 4)), (Color32{0, 0, 255, 255}));
}

TEST_F(MaterialFrameTest, FlashKeepsTheSpriteAlpha) {
    auto t = Texture::Create(2, 1);
    t->SetPixel32(0, 0, {255, 0, 0, 255});
    t->SetPixel32(1, 0, {255, 0, 0, 0});
    // With the pivot at the texture's lower left corner and one texel per unit, texel 0 lands on
    // pixel (4, 4) and the transparent texel 1 on (5, 4). The first turns white, the second must
    // leave the black background alone.
    SpriteRenderer* r = AddSprite("s", Sprite::Create(t, {0, 0, 2, 1}, {0, 0}, 1), {0, 0});
    r->SetSharedMaterial(Material::Create(shaders::kFlash));
    RenderTexture& f = Frame();
    EXPECT_EQ(ToColor32(f.GetPixel(4, 4)), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(ToColor32(f.GetPixel(5, 4)), (Color32{0, 0, 0, 255}));
}

// One row of material values with the colour they should give. An expected alpha of 0 is a marker,
// not a colour to compare: the loop swaps it for the black background.
struct PixelCase {
    const char* name;
    float fade, froze, changed;
    Color expected;  // at the test texel, or alpha 0 for "discarded"
};

TEST_F(MaterialFrameTest, PixelSpriteFadeFreezeAndRecolourChangeTheOutput) {
    // The frozen row is a 60% mix from red towards (0.55, 0.85, 1): red 1 - 0.45 x 0.6 = 0.73,
    // green 0.85 x 0.6 = 0.51, blue 0.6.
    const PixelCase cases[] = {
        {"plain", 1, 0, 0, {1, 0, 0, 1}},
        {"recoloured", 1, 0, 1, {0, 0, 1, 1}},
        {"fully dissolved", 0, 0, 0, {0, 0, 0, 0}},
        {"frozen", 1, 1, 0, {1 + (0.55f - 1) * 0.6f, 0.85f * 0.6f, 0.6f, 1}},
    };
    SpriteRenderer* r = AddSprite("s", Solid({255, 0, 0, 255}), {0, 0});
    for (const PixelCase& c : cases) {
        auto m = Material::Create(shaders::kPixelSprite);
        m->SetFloat("_Fade", c.fade);
        m->SetFloat("_Froze", c.froze);
        m->SetFloat("_ColorChanged", c.changed);
        // Blue is set for every row, yet only the recoloured one expects it: the colour must stay
        // without effect while _ColorChanged is 0.
        m->SetColor("_Color", Color::Blue());
        r->SetSharedMaterial(m);
        // Pixels are stored row by row, 8 to a row, so this is (4, 4). Reading the floats avoids
        // the rounding to 8 bits before the tolerance is applied.
        const Color got = Frame().pixels()[4 * 8 + 4];
        const Color want = c.expected.a == 0 ? Color::Black() : c.expected;
        EXPECT_NEAR(got.r, want.r, 0.01f) << c.name;
        EXPECT_NEAR(got.g, want.g, 0.01f) << c.name;
        EXPECT_NEAR(got.b, want.b, 0.01f) << c.name;
    }
}

TEST_F(MaterialFrameTest, GlobalValuesReachMaterialsThatDoNotSetTheirOwn) {
    Shader::SetGlobalColor("_Color", Color::Green());
    // Sets no colour of its own, so the lookup falls through to the global green. The other
    // material's red must win over the same global.
    auto fromGlobal = Material::Create(shaders::kFlash);
    auto own = Material::Create(shaders::kFlash);
    own->SetColor("_Color", Color::Red());
    AddSprite("a", Solid({9, 9, 9, 255}), {-2, 0})->SetSharedMaterial(fromGlobal);
    AddSprite("b", Solid({9, 9, 9, 255}), {2, 0})->SetSharedMaterial(own);
    RenderTexture& f = Frame();
    // The frame is already drawn, so the globals can go before the checks. Left in place, the
    // green would show up wherever a later material leaves _Color unset.
    Shader::ResetGlobals();
    EXPECT_EQ(ToColor32(f.GetPixel(2, 4)), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(ToColor32(f.GetPixel(6, 4)), (Color32{255, 0, 0, 255}));
}

TEST_F(MaterialFrameTest, CustomProgramRegisteredByNameDrawsThroughItsFunction) {
    ShaderProgram p;
    p.name = "Test/Checker";
    p.aliases = {"Shaders/Test/Checker"};
    p.properties = {"_Color"};
    // Binding reads the colour once and hands back a function that runs per fragment with that
    // colour captured. Returning false from it discards the fragment.
    p.bind = [](const ShaderBinding& b) -> FragmentFn {
        const Color c = b.props.GetColor(Shader::PropertyToID("_Color"));
        return [c](const Fragment& f, Color& out) {
            // Odd sums are dropped: (4, 3) adds up to 7 and keeps the black background, while (3,
            // 3) and (4, 4) add up to 6 and 8 and turn white.
            if ((static_cast<int>(f.pixel.x) + static_cast<int>(f.pixel.y)) % 2) return false;
            out = c;
            return true;
        };
    };
    Shader::Register(p);
    auto m = Material::Create("Shaders/Test/Checker");
    ASSERT_EQ(m->shader()->name(), "Test/Checker");
    m->SetColor("_Color", Color::White());
    AddSprite("s", Solid({0, 0, 0, 255}), {0, 0})->SetSharedMaterial(m);
    RenderTexture& f = Frame();
    EXPECT_EQ(ToColor32(f.GetPixel(3, 3)), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(ToColor32(f.GetPixel(4, 3)), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(ToColor32(f.GetPixel(4, 4)), (Color32{255, 255, 255, 255}));
}

// A program that bends: rows slide from x = -2 at the top to x = +2 at the
// bottom whatever the transform says, and the texture follows the rows.
TEST_F(MaterialFrameTest, BendingProgramDrawsTheSpriteAlongItsCurveAndFlipMirrorsIt) {
    ShaderProgram p;
    p.name = "Test/Lean";
    p.bendSlices = 6;
    // t runs from 0 at the top to 1 at the bottom. Pixel row 6 has its centre at world y = 2.5, so
    // t = 0.5 / 6 and the curve is at x = -1.67. The two-unit row then spans about 1.33 to 3.33 in
    // pixels, with red up to 2.33, which puts red in column 1 and green in column 2.
    p.bend = [](const PropertyReader&, float t) { return Vec3{-2 + 4 * t, 3 - 6 * t, 0}; };
    Shader::Register(p);
    auto tex = Texture::Create(2, 6);
    for (int y = 0; y < 6; ++y) {
        tex->SetPixel32(0, y, Color32{255, 0, 0, 255});
        tex->SetPixel32(1, y, Color32{0, 255, 0, 255});
    }
    auto* r = AddSprite("s", Sprite::CreateNormalized(tex, {0, 0, 2, 6}, {0.5f, 0.5f}, 1), {0, 0});
    r->SetSharedMaterial(Material::Create("Test/Lean"));
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255};
    RenderTexture& f = Frame();
    EXPECT_EQ(ToColor32(f.GetPixel(1, 6)), red);  // top row, left of the curve
    EXPECT_EQ(ToColor32(f.GetPixel(2, 6)), green);
    EXPECT_EQ(ToColor32(f.GetPixel(5, 6)), black);
    EXPECT_EQ(ToColor32(f.GetPixel(5, 1)), red);  // bottom row, slid right
    EXPECT_EQ(ToColor32(f.GetPixel(6, 1)), green);
    EXPECT_EQ(ToColor32(f.GetPixel(1, 1)), black);
    // The flip swaps the texture's sides within each row but leaves the curve where it is, so the
    // same two pixels trade colours.
    r->flipX = true;
    RenderTexture& flipped = Frame();
    EXPECT_EQ(ToColor32(flipped.GetPixel(1, 6)), green);
    EXPECT_EQ(ToColor32(flipped.GetPixel(2, 6)), red);
}

}  // namespace
