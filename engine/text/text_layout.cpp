#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sky {

namespace {

bool ParseHexColor(std::u32string_view s, Color& out) {
    if (s.size() != 6 && s.size() != 8) return false;
    int v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size(); i += 2) {
        int byte = 0;
        for (size_t k = 0; k < 2; ++k) {
            char32_t c = s[i + k];
            int d = c >= U'0' && c <= U'9' ? int(c - U'0')
                    : c >= U'a' && c <= U'f' ? int(c - U'a' + 10)
                    : c >= U'A' && c <= U'F' ? int(c - U'A' + 10)
                                             : -1;
            if (d < 0) return false;
            byte = byte * 16 + d;
        }
        v[i / 2] = byte;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

bool NamedColor(std::u32string_view s, Color& out) {
    struct Named {
        std::u32string_view name;
        Color color;
    };
    static const Named kNames[] = {{U"white", Color::White()}, {U"black", Color::Black()}, {U"red", Color::Red()},
                                   {U"green", Color::Green()}, {U"blue", Color::Blue()},   {U"yellow", Color::Yellow()}};
    for (const Named& n : kNames)
        if (n.name == s) {
            out = n.color;
            return true;
        }
    return false;
}

// Applies one tag's body (between < and >); false when it is not a tag we know.
bool ApplyTag(std::u32string_view body, std::vector<Color>& stack, Color base) {
    if (body == U"b" || body == U"/b" || body == U"i" || body == U"/i") return true;
    if (body == U"/color") {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }
    constexpr std::u32string_view kColor = U"color=";
    if (body.substr(0, kColor.size()) != kColor) return false;
    std::u32string_view v = body.substr(kColor.size());
    if (v.size() >= 2 && (v.front() == U'"' || v.front() == U'\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    Color c;
    bool ok = (!v.empty() && v.front() == U'#') ? ParseHexColor(v.substr(1), c) : NamedColor(v, c);
    if (!ok) return false;
    c.a *= base.a;
    stack.push_back(c);
    return true;
}

// Characters that must not begin a line.
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view kSet = U"，。、！？；：”’）》」』】…—·›,.!?;:)]}";
    return kSet.find(c) != std::u32string_view::npos;
}

struct Line {
    size_t begin = 0, end = 0;  // [begin, end) into the characters
    float width = 0;
};

struct Measurer {
    Font& font;
    int size;
    float Advance(char32_t c) { return static_cast<float>(font.GetGlyph(c, size).advance); }
    float Width(const std::vector<StyledChar>& t, size_t b, size_t e) {
        while (e > b && t[e - 1].c == U' ') --e;  // trailing spaces take no room
        float w = 0;
        for (size_t i = b; i < e; ++i) w += Advance(t[i].c);
        return w;
    }
};

std::vector<Line> BreakLines(const std::vector<StyledChar>& t, Measurer& m, float maxWidth) {
    std::vector<Line> lines;
    size_t start = 0;
    float width = 0;
    size_t breakEnd = 0, breakNext = 0;  // the last place a line may end; 0 = none yet
    auto push = [&](size_t end, size_t next) {
        lines.push_back({start, end, m.Width(t, start, end)});
        start = next;
        breakEnd = breakNext = 0;
        width = 0;
    };
    for (size_t i = 0; i < t.size(); ++i) {
        char32_t c = t[i].c;
        if (c == U'\n') {
            push(i, i + 1);
            continue;
        }
        // Before a CJK character a line may end, unless the character may not start one.
        if (TextLayout::IsCjk(c) && i > start && !NoLineStart(c)) {
            breakEnd = i;
            breakNext = i;
        }
        float adv = m.Advance(c);
        if (width + adv > maxWidth && i > start && c != U' ') {
            if (breakNext > start) {
                size_t next = breakNext;
                push(breakEnd, next);
                while (start < i && t[start].c == U' ') ++start;
                for (size_t k = start; k < i; ++k) width += m.Advance(t[k].c);
            } else {
                push(i, i);
            }
        }
        width += adv;
        if (c == U' ') {
            breakEnd = i;
            breakNext = i + 1;
        }
    }
    lines.push_back({start, t.size(), m.Width(t, start, t.size())});
    return lines;
}

float BlockHeight(size_t lines, float lineHeight, float pitch) {
    return lines == 0 ? 0.0f : pitch * static_cast<float>(lines - 1) + lineHeight;
}

struct Metrics {
    float lineHeight, pitch;
};

Metrics LineMetrics(Font& font, int size, const TextLayoutSettings& s) {
    float lh = static_cast<float>(font.LineHeight(size));
    return {lh, lh * s.lineSpacingScale + s.lineSpacingExtra};
}

bool Fits(const std::vector<StyledChar>& t, Font& font, int size, const TextLayoutSettings& s, Rect rect) {
    Measurer m{font, size};
    std::vector<Line> lines = BreakLines(t, m, s.wrap ? rect.width : std::numeric_limits<float>::infinity());
    Metrics mt = LineMetrics(font, size, s);
    if (BlockHeight(lines.size(), mt.lineHeight, mt.pitch) > rect.height + 1e-3f) return false;
    for (const Line& l : lines)
        if (l.width > rect.width + 1e-3f) return false;
    return true;
}

int ChooseSize(const std::vector<StyledChar>& t, Font& font, const TextLayoutSettings& s, Rect rect) {
    if (!s.autoSize) return std::max(1, s.fontSize);
    int lo = std::max(1, std::min(s.minSize, s.maxSize));
    int hi = std::max(lo, s.maxSize);
    if (Fits(t, font, hi, s, rect)) return hi;
    while (lo < hi) {
        int mid = (lo + hi + 1) / 2;
        if (Fits(t, font, mid, s, rect)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

// Cuts a line so that it (and an ellipsis, when asked) fits the width.
void CutLine(std::vector<StyledChar>& t, Line& line, Measurer& m, float maxWidth, bool ellipsis) {
    float extra = ellipsis ? m.Advance(U'…') : 0;
    Color last = line.end > line.begin ? t[line.end - 1].color : Color::White();
    while (line.end > line.begin && m.Width(t, line.begin, line.end) + extra > maxWidth + 1e-3f) --line.end;
    while (line.end > line.begin && t[line.end - 1].c == U' ') --line.end;
    if (ellipsis) {
        t.insert(t.begin() + static_cast<long>(line.end), StyledChar{U'…', last});
        ++line.end;
    }
    line.width = m.Width(t, line.begin, line.end);
}


// Drops the lines below the rectangle and cuts lines wider than it, as the settings ask.
void ApplyOverflow(std::vector<StyledChar>& t, std::vector<Line>& lines, Measurer& m, const Metrics& mt,
                   const TextLayoutSettings& s, Rect rect, TextLayoutResult& result) {
    bool ellipsis = s.verticalOverflow == TextOverflow::Ellipsis;
    if (s.verticalOverflow != TextOverflow::Overflow) {
        size_t shown = lines.size();
        while (shown > 0 && BlockHeight(shown, mt.lineHeight, mt.pitch) > rect.height + 1e-3f) --shown;
        if (shown < lines.size()) {
            lines.resize(shown);
            result.truncated = true;
            if (ellipsis && shown > 0) CutLine(t, lines.back(), m, rect.width, true);
        }
    }
    if (!s.clipHorizontally || s.wrap) return;
    for (Line& l : lines) {
        if (l.width <= rect.width + 1e-3f) continue;
        size_t before = l.end;
        CutLine(t, l, m, rect.width, ellipsis);
        // An inserted ellipsis moves the later lines' characters along.
        for (Line& k : lines)
            if (&k != &l && k.begin >= before) ++k.begin, ++k.end;
        result.truncated = true;
    }
}

// Places the glyphs of the lines by the alignment; returns the glyphs used, in order.
std::vector<Glyph> PlaceGlyphs(const std::vector<StyledChar>& t, const std::vector<Line>& lines, Font& font, int size,
                               const Metrics& mt, const TextLayoutSettings& s, Rect rect, TextLayoutResult& result) {
    int align = static_cast<int>(s.alignment);
    int col = align % 3, row = align / 3;
    float blockH = result.height;
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.y + rect.height * 0.5f + blockH * 0.5f : rect.y + blockH;
    top = std::nearbyint(top);
    float ascent = static_cast<float>(font.Ascent(size));
    std::vector<Glyph> used;
    result.carets.assign(t.size() + 1, CaretStop{});
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        result.width = std::max(result.width, l.width);
        float x = col == 0 ? rect.x : col == 1 ? rect.x + (rect.width - l.width) * 0.5f : rect.xMax() - l.width;
        x = std::nearbyint(x);
        float baseline = top - ascent - mt.pitch * static_cast<float>(li);
        const float lineTop = baseline + ascent;
        const size_t next = li + 1 < lines.size() ? lines[li + 1].begin : t.size() + 1;
        for (size_t i = l.begin; i < l.end; ++i) {
            const Glyph& g = font.GetGlyph(t[i].c, size);
            result.carets[i] = {x, lineTop - mt.lineHeight, lineTop};
            if (g.width > 0 && g.height > 0 && t[i].c != U' ') {
                LaidGlyph lg;
                lg.character = t[i].c;
                lg.quad = {x + static_cast<float>(g.bearingX), baseline + static_cast<float>(g.bearingY - g.height),
                           static_cast<float>(g.width), static_cast<float>(g.height)};
                lg.color = t[i].color;
                result.glyphs.push_back(lg);
                used.push_back(g);
            }
            x += static_cast<float>(g.advance);
        }
        // The line's end, its break and the characters it dropped stand after its last one.
        for (size_t i = l.end; i < std::min(next, t.size() + 1); ++i) result.carets[i] = {x, lineTop - mt.lineHeight, lineTop};
    }
    return used;
}

// Centres the drawn glyphs themselves on the rectangle's middle.
void CentreOnGlyphs(Rect rect, TextLayoutResult& result) {
    if (result.glyphs.empty()) return;
    float lo = 1e30f, hi = -1e30f;
    for (const LaidGlyph& g : result.glyphs) {
        lo = std::min(lo, g.quad.y);
        hi = std::max(hi, g.quad.yMax());
    }
    float shift = std::nearbyint(rect.y + rect.height * 0.5f - (lo + hi) * 0.5f);
    for (LaidGlyph& g : result.glyphs) g.quad.y += shift;
    for (CaretStop& c : result.carets) c.bottom += shift, c.top += shift;
}

}  // namespace

bool TextLayout::IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

std::vector<StyledChar> TextLayout::Parse(std::string_view utf8, bool richText, Color base) {
    std::u32string s = DecodeUtf8(utf8);
    std::vector<StyledChar> out;
    out.reserve(s.size());
    std::vector<Color> stack{base};
    for (size_t i = 0; i < s.size(); ++i) {
        if (richText && s[i] == U'<') {
            size_t close = s.find(U'>', i + 1);
            if (close != std::u32string::npos &&
                ApplyTag(std::u32string_view(s).substr(i + 1, close - i - 1), stack, base)) {
                i = close;
                continue;
            }
        }
        if (s[i] == U'\r') continue;
        out.push_back({s[i], stack.back()});
    }
    return out;
}

Vec2 TextLayout::PreferredSize(std::string_view utf8, const TextLayoutSettings& s, float width) {
    FontPtr font = s.font ? s.font : Fonts::Default();
    if (!font) return {0, 0};
    std::vector<StyledChar> t = Parse(utf8, s.richText, s.color);
    int size = std::max(1, s.fontSize);
    Measurer m{*font, size};
    std::vector<Line> lines = BreakLines(t, m, width > 0 && s.wrap ? width : std::numeric_limits<float>::infinity());
    float w = 0;
    for (const Line& l : lines) w = std::max(w, l.width);
    Metrics mt = LineMetrics(*font, size, s);
    return {w, BlockHeight(lines.size(), mt.lineHeight, mt.pitch)};
}

TextLayoutResult TextLayout::Layout(std::string_view utf8, const TextLayoutSettings& s, Rect rect) {
    TextLayoutResult result;
    FontPtr font = s.font ? s.font : Fonts::Default();
    if (!font) return result;
    std::vector<StyledChar> t = Parse(utf8, s.richText, s.color);
    int size = ChooseSize(t, *font, s, rect);
    result.fontSize = size;
    Measurer m{*font, size};
    std::vector<Line> lines = BreakLines(t, m, s.wrap ? rect.width : std::numeric_limits<float>::infinity());
    Metrics mt = LineMetrics(*font, size, s);
    ApplyOverflow(t, lines, m, mt, s, rect, result);
    result.lineCount = static_cast<int>(lines.size());
    result.height = BlockHeight(lines.size(), mt.lineHeight, mt.pitch);
    std::vector<Glyph> used = PlaceGlyphs(t, lines, *font, size, mt, s, rect, result);
    if (s.midlineOnGlyphs && static_cast<int>(s.alignment) / 3 == 1) CentreOnGlyphs(rect, result);
    // The atlas may have grown while glyphs were added: texture coordinates come last.
    result.atlas = font->Atlas(size);
    float aw = static_cast<float>(std::max(1, result.atlas->width()));
    float ah = static_cast<float>(std::max(1, result.atlas->height()));
    for (size_t i = 0; i < result.glyphs.size(); ++i) {
        const Glyph& g = used[i];
        result.glyphs[i].uv = {static_cast<float>(g.x) / aw, static_cast<float>(g.y) / ah,
                               static_cast<float>(g.width) / aw, static_cast<float>(g.height) / ah};
    }
    return result;
}

}  // namespace sky
