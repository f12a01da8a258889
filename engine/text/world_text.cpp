#include "engine/text/world_text.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/painter.h"
#include "engine/text/text_draw.h"

namespace sky {

namespace {

struct Layout {
    std::vector<std::u32string> lines;
    std::vector<float> widths;  // raster pixels
    float width = 0;
    float lineHeight = 0;
    float ascent = 0;
};

Layout MakeLayout(Font& font, const std::string& text, int size, float spacing) {
    Layout l;
    const std::u32string all = DecodeUtf8(text);
    size_t start = 0;
    for (;;) {
        const size_t nl = all.find(U'\n', start);
        l.lines.push_back(all.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start));
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    for (const auto& line : l.lines) {
        l.widths.push_back(font.MeasureLine(line, size));
        l.width = std::max(l.width, l.widths.back());
    }
    l.lineHeight = static_cast<float>(font.LineHeight(size)) * spacing;
    l.ascent = static_cast<float>(font.Ascent(size));
    return l;
}

// Anchor offset of the block's top-left corner, in raster pixels (y up).
Vec2 AnchorOrigin(TextAnchor a, float w, float h) {
    const int col = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
    return {-w * 0.5f * static_cast<float>(col), h * 0.5f * static_cast<float>(row)};
}

}  // namespace

Vec2 WorldText::WorldSize() const {
    FontPtr f = font ? font : Fonts::Default();
    const Layout l = MakeLayout(*f, text, fontSize, lineSpacing);
    return {l.width * characterSize, l.lineHeight * static_cast<float>(l.lines.size()) * characterSize};
}

Bounds WorldText::bounds() const {
    const Vec2 size = WorldSize() * std::max(std::abs(transform()->lossyScale().x), std::abs(transform()->lossyScale().y));
    const Vec3 p = transform()->position();
    // Generous: centred on the object with the whole size each way, whatever the anchor.
    return {p, {size.x, size.y, 0}};
}

void WorldText::Draw(DrawContext& ctx) {
    if (text.empty()) return;
    FontPtr f = font ? font : Fonts::Default();
    const Layout l = MakeLayout(*f, text, fontSize, lineSpacing);
    const float blockH = l.lineHeight * static_cast<float>(l.lines.size());
    const Vec2 origin = AnchorOrigin(anchor, l.width, blockH);
    const Mat4& m = transform()->localToWorldMatrix();
    DrawState s = BaseState(ctx);
    s.tint = color;
    for (size_t li = 0; li < l.lines.size(); ++li) {
        const float free = l.width - l.widths[li];
        float penX = origin.x + (alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? free * 0.5f : free);
        const float baseline = origin.y - l.ascent - l.lineHeight * static_cast<float>(li);
        DrawTextLine(ctx.painter, *f, l.lines[li], fontSize, {penX, baseline}, characterSize, m, s);
    }
}

}  // namespace sky
