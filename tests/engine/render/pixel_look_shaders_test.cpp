// The pixel-look programs through full-target blits.
#include <gtest/gtest.h>

#include "engine/render/render.h"

namespace {

using namespace sky;

RenderTexturePtr Target(int w, int h, Color c = Color::Clear()) {
    auto t = RenderTexture::Create(w, h, RenderTextureFormat::RGBAHalf);
    t->Create();
    t->Clear(c);
    return t;
}

// Column x has red x / 8: the column a pixel was taken from can be read back.
RenderTexturePtr Columns(int w, int h) {
    auto t = Target(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, {x / 8.0f, y / 8.0f, 0, 1});
    return t;
}

int ColumnAt(const RenderTexture& t, int x, int y) { return static_cast<int>(std::lround(t.GetPixel(x, y).r * 8)); }
int RowAt(const RenderTexture& t, int x, int y) { return static_cast<int>(std::lround(t.GetPixel(x, y).g * 8)); }

struct PixelLookShaders : ::testing::Test {
    Engine engine;
};

TEST_F(PixelLookShaders, DisplayRecoversColourAndAlphaFromTheBlackAndWhiteCaptures) {
    auto black = Target(2, 2, {0, 0, 0, 1}), white = Target(2, 2, {1, 1, 1, 1});
    // Top row: half-covered red, then a red glow added over both (it covers
    // nothing); bottom row: nothing captured.
    black->SetPixel(0, 1, {0.5f, 0, 0, 1});
    white->SetPixel(0, 1, {1, 0.5f, 0.5f, 1});
    black->SetPixel(1, 1, {0.4f, 0, 0, 1});
    white->SetPixel(1, 1, {1.4f, 1, 1, 1});
    auto mat = Material::Create(shaders::kEntityDisplay);
    mat->SetTexture("_EntityRenderTexture", black);
    mat->SetTexture("_EntityWhiteRenderTexture", white);
    auto out = Target(2, 2, {0, 0, 1, 1});
    Graphics::Blit(black, *out, mat.get());
    const Color c = out->GetPixel(0, 1);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);  // red at alpha 0.5 over blue
    EXPECT_NEAR(c.b, 0.5f, 1e-4f);
    const Color glow = out->GetPixel(1, 1);
    EXPECT_NEAR(glow.r, 0.4f, 1e-4f);  // the glow's light added to the blue behind it
    EXPECT_NEAR(glow.b, 1, 1e-4f);
    EXPECT_EQ(out->GetPixel(0, 0), (Color{0, 0, 1, 1}));
    mat->SetFloat("_EntityTextureFlipY", 1);
    out->Clear({0, 0, 1, 1});
    Graphics::Blit(black, *out, mat.get());
    EXPECT_NEAR(out->GetPixel(0, 0).r, 0.5f, 1e-4f);
    EXPECT_EQ(out->GetPixel(0, 1), (Color{0, 0, 1, 1}));
}

TEST_F(PixelLookShaders, BlurQuantisesRowsThenColumns) {
    auto src = Columns(8, 8);
    auto mat = Material::Create(shaders::kPixelBlur);
    mat->SetFloat("_VerticalBlur", 2);
    mat->SetFloat("_HorizontalBlur", 4);
    auto rows = Target(8, 8), both = Target(8, 8);
    Graphics::Blit(src, *rows, mat.get(), 0);
    EXPECT_EQ(ColumnAt(*rows, 3, 0), 3);
    EXPECT_EQ(RowAt(*rows, 3, 0), 2);  // rows 0..3 take row 2
    EXPECT_EQ(RowAt(*rows, 3, 7), 6);
    Graphics::Blit(rows, *both, mat.get(), 1);
    EXPECT_EQ(ColumnAt(*both, 0, 0), 1);  // columns 0..1 take column 1
    EXPECT_EQ(ColumnAt(*both, 6, 0), 7);
    EXPECT_EQ(RowAt(*both, 6, 7), 6);
}

struct CompositeCase {
    const char* what;
    float intensity;
    bool anchor;
    std::vector<int> columns;  // of row 0, pixels 0..7
};

// The mask covers columns 1..6, its origin at x = 1: blocks of 2 anchored there
// are [1,2] [3,4] [5,6] and take the column at their centre (2, 4, 6).
TEST_F(PixelLookShaders, CompositeBlocksOnlyInsideTheMaskAnchoredAtTheOrigin) {
    const CompositeCase cases[] = {
        {"anchored", 1, true, {0, 2, 2, 4, 4, 6, 6, 7}},
        {"screen grid", 1, false, {0, 1, 3, 3, 5, 5, 6, 7}},  // [6,7] centres on the uncovered 7
    };
    auto src = Columns(8, 1);
    auto mask = Target(8, 1);
    for (int x = 1; x <= 6; ++x) mask->SetPixel(x, 0, {1, 0.5f, 0, 1});
    for (const CompositeCase& c : cases) {
        auto mat = Material::Create(shaders::kEntityComposite);
        mat->SetTexture("_EntityMaskTexture", mask);
        mat->SetFloat("_PixelBlockSize", 2);
        mat->SetFloat("_Intensity", c.intensity);
        mat->SetFloat("_PixelateOutline", 0);
        mat->SetFloat("_AnchorGridToEntity", c.anchor ? 1.0f : 0.0f);
        auto out = Target(8, 1);
        Graphics::Blit(src, *out, mat.get());
        std::vector<int> got;
        for (int x = 0; x < 8; ++x) got.push_back(ColumnAt(*out, x, 0));
        EXPECT_EQ(got, c.columns) << c.what;
    }
}

// The mask covers pixels 2..4 with its origin at 1: blocks [1,2] [3,4] [5,6].
TEST_F(PixelLookShaders, CompositeIntensityAndThePixelatedOutline) {
    struct Case {
        bool outline;
        float intensity;
        int pixel;
        float column;
    } cases[] = {
        {false, 0.5f, 3, 3.5f},  // halfway between itself and its block's centre 4
        {false, 1, 1, 1},        // outside the silhouette: untouched
        {true, 1, 1, 2},         // outside, but its block's centre is covered: it joins the block
        {true, 1, 3, 4},
        {true, 1, 5, 5},         // its block's centre 6 is uncovered
    };
    auto src = Columns(8, 1);
    auto mask = Target(8, 1);
    for (int x = 2; x <= 4; ++x) mask->SetPixel(x, 0, {1, 0.5f, 0, 1});
    for (const Case& c : cases) {
        auto mat = Material::Create(shaders::kEntityComposite);
        mat->SetTexture("_EntityMaskTexture", mask);
        mat->SetFloat("_PixelBlockSize", 2);
        mat->SetFloat("_Intensity", c.intensity);
        mat->SetFloat("_PixelateOutline", c.outline ? 1.0f : 0.0f);
        mat->SetFloat("_AnchorGridToEntity", 1);
        auto out = Target(8, 1);
        Graphics::Blit(src, *out, mat.get());
        EXPECT_NEAR(out->GetPixel(c.pixel, 0).r * 8, c.column, 1e-3f) << c.outline << " " << c.pixel;
    }
}

}  // namespace
