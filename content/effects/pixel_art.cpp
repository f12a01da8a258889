/*
 * Turns text rows, simple shapes and paint callbacks into sprites, and supplies the brushes those
 * callbacks draw with. Each sprite function creates a texture, writes its texels and hands it to
 * Finish, which applies the texels and wraps the whole texture in a sprite. The brushes only
 * change the texture they are given, so applying it stays with the caller. PaintArc is a chain of
 * PaintLine strokes, and both PaintLine and PaintDisc write through Blend, while FillTexels
 * overwrites directly.
 */
#include "content/effects/pixel_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace content {

namespace {
// Runs after the last texel write, since it applies the texture. The sprite rect spans the full
// texture, so pivot01 is a fraction of all of it, clear margins included.
sky::SpritePtr Finish(const std::shared_ptr<sky::Texture>& texture, const std::string& name, sky::Vec2 pivot01,
                      float ppu) {
    texture->filterMode = sky::FilterMode::Point;
    texture->Apply();
    auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return sky::Sprite::CreateNormalized(texture, {0, 0, w, h}, pivot01, ppu, name);
}
}  // namespace

sky::SpritePtr PixelSprite(const std::string& name, const std::vector<std::string>& rows,
                           std::initializer_list<PixelInk> inks, sky::Vec2 pivot01, float pixelsPerUnit) {
    // The widest row sets the width and shorter rows stay clear on their right. With no rows at
    // all the result is a single clear texel.
    int height = static_cast<int>(rows.size());
    int width = 0;
    for (const std::string& row : rows) width = std::max(width, static_cast<int>(row.size()));
    auto texture = sky::Texture::Create(std::max(width, 1), std::max(height, 1), name);
    // Characters without an ink are never written below, so this fill is what makes them clear.
    texture->Fill({0, 0, 0, 0});
    for (int y = 0; y < height; ++y) {
        const std::string& row = rows[static_cast<size_t>(y)];
        // Rows come top first but texel rows count from the bottom, hence the flip: of 9 rows, row
        // 0 lands at y 8 and row 8 at y 0. The ink loop does not stop at a match, so if a key is
        // listed twice the later colour wins.
        for (int x = 0; x < static_cast<int>(row.size()); ++x)
            for (const PixelInk& ink : inks)
                if (ink.key == row[static_cast<size_t>(x)]) texture->SetPixel32(x, height - 1 - y, ink.color);
    }
    return Finish(texture, name, pivot01, pixelsPerUnit);
}

sky::SpritePtr RingSprite(const std::string& name, int size, int thickness, sky::Color32 color, float pixelsPerUnit) {
    auto texture = sky::Texture::Create(size, size, name);
    // Size 24 with thickness 3 gives radii 12 and 9. A thickness of half the size or more leaves
    // no hole.
    float outer = static_cast<float>(size) * 0.5f, inner = outer - static_cast<float>(thickness);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the texel's centre, which keeps the ring symmetric: at size 24 the
            // outer columns sit at -11.5 and 11.5.
            float dx = static_cast<float>(x) + 0.5f - outer, dy = static_cast<float>(y) + 0.5f - outer;
            float r = std::sqrt(dx * dx + dy * dy);
            texture->SetPixel32(x, y, r <= outer && r >= inner ? color : sky::Color32{0, 0, 0, 0});
        }
    return Finish(texture, name, {0.5f, 0.5f}, pixelsPerUnit);
}

sky::SpritePtr PaintedSprite(const std::string& name, int width, int height,
                             const std::function<void(sky::Texture&)>& paint, sky::Vec2 pivot01, float pixelsPerUnit) {
    auto texture = sky::Texture::Create(std::max(width, 1), std::max(height, 1), name);
    texture->Fill({0, 0, 0, 0});
    // An empty callback is allowed and leaves the sprite fully clear.
    if (paint) paint(*texture);
    return Finish(texture, name, pivot01, pixelsPerUnit);
}

void FillTexels(sky::Texture& t, int x0, int y0, int x1, int y1, sky::Color32 color) {
    // The loop bounds do the clipping, so a box outside the texture or with swapped corners draws
    // nothing. Texels are replaced, not blended, so a clear colour erases.
    for (int y = std::max(y0, 0); y < std::min(y1, t.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, t.width()); ++x) t.SetPixel32(x, y, color);
}

