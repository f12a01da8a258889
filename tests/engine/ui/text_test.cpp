// Text layout with the fixed-advance test font: at size 10 ASCII advances 5,
// other characters 10, and a line is 10 high.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace sky;

namespace {

TextLayoutSettings TestSettings() {
    TextLayoutSettings s;
    s.font = Fonts::Test();
    s.fontSize = 10;
    return s;
}

// The characters of each laid line, split where the baseline changes.
std::vector<std::u32string> Lines(const TextLayoutResult& r) {
    std::vector<std::u32string> out;
    float y = 1e30f;
    for (const LaidGlyph& g : r.glyphs) {
        if (g.quad.y != y) {
            out.emplace_back();
            y = g.quad.y;
        }
        out.back() += g.character;
    }
    return out;
}

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::u32string> lines;
};

class WrapCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapCases, BreaksLines) {
    const WrapCase& c = GetParam();
    TextLayoutResult r = TextLayout::Layout(c.text, TestSettings(), {0, 0, c.width, 1000});
    EXPECT_EQ(Lines(r), c.lines);
    EXPECT_EQ(r.lineCount, static_cast<int>(c.lines.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapCases,
    ::testing::Values(
        WrapCase{"words", "aaa bbb ccc", 40, {U"aaabbb", U"ccc"}},
        WrapCase{"long_word_cut", "abcdefghij", 20, {U"abcd", U"efgh", U"ij"}},
        WrapCase{"cjk_anywhere", "一二三四五", 30, {U"一二三", U"四五"}},
        // A comma never starts a line: the character before it moves down with it.
        WrapCase{"cjk_comma", "一二三，", 30, {U"一二", U"三，"}},
        WrapCase{"mixed", "攻击 up 一二", 40, {U"攻击up", U"一二"}},
        WrapCase{"newline", "ab\ncd", 100, {U"ab", U"cd"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OverflowCase {
    const char* name;
    TextOverflow mode;
    int lines;
    bool truncated;
    char32_t last;
};

class OverflowCases : public ::testing::TestWithParam<OverflowCase> {};

// Three lines of 10 in a rectangle 25 high.
TEST_P(OverflowCases, CutsLinesThatDoNotFit) {
    const OverflowCase& c = GetParam();
    TextLayoutSettings s = TestSettings();
    s.verticalOverflow = c.mode;
    TextLayoutResult r = TextLayout::Layout("aaaa bbbb cccc", s, {0, 0, 22, 25});
    EXPECT_EQ(r.lineCount, c.lines);
    EXPECT_EQ(r.truncated, c.truncated);
    ASSERT_FALSE(r.glyphs.empty());
    EXPECT_EQ(r.glyphs.back().character, c.last);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverflowCases,
                         ::testing::Values(OverflowCase{"overflow", TextOverflow::Overflow, 3, false, U'c'},
                                           OverflowCase{"truncate", TextOverflow::Truncate, 2, true, U'b'},
                                           // "bbbb" + "…" is 30 wide: one b gives way.
                                           OverflowCase{"ellipsis", TextOverflow::Ellipsis, 2, true, U'…'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayoutTest, EllipsisMakesRoomOnTheLastLine) {
    TextLayoutSettings s = TestSettings();
    s.verticalOverflow = TextOverflow::Ellipsis;
    TextLayoutResult r = TextLayout::Layout("aaaa bbbb cccc", s, {0, 0, 22, 25});
    EXPECT_EQ(Lines(r).back(), U"bb…");
    EXPECT_LE(r.width, 22);
}

TEST(TextLayoutTest, UnwrappedLineIsCutAtTheRightEdgeWhenAsked) {
    TextLayoutSettings s = TestSettings();
    s.wrap = false;
    s.clipHorizontally = true;
    s.verticalOverflow = TextOverflow::Truncate;
    TextLayoutResult r = TextLayout::Layout("abcdefgh", s, {0, 0, 22, 50});
    EXPECT_EQ(Lines(r), (std::vector<std::u32string>{U"abcd"}));
    EXPECT_TRUE(r.truncated);
}

TEST(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    TextLayoutSettings s = TestSettings();
    s.wrap = false;
    s.autoSize = true;
    s.minSize = 4;
    s.maxSize = 30;
    // Eight ASCII characters advance 8 x (size / 2): size 11 gives 40, size 12 gives 48.
    EXPECT_EQ(TextLayout::Layout("abcdefgh", s, {0, 0, 40, 100}).fontSize, 11);
    // Too small for even the minimum: the minimum it is.
    EXPECT_EQ(TextLayout::Layout("abcdefgh", s, {0, 0, 2, 2}).fontSize, 4);
    // Height limits too: two lines at size n need 2n.
    s.wrap = true;
    EXPECT_EQ(TextLayout::Layout("ab\ncd", s, {0, 0, 100, 25}).fontSize, 12);
}

TEST(TextLayoutTest, ColourTagsColourTheirCharactersAndAreNotMeasured) {
    TextLayoutSettings s = TestSettings();
    s.color = Color{1, 1, 1, 0.5f};
    TextLayoutResult r = TextLayout::Layout("a<color=#FF0000>b</color>c", s, {0, 0, 100, 20});
    ASSERT_EQ(r.glyphs.size(), 3u);
    EXPECT_EQ(r.glyphs[0].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(r.glyphs[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(r.glyphs[2].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_FLOAT_EQ(TextLayout::PreferredSize("a<color=#FF0000>b</color>c", s, 0).x, 15);
    // Unknown or malformed tags are text; rich text off shows every tag.
    EXPECT_EQ(TextLayout::Parse("<foo>x", true, Color::White()).size(), 6u);
    EXPECT_EQ(TextLayout::Parse("<color=#GG0000>x", true, Color::White()).size(), 16u);
    EXPECT_EQ(TextLayout::Parse("<b>x</b>", false, Color::White()).size(), 8u);
}

TEST(TextLayoutTest, PreferredSizeIsWhatTheLayoutUses) {
    TextLayoutSettings s = TestSettings();
    const char* text = "aaa bbb ccc";
    EXPECT_EQ(TextLayout::PreferredSize(text, s, 40), (Vec2{35, 20}));
    EXPECT_EQ(TextLayout::PreferredSize(text, s, 0), (Vec2{55, 10}));
    s.lineSpacingExtra = 4;
    Vec2 p = TextLayout::PreferredSize(text, s, 40);
    EXPECT_EQ(p, (Vec2{35, 24}));
    s.verticalOverflow = TextOverflow::Truncate;
    TextLayoutResult r = TextLayout::Layout(text, s, {0, 0, p.x, p.y});
    EXPECT_FALSE(r.truncated);
    EXPECT_EQ(r.lineCount, 2);
}

struct AlignCase {
    const char* name;
    TextAnchor anchor;
    Vec2 firstGlyphOrigin;  // left edge and line top of the first glyph's cell
};

class AlignCases : public ::testing::TestWithParam<AlignCase> {};

// "abc" (15 wide, one line of 10) in a 40 x 30 rectangle at the origin.
TEST_P(AlignCases, PlacesTheBlock) {
    const AlignCase& c = GetParam();
    TextLayoutSettings s = TestSettings();
    s.alignment = c.anchor;
    TextLayoutResult r = TextLayout::Layout("abc", s, {0, 0, 40, 30});
    ASSERT_FALSE(r.glyphs.empty());
    // The test font's glyph sits on the baseline (ascent 7 below the line top) at the pen.
    const Glyph& g = Fonts::Test()->GetGlyph(U'a', 10);
    EXPECT_FLOAT_EQ(r.glyphs[0].quad.x - static_cast<float>(g.bearingX), c.firstGlyphOrigin.x);
    EXPECT_FLOAT_EQ(r.glyphs[0].quad.y + static_cast<float>(g.height - g.bearingY) + 7, c.firstGlyphOrigin.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlignCases,
                         ::testing::Values(AlignCase{"upper_left", TextAnchor::UpperLeft, {0, 30}},
                                           AlignCase{"middle_center", TextAnchor::MiddleCenter, {12, 20}},
                                           AlignCase{"lower_right", TextAnchor::LowerRight, {25, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LabelTest : sky::test::UITest {};

TEST_F(LabelTest, RichLabelAutoSizesAndReportsPreferredSize) {
    RectTransform* rt = MakeRect("Label", static_cast<RectTransform*>(nullptr), {40, 100});
    auto* label = rt->gameObject()->AddComponent<RichLabel>();
    label->font = Fonts::Test();
    label->text = "abcdefgh";
    label->enableWordWrapping = false;
    label->enableAutoSizing = true;
    label->fontSizeMin = 4;
    label->fontSizeMax = 30;
    label->ForceMeshUpdate();
    EXPECT_EQ(label->fontSizeUsed(), 11);
    EXPECT_EQ(label->mesh().currentVertCount(), 8 * 4);
    label->fontSize = 10;
    EXPECT_EQ(label->GetPreferredValues("aaa bbb ccc", 40, 0), (Vec2{55, 10}));  // no wrapping
    label->enableWordWrapping = true;
    EXPECT_EQ(label->GetPreferredValues("aaa bbb ccc", 40, 0), (Vec2{35, 20}));
    // Line spacing in hundredths of the size: 50 adds 5 between lines.
    label->lineSpacing = 50;
    EXPECT_EQ(label->GetPreferredValues("aaa bbb ccc", 40, 0), (Vec2{35, 25}));
}

TEST_F(LabelTest, FitterSizesAPlainTextToItsPreferredHeight) {
    RectTransform* rt = MakeRect("Text", static_cast<RectTransform*>(nullptr), {40, 5});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->font = Fonts::Test();
    text->fontSize = 10;
    text->text = "aaa bbb ccc";
    auto* fitter = rt->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    engine.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(rt->size().y, 20);
    EXPECT_FALSE(text->isTextTruncated());
}

}  // namespace

namespace {

TEST(TextLayoutTest, MidlineCentresTheGlyphsThemselves) {
    TextLayoutSettings s = TestSettings();
    s.alignment = TextAnchor::MiddleCenter;
    // Line box centred: glyphs (7 high on a 10 line) sit at 13..20 in a 30-high rectangle.
    EXPECT_FLOAT_EQ(TextLayout::Layout("abc", s, {0, 0, 40, 30}).glyphs[0].quad.y, 13);
    // On their own extent: centre 16.5 moves to 15, by a whole pixel step (-1.5 rounds to -2).
    s.midlineOnGlyphs = true;
    EXPECT_FLOAT_EQ(TextLayout::Layout("abc", s, {0, 0, 40, 30}).glyphs[0].quad.y, 11);
}

}  // namespace

namespace {

TEST_F(LabelTest, AGrownAtlasMovesTheTextureCoordinatesOfAnUnchangedLabel) {
    auto* a = MakeRect("A", static_cast<RectTransform*>(nullptr), {200, 40})->gameObject()->AddComponent<Text>();
    a->font = Fonts::Test();
    a->fontSize = 23;  // a size no other test draws at, so this atlas starts small
    a->text = "a";
    a->Rebuild();
    const float before = a->mesh().vertices()[1].uv0.y;
    const int heightBefore = Fonts::Test()->Atlas(23)->height();
    std::string many;
    for (char32_t c = 0x4E00; c < 0x4E00 + 600; ++c) {
        many += static_cast<char>(0xE0 | (c >> 12));
        many += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        many += static_cast<char>(0x80 | (c & 0x3F));
    }
    TextLayoutSettings s;
    s.font = Fonts::Test();
    s.fontSize = 23;
    TextLayout::Layout(many, s, {0, 0, 10000, 10000});
    const int heightAfter = Fonts::Test()->Atlas(23)->height();
    ASSERT_GT(heightAfter, heightBefore);
    a->Rebuild();  // same text and settings: only the coordinates change
    EXPECT_FLOAT_EQ(a->mesh().vertices()[1].uv0.y, before * static_cast<float>(heightBefore) / static_cast<float>(heightAfter));
}

}  // namespace

namespace {

// A canvas drawn smaller than its own units (a scaler fitting a tall reference
// layout to a small screen) shows its text rasterised at the size it is seen
// at: a 32-unit label at half scale draws 16-pixel glyphs, not 32-pixel ones
// sampled down, and its layout in canvas units stays what it was.
TEST_F(LabelTest, AScaledCanvasRasterisesItsTextAtTheSizeItIsSeen) {
    struct Case {
        float scale;
        int rasterSize;
    };
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    for (const Case c : {Case{1, 32}, Case{0.5f, 16}, Case{0.25f, 8}}) {
        scaler->scaleFactor = c.scale;
        canvas->UpdateRoot({800, 600});
        auto* text = MakeRect("Scaled", static_cast<RectTransform*>(nullptr), {400, 64})->gameObject()->AddComponent<Text>();
        text->font = Fonts::Test();
        text->fontSize = 32;
        text->text = "ab";
        text->Rebuild();
        EXPECT_EQ(text->mainTexture(), Fonts::Test()->Atlas(c.rasterSize).get()) << c.scale;
        EXPECT_EQ(text->fontSizeUsed(), 32) << c.scale;
        EXPECT_FLOAT_EQ(text->preferredWidth(), 32) << c.scale;  // two glyphs of 16 units either way
        ASSERT_EQ(text->layoutResult().glyphs.size(), 2u);
        EXPECT_FLOAT_EQ(text->layoutResult().glyphs[0].quad.height, 24) << c.scale;
        sky::DestroyImmediate(text->gameObject());
    }
}

}  // namespace
