/*
 * Paints the hero's meteors, spark and Ember gauge in code and gathers them, with the skins and
 * portrait drawn by the figure code, into one PhainonArt. Each painter here fills its own canvas
 * and hands back a finished sprite, and nothing is kept between calls. Round and tapering shapes
 * are tested at texel centres, hence the half added to x and y. The gauge's sizes come from
 * constants in the header that the HUD widget also reads, so bar and pips stay in step.
 */
#include "content/heroes/phainon_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/effects/pixel_art.h"
#include "content/heroes/phainon_figure.h"
#include "engine/render/texture.h"
#include "game/heroes/phainon/phainon.h"

namespace content {
namespace {

// At this scale the 16-texel meteor is one world unit across and the 48-texel one three.
constexpr float kPixelsPerUnit = 16;

// Drops writes outside the canvas, so a shape that overruns the edge loses texels instead of
// failing.
void Put(sky::Texture& t, int x, int y, sky::Color32 c) {
    if (x >= 0 && y >= 0 && x < t.width() && y < t.height()) t.SetPixel32(x, y, c);
}

sky::SpritePtr Square(int size, const std::string& name, sky::Vec2 pivot = {0.5f, 0.5f}) {
    auto texture = sky::Texture::Create(size, size, name);
    texture->Fill({0, 0, 0, 0});
    return sky::Sprite::CreateNormalized(texture, {0, 0, float(size), float(size)}, pivot, kPixelsPerUnit,
                                         name);
}

// A burning rock with a short flame tail trailing upwards.
sky::SpritePtr Meteor(int size, const std::string& name) {
    sky::SpritePtr sprite = Square(size, name);
    sky::Texture& t = *sprite->texture();
    // The rock sits below the middle to leave room for the tail: at size 16, c is 8, r is 4.48 and
    // the rock's centre is at height 6.4. The tail narrows to nothing at the canvas top, 9.6
    // texels higher.
    float c = size / 2.0f, r = size * 0.28f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c * 0.8f;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d <= r) {
                bool rim = d > r - 1.5f;
                Put(t, x, y, rim ? sky::Color32{255, 120, 30, 255} : sky::Color32{110, 60, 40, 255});
            } else if (dy > 0 && std::fabs(dx) < r * (1 - dy / (size - c * 0.8f))) {
                // Green drops by 8 per texel of height, turning yellow to red. The cap holds it at
                // 50 or more: 27.3 texels up in the big meteor, 200 - 218 would wrap round in the
                // uint8_t.
                Put(t, x, y, sky::Color32{255, uint8_t(200 - std::min(150, int(dy * 8))), 60, 200});
            }
        }
    sprite->texture()->Apply();
    return sprite;
}

sky::SpritePtr Dot(int size, sky::Color32 fill, sky::Color32 rim, const std::string& name) {
    sky::SpritePtr sprite = Square(size, name);
    sky::Texture& t = *sprite->texture();
    float c = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // At size 4 the four middle texels lie 0.71 from the centre and take the fill, their
            // side neighbours at 1.58 take the rim, and the corners at 2.12 stay clear.
            float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            if (d <= c) Put(t, x, y, d > c - 1.2f ? rim : fill);
        }
    t.Apply();
    return sprite;
}

// The Ember row's bar, one texel a HUD pixel: a dark plate rimmed in gold with
// a socket under each pip, so an empty row still shows what it can hold.
sky::SpritePtr Backdrop(const std::string& name) {
    const int w = static_cast<int>(kPhainonEmberRowPixels.x), h = static_cast<int>(kPhainonEmberRowPixels.y);
    auto texture = sky::Texture::Create(w, h, name);
    texture->Fill({0, 0, 0, 0});
    sky::Texture& t = *texture;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
            const bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            if (!corner) Put(t, x, y, rim ? sky::Color32{214, 160, 72, 255} : sky::Color32{52, 30, 26, 235});
        }
    for (int i = 1; i <= 白厄::kEmberPips; ++i) {
        // Must match the pip positions in AddEmberWidget. Pip 1 gives 5.9, cut to 5, so its socket
        // covers columns 2 to 7.
        const int centre = static_cast<int>((i - 0.5f) * kPhainonPipSpacingPixels + 1);
        for (int y = 2; y < h - 2; ++y)
            for (int x = centre - 3; x < centre + 3; ++x)
                Put(t, x, y, {28, 16, 16, 255});
    }
    texture->Apply();
    return sky::Sprite::CreateNormalized(texture, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, kPixelsPerUnit,
                                         name);
}