sky::SpritePtr BlockSprite(const std::string& name, int width, int height, sky::Color32 color, float pixelsPerUnit) {
    auto texture = sky::Texture::Create(width, height, name);
    texture->Fill(color);
    return Finish(texture, name, {0.5f, 0.5f}, pixelsPerUnit);
}

namespace {

void Blend(sky::Texture& t, int x, int y, sky::Color32 c) {
    if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) return;
    const sky::Color32 under = t.GetPixel32(x, y);
    // Over a clear texel the colour is stored unmixed, because mixing with its black would darken
    // the result.
    if (c.a == 255 || under.a == 0) {
        t.SetPixel32(x, y, c);
        return;
    }
    const float a = static_cast<float>(c.a) / 255.0f;
    // The result is cut down to a whole number: 101 under 200 at alpha 51 (a fifth) is 120.8 and
    // becomes 120.
    auto mix = [a](uint8_t below, uint8_t over) {
        return static_cast<uint8_t>(static_cast<float>(below) * (1 - a) + static_cast<float>(over) * a);
    };
    // Keeping the larger alpha means a translucent stroke never makes an opaque texel see-through.
    t.SetPixel32(x, y, {mix(under.r, c.r), mix(under.g, c.g), mix(under.b, c.b), std::max(under.a, c.a)});
}

}  // namespace

void PaintDisc(sky::Texture& t, float cx, float cy, float radius, sky::Color32 color) {
    // The box is rounded outwards so no rim texel is missed. Each texel is visited once, so a
    // translucent disc blends evenly, and Blend drops those off the texture.
    for (int y = static_cast<int>(std::floor(cy - radius)); y <= static_cast<int>(std::ceil(cy + radius)); ++y)
        for (int x = static_cast<int>(std::floor(cx - radius)); x <= static_cast<int>(std::ceil(cx + radius)); ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            if (dx * dx + dy * dy <= radius * radius) Blend(t, x, y, color);
        }
}

void PaintLine(sky::Texture& t, float x0, float y0, float x1, float y1, float thickness, sky::Color32 color) {
    // A thinner disc could slip between texel centres too often and leave gaps in the stroke.
    const float r = std::max(0.5f, thickness / 2);
    // Two stamps per texel along the longer axis: 10 texels across and 1 up gives 20 steps. The
    // minimum of 1 avoids a division by zero when both ends coincide.
    const int steps = std::max(1, static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)) * 2));
    // Blended strokes would darken where the discs overlap: a translucent
    // stroke is stamped into a mask first and blended once.
    std::vector<bool> covered(static_cast<size_t>(t.width() * t.height()), false);
    for (int i = 0; i <= steps; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(steps);
        const float cx = x0 + (x1 - x0) * k, cy = y0 + (y1 - y0) * k;
        for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r)); ++y)
            for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r)); ++x) {
                // Must come before the mask is indexed, as a negative x would otherwise point into
                // the row before.
                if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) continue;
                const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
                if (dx * dx + dy * dy > r * r) continue;
                const size_t at = static_cast<size_t>(y * t.width() + x);
                if (covered[at]) continue;
                covered[at] = true;
                Blend(t, x, y, color);
            }
    }
}

void PaintArc(sky::Texture& t, float cx, float cy, float radius, float fromDegrees, float toDegrees, float width,
              sky::Color32 color) {
    constexpr float kDegToRad = 3.14159265f / 180;
    // About one chord per texel of arc: 90 degrees at radius 10 gives 15. At least two are needed,
    // because a single chord would be drawn only at its thin end.
    const int steps = std::max(2, static_cast<int>(std::fabs(toDegrees - fromDegrees) * kDegToRad * radius));
    float px = cx + std::cos(fromDegrees * kDegToRad) * radius, py = cy + std::sin(fromDegrees * kDegToRad) * radius;
    for (int i = 1; i <= steps; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(steps);
        const float a = (fromDegrees + (toDegrees - fromDegrees) * k) * kDegToRad;
        const float x = cx + std::cos(a) * radius, y = cy + std::sin(a) * radius;
        // Width 6 is 6 halfway along and falls to the floor of 1 at the end, so the tip stays
        // visible.
        const float taper = std::max(1.0f, width * std::sin(3.14159265f * k));
        PaintLine(t, px, py, x, y, taper, color);
        px = x;
        py = y;
    }
}

}  // namespace content
