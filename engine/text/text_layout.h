#pragma once
// Layout of UI text in a rectangle: rich-text colour tags, word wrapping (CJK
// text breaks between any two CJK characters), alignment, line spacing,
// overflow (overflow, truncate, ellipsis) and auto-sizing between two sizes.
// Measuring and drawing share this one function, so a size that measures as
// fitting renders as fitting.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/world_text.h"

namespace sky {

enum class TextOverflow { Overflow, Truncate, Ellipsis };

struct TextLayoutSettings {
    FontPtr font;             // null: Fonts::Default()
    int fontSize = 16;        // pixels
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Vertical centring on the drawn glyphs' own extent instead of the line box (middle rows only).
    bool midlineOnGlyphs = false;
    float lineSpacingScale = 1;  // times the font's line height
    float lineSpacingExtra = 0;  // pixels added between lines
    bool wrap = true;
    // Lines wider than the rectangle (without wrapping) are cut at its right edge.
    bool clipHorizontally = false;
    TextOverflow verticalOverflow = TextOverflow::Overflow;
    bool richText = true;
    bool autoSize = false;
    int minSize = 10;
    int maxSize = 72;
};

struct LaidGlyph {
    char32_t character = 0;
    Rect quad;  // rectangle-local
    Rect uv;    // in the font atlas of the size used
    Color color;
};

// Where a caret stands before one character: the pen's x and the extent of
// its line (rectangle-local).
struct CaretStop {
    float x = 0;
    float bottom = 0, top = 0;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    // One stop per character of the parsed text (tags stripped) and one after
    // the last: a character on no shown line stands at the end of the last one.
    std::vector<CaretStop> carets;
    int fontSize = 0;           // the size used (auto-size picks it)
    float width = 0;            // widest laid line
    float height = 0;           // height of the laid lines
    int lineCount = 0;          // lines shown
    bool truncated = false;     // something was cut off
    std::shared_ptr<Texture> atlas;
};

// One character of parsed text with its colour.
struct StyledChar {
    char32_t c;
    Color color;
};

class TextLayout {
public:
    // Strips the tags it knows (<color=#RRGGBB[AA]>, </color>, <b>, </b>, <i>, </i>)
    // and keeps anything else as text.
    static std::vector<StyledChar> Parse(std::string_view utf8, bool richText, Color base);
    // Lays the text out in rect (rectangle-local units).
    static TextLayoutResult Layout(std::string_view utf8, const TextLayoutSettings& settings, Rect rect);
    // Size of the text at settings.fontSize laid out in a width (<= 0: unlimited, no wrapping).
    static Vec2 PreferredSize(std::string_view utf8, const TextLayoutSettings& settings, float width);
    // Whether a CJK character (breakable on either side).
    static bool IsCjk(char32_t c);
};

}  // namespace sky