// One point of Ember: a glowing coal, white-hot at the heart.
sky::SpritePtr Pip(const std::string& name) {
    return PixelSprite(
        name,
        {"..yyyy..", ".yOwwOy.", "yOwwOOOy", "oOwOOOOo", "oOOOOOOo", "roOOOOor", ".roooor.", "..rrrr.."},
        {{'y', {255, 214, 96, 255}},
         {'o', {255, 140, 44, 255}},
         {'O', {255, 176, 60, 255}},
         {'w', {255, 244, 200, 255}},
         {'r', {204, 64, 30, 255}}},
        {0.5f, 0.5f}, kPixelsPerUnit);
}

// How deep inside the badge's flame a point lies: 1 on its core line, 0 at
// its edge, below 0 outside. A round root tapering to a tip that leans back.
float FlameDepth(float x, float y) {
    constexpr float kRoot = 4.4f, kRadius = 4.0f, kTip = 13.2f, kMiddle = 5.5f;
    if (y <= kRoot) return 1 - std::hypot(x - kMiddle, y - kRoot) / kRadius;
    // k runs from 0 at the root to 1 at the tip. At k = 0 the half-width equals kRadius, so the
    // taper joins the round root without a step; at the tip it reaches 0, and the test below
    // avoids dividing by it.
    const float k = (y - kRoot) / (kTip - kRoot), half = kRadius * (1 - k) * (1 - 0.3f * k);
    return half <= 0 ? -1.0f : 1 - std::fabs(x - (kMiddle - 1.6f * k * k)) / half;
}

// Depth and lowness add up, so the same depth looks cooler higher up. On the core line at row 4
// heat is about 0.7 + 0.36 and gives white; at the edge of that row only 0.36 is left and gives
// red.
sky::Color32 FlameColour(float depth, float lowness) {
    const float heat = depth * 0.7f + lowness * 0.5f;
    if (heat > 0.95f) return {255, 246, 206, 255};
    if (heat > 0.7f) return {255, 214, 90, 255};
    if (heat > 0.42f) return {255, 136, 40, 255};
    return {210, 56, 30, 255};
}

// The Ember row's badge: a flame, white-hot at its root and red at its edge,
// with a dark rim so it reads over any ground.
sky::SpritePtr Flame(const std::string& name) {
    const int w = static_cast<int>(kPhainonEmberFlamePixels.x),
              h = static_cast<int>(kPhainonEmberFlamePixels.y);
    auto texture = sky::Texture::Create(w, h, name);
    texture->Fill({0, 0, 0, 0});
    auto inside = [&](int x, int y) {
        // The bounds test comes first, so neighbours off the canvas count as outside.
        return x >= 0 && y >= 0 && x < w && y < h && FlameDepth(x + 0.5f, y + 0.5f) >= 0;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (inside(x, y))
                Put(*texture, x, y, FlameColour(FlameDepth(x + 0.5f, y + 0.5f), 1 - y / float(h)));
            else if (inside(x - 1, y) || inside(x + 1, y) || inside(x, y - 1) || inside(x, y + 1))
                Put(*texture, x, y, {46, 18, 16, 255});
        }
    texture->Apply();
    return sky::Sprite::CreateNormalized(texture, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, kPixelsPerUnit,
                                         name);
}

}  // namespace

PhainonArt DrawPhainonArt() {
    PhainonArt art;
    art.normal = DrawPhainonSkin(false, "白厄.Normal");
    art.transformed = DrawPhainonSkin(true, "白厄.Transformation");
    art.meteor = Meteor(16, "白厄.Meteor");
    art.hugeMeteor = Meteor(48, "白厄.HugeMeteor");
    art.spark = Dot(4, {255, 230, 140, 255}, {255, 170, 60, 255}, "白厄.Spark");
    art.pip = Pip("白厄.EmberPip");
    art.pipBackdrop = Backdrop("白厄.EmberBackdrop");
    art.emberFlame = Flame("白厄.EmberFlame");
    art.portrait = DrawPhainonPortrait();
    return art;
}

}  // namespace content
