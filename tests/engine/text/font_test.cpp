// Fonts: decoding, measurement with the fixed test font, the CJK default font,
// fallback for missing glyphs, and world text in a frame.
#include <gtest/gtest.h>

#include "engine/text/bitmap_font.h"
#include "engine/text/font.h"
#include "engine/text/text_draw.h"
#include "engine/text/world_text.h"
#include "tests/engine/render/golden.h"

using namespace sky;

namespace {

TEST(Utf8Test, DecodesAndReplacesBadBytes) {
    struct Case {
        std::string in;
        std::u32string out;
    } cases[] = {
        {"ab", U"ab"},
        {"免疫", U"免疫"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFF" "b", U"a\uFFFDb"},         // stray byte
        {"\xE5\x85", U"\uFFFD\uFFFD"},      // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},      // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in;
}

TEST(FontTest, TestFontMeasuresFixedAdvances) {
    FontPtr f = Fonts::Test();
    struct Case {
        const char* text;
        int size;
        float width;
        int lines;
    } cases[] = {
        {"", 16, 0, 1},
        {"abcd", 16, 32, 1},
        {"免疫", 16, 32, 1},
        {"ab\nabcdef", 10, 30, 2},
        {"a b", 8, 12, 1},
    };
    for (const Case& c : cases) {
        TextMetrics m = f->Measure(c.text, c.size);
        EXPECT_FLOAT_EQ(m.width, c.width) << c.text;
        EXPECT_EQ(m.lines, c.lines) << c.text;
        EXPECT_FLOAT_EQ(m.height, static_cast<float>(c.lines * c.size)) << c.text;
    }
}

TEST(FontTest, DefaultFontHasTheChineseGlyphsTheGameShows) {
    FontPtr f = Fonts::Default();
    ASSERT_NE(f, nullptr);
    for (char32_t c : std::u32string(U"免疫冻结超载扩散")) {
        const Glyph& g = f->GetGlyph(c, 16);
        EXPECT_FALSE(g.missing) << static_cast<uint32_t>(c);
        EXPECT_GT(g.width, 4);
        EXPECT_GT(g.advance, 8);
    }
}

// A face that lacks everything outside ASCII, to see the fallback.
class AsciiOnly : public Font {
public:
    AsciiOnly() { m_name = "AsciiOnly"; }

protected:
    bool HasGlyphImpl(char32_t c) const override { return c < 0x80; }
    int LineHeightImpl(int px) override { return px; }
    int AscentImpl(int px) override { return px; }
    Raster Rasterise(char32_t, int px) override {
        Raster r;
        r.width = r.height = 1;
        r.advance = 3;
        r.coverage = {255};
        (void)px;
        return r;
    }
};

TEST(FontTest, MissingGlyphComesFromTheFallbackOrIsMarkedMissing) {
    auto f = std::make_shared<AsciiOnly>();
    EXPECT_TRUE(f->GetGlyph(U'免', 16).missing);
    auto g = std::make_shared<AsciiOnly>();
    g->fallback = Fonts::Test();
    const Glyph& cjk = g->GetGlyph(U'免', 16);
    EXPECT_FALSE(cjk.missing);
    EXPECT_EQ(cjk.advance, 16);  // the test font's full-width advance
    EXPECT_EQ(g->GetGlyph(U'a', 16).advance, 3);
}

TEST(FontTest, AtlasGrowsAndKeepsEarlierGlyphs) {
    FontPtr f = Fonts::Test();
    const Glyph first = f->GetGlyph(U'A', 40);
    const int h0 = f->Atlas(40)->height();
    for (char32_t c = 0x4E00; c < 0x4E00 + 60; ++c) f->GetGlyph(c, 40);
    EXPECT_GT(f->Atlas(40)->height(), h0);
    EXPECT_EQ(f->Atlas(40)->GetPixel32(first.x, first.y).a, 255);
}

struct WorldTextTest : skytest::RenderFixture {};

TEST_F(WorldTextTest, ChineseTextDrawsItsGlyphsInTheWorld) {
    Rendering().SetScreenSize(64, 32);
    camera->orthographicSize = 16;  // one world unit per pixel
    auto* o = SceneObject::Create("immune");
    auto* t = o->AddComponent<WorldText>();
    t->text = "免疫";
    t->fontSize = 16;
    t->characterSize = 1;
    t->color = Color::Red();
    t->SetSortingLayerName("Front");
    RenderTexture& f = Frame();
    int lit = 0, minX = 99, maxX = -1;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x)
            if (f.GetPixel(x, y).r > 0.5f) ++lit, minX = std::min(minX, x), maxX = std::max(maxX, x);
    EXPECT_GT(lit, 40);
    EXPECT_GE(minX, 16);  // centred: the two 16-pixel glyphs span x 16..47
    EXPECT_LE(maxX, 47);
    EXPECT_GT(maxX - minX, 24);
    if (lit <= 40) f.WritePng(skytest::OutputPath("world_text_cjk"));
}

TEST_F(WorldTextTest, AnchorAndAlignmentPlaceTheBlock) {
    Rendering().SetScreenSize(32, 16);
    camera->orthographicSize = 8;
    auto* t = SceneObject::Create("label")->AddComponent<WorldText>();
    t->font = Fonts::Test();
    t->text = "ab";  // two 4-pixel advances at size 8: boxes of 3 x 6
    t->fontSize = 8;
    t->characterSize = 1;
    t->anchor = TextAnchor::UpperLeft;
    RenderTexture& f = Frame();
    // Top-left of the block at world (0, 0) = pixel (16, 8): rows 2..7 of the picture's lower half.
    EXPECT_GT(f.GetPixel(16, 7).r, 0.5f);
    EXPECT_GT(f.GetPixel(18, 2).r, 0.5f);
    EXPECT_LT(f.GetPixel(19, 7).r, 0.5f);  // the gap between boxes
    EXPECT_GT(f.GetPixel(20, 7).r, 0.5f);
    EXPECT_LT(f.GetPixel(15, 7).r, 0.5f);
    EXPECT_LT(f.GetPixel(16, 8).r, 0.5f);
    EXPECT_FLOAT_EQ(t->WorldSize().x, 8);
}

}  // namespace

namespace {

TEST_F(WorldTextTest, OverlayTextDrawsInScreenPixels) {
    Rendering().SetScreenSize(16, 8);
    FontPtr f = Fonts::Test();
    float advance = 0;
    Rendering().AddOverlay(nullptr, 0, [&](Painter& p) {
        DrawState s;
        s.tint = Color::Green();
        advance = DrawTextLine(p, *f, U"ab", 8, {2, 1}, 1, Mat4::Identity(), s);
    });
    RenderTexture& frame = Frame();
    EXPECT_FLOAT_EQ(advance, 8);
    // Boxes 3 wide and 6 tall standing on the baseline y = 1, pens at x = 2 and 6.
    EXPECT_GT(frame.GetPixel(2, 1).g, 0.5f);
    EXPECT_GT(frame.GetPixel(4, 6).g, 0.5f);
    EXPECT_LT(frame.GetPixel(5, 3).g, 0.5f);
    EXPECT_GT(frame.GetPixel(6, 3).g, 0.5f);
    EXPECT_LT(frame.GetPixel(2, 7).g, 0.5f);
    EXPECT_LT(frame.GetPixel(2, 0).g, 0.5f);
}

}  // namespace

namespace {

// A face drawn in code keeps square pixels: a 3x5 glyph at size 27 draws at
// five texels per glyph texel, and what it lacks comes from its fallback.
TEST(BitmapFontTest, ScalesByWholeStepsAndFallsBack) {
    auto f = std::make_shared<BitmapFont>("Digits", 5, std::map<char32_t, BitmapFont::Rows>{
                                                           {U'1', {".#.", "##.", ".#.", ".#.", "###"}}});
    f->fallback = Fonts::Test();
    EXPECT_EQ(f->Scale(27), 5);
    EXPECT_EQ(f->Scale(3), 1);
    const Glyph& one = f->GetGlyph(U'1', 27);
    EXPECT_FALSE(one.missing);
    EXPECT_EQ(one.width, 15);
    EXPECT_EQ(one.height, 25);
    EXPECT_EQ(one.bearingY, 25);
    EXPECT_EQ(one.advance, 20);
    EXPECT_EQ(f->Ascent(27), 25);
    EXPECT_TRUE(f->HasGlyph(U'1'));
    EXPECT_FALSE(f->HasGlyph(U'x'));
    EXPECT_FALSE(f->GetGlyph(U'x', 16).missing);  // the test font has every glyph
}

}  // namespace
