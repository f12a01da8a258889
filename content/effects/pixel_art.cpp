#include "content/effects/pixel_art.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace content {

namespace {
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
    int height = static_cast<int>(rows.size());
    int width = 0;
    for (const std::string& row : rows) width = std::max(width, static_cast<int>(row.size()));
    auto texture = sky::Texture::Create(std::max(width, 1), std::max(height, 1), name);
    texture->Fill({0, 0, 0, 0});
    for (int y = 0; y < height; ++y) {
        const std::string& row = rows[static_cast<size_t>(y)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x)
            for (const PixelInk& ink : inks)
                if (ink.key == row[static_cast<size_t>(x)]) texture->SetPixel32(x, height - 1 - y, ink.color);
    }
    return Finish(texture, name, pivot01, pixelsPerUnit);
}

sky::SpritePtr RingSprite(const std::string& name, int size, int thickness, sky::Color32 color, float pixelsPerUnit) {
    auto texture = sky::Texture::Create(size, size, name);
    float outer = static_cast<float>(size) * 0.5f, inner = outer - static_cast<float>(thickness);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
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
    if (paint) paint(*texture);
    return Finish(texture, name, pivot01, pixelsPerUnit);
}

void FillTexels(sky::Texture& t, int x0, int y0, int x1, int y1, sky::Color32 color) {
    for (int y = std::max(y0, 0); y < std::min(y1, t.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, t.width()); ++x) t.SetPixel32(x, y, color);
}

sky::SpritePtr BlockSprite(const std::string& name, int width, int height, sky::Color32 color, float pixelsPerUnit) {
    auto texture = sky::Texture::Create(width, height, name);
    texture->Fill(color);
    return Finish(texture, name, {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace content
