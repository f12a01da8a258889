#include "engine/text/text_draw.h"

#include <cmath>

namespace sky {

float DrawTextLine(Painter& painter, Font& font, std::u32string_view line, int pixelSize, Vec2 pen, float scale,
                   const Mat4& m, DrawState s) {
    const float startX = pen.x;
    for (char32_t c : line) {
        const Glyph& g = font.GetGlyph(c, pixelSize);
        if (g.width > 0 && g.height > 0) {
            const std::shared_ptr<Texture>& atlas = font.Atlas(pixelSize);
            s.texture = atlas.get();
            const float x0 = std::floor(pen.x) + static_cast<float>(g.bearingX), y1 = pen.y + static_cast<float>(g.bearingY);
            const float x1 = x0 + static_cast<float>(g.width), y0 = y1 - static_cast<float>(g.height);
            const Vec3 corners[4] = {m.MultiplyPoint({x0 * scale, y0 * scale, 0}), m.MultiplyPoint({x1 * scale, y0 * scale, 0}),
                                     m.MultiplyPoint({x1 * scale, y1 * scale, 0}), m.MultiplyPoint({x0 * scale, y1 * scale, 0})};
            const float aw = static_cast<float>(atlas->width()), ah = static_cast<float>(atlas->height());
            painter.DrawQuad(corners, s, {g.x / aw, g.y / ah, g.width / aw, g.height / ah});
        }
        pen.x += static_cast<float>(g.advance);
    }
    return pen.x - startX;
}

}  // namespace sky
