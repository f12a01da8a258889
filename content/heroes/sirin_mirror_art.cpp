/*
 * Paints the mirror frame, portal, cracks, shard offsets and slash frames from fixed formulas, so
 * each run gives the same pictures. Draw calls one painter per piece and gathers the results, and
 * SirinMirrorArtwork holds them in a function-local static. The first call does the painting, and
 * later calls return the same set.
 */
#include "content/heroes/sirin_mirror_art.h"

#include <cmath>
#include <string>

#include "content/effects/pixel_art.h"

namespace content {
namespace {

constexpr sky::Color32 kGold{236, 196, 120, 255}, kViolet{190, 110, 255, 255}, kPink{242, 150, 230, 255},
    kGlass{255, 255, 255, 230}, kDeep{60, 20, 90, 255};

// An oval ring with small gems round it, 33:36 like the mirror's grid.
sky::SpritePtr Frame() {
    return PaintedSprite("西琳.MirrorFrame", 66, 72, [](sky::Texture& t) {
        for (int y = 0; y < 72; ++y)
            for (int x = 0; x < 66; ++x) {
                // Dividing by the two radii turns the oval into a unit circle, so r is 1 on its
                // line; the band is violet inside 1 and gold outside.
                const float dx = (x + 0.5f - 33) / 25.5f, dy = (y + 0.5f - 36) / 26;
                const float r = std::sqrt(dx * dx + dy * dy);
                if (r > 0.95f && r < 1.08f) t.SetPixel32(x, y, r < 1.0f ? kViolet : kGold);
            }
        for (int i = 0; i < 12; ++i) {
            const float a = i * 0.5236f;
            PaintDisc(t, 33 + std::cos(a) * 27, 36 + std::sin(a) * 27.5f, 1.6f, i % 2 ? kPink : kGold);
        }
        PaintDisc(t, 33, 66, 3, kPink);
    }, {0.5f, 0.5f});
}

sky::SpritePtr Portal() {
    return PaintedSprite("西琳.Portal", 32, 32, [](sky::Texture& t) {
        PaintDisc(t, 16, 16, 13, {40, 10, 60, 200});
        for (int arm = 0; arm < 3; ++arm)
            for (float s = 0; s < 1; s += 0.04f) {
                // The arms start 120 degrees apart; along each, s turns the point by up to 5.5
                // radians while the radius grows from 2 to nearly 13, the disc's rim.
                const float a = arm * 2.094f + s * 5.5f, r = 2 + s * 11;
                PaintDisc(t, 16 + std::cos(a) * r, 16 + std::sin(a) * r, 1.1f, arm == 1 ? kPink : kViolet);
            }
    }, {0.5f, 0.5f});
}

// Cracks radiating from the centre, with a few rings between them.
sky::SpritePtr Cracks() {
    return PaintedSprite("西琳.Cracks", 240, 135, [](sky::Texture& t) {
        for (int i = 0; i < 14; ++i) {
            const float a = i * 0.4488f + 0.2f * std::sin(i * 7.0f);
            float x = 120, y = 67;
            for (int seg = 0; seg < 6; ++seg) {
                // Lengths run 12, 16, 20 twice, 96 in all: steep cracks reach the top and bottom,
                // 67 away, and sideways ones stop short of the edge at 120.
                const float b = a + 0.35f * std::sin(i * 3.0f + seg * 1.7f), len = 12 + 4 * (seg % 3);
                PaintLine(t, x, y, x + std::cos(b) * len, y + std::sin(b) * len, 1, kGlass);
                x += std::cos(b) * len;
                y += std::sin(b) * len;
            }
        }
        for (float r : {18.0f, 41.0f, 70.0f}) PaintArc(t, 120, 67, r, 0, 360, 0.8f, {255, 255, 255, 150});
    }, {0.5f, 0.5f});
}

// One grey cell per shard region of the 8 x 6 glass grid, shifted in red and green.
sky::TexturePtr ShardOffsets() {
    auto t = sky::Texture::Create(8, 6, "西琳.ShardUV");
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // 128 plus or minus 40 stays within 88 to 168, so the cast to a byte can't wrap; cell
            // (0, 0) gets red 128 and green 168.
            const int r = 128 + static_cast<int>(40 * std::sin(x * 2.3f + y * 1.1f));
            const int g = 128 + static_cast<int>(40 * std::cos(x * 1.7f - y * 2.9f));
            t->SetPixel32(x, y, {static_cast<uint8_t>(r), static_cast<uint8_t>(g), 128, 255});
        }
    t->filterMode = sky::FilterMode::Bilinear;
    t->Apply();
    return t;
}

std::vector<sky::SpritePtr> Slash() {
    std::vector<sky::SpritePtr> frames;
    for (int f = 0; f < 8; ++f) {
        const float p = (f + 1) / 8.0f;
        frames.push_back(PaintedSprite("西琳.Slash" + std::to_string(f), 64, 64, [&](sky::Texture& t) {
            // The arc opens from 34 degrees in frame 0 to its full 170 in frame 4; the later
            // frames only thin the pink, down to 1.7 in frame 7.
            const float from = 200 - 170 * std::min(1.0f, p * 1.6f), to = 200;
            PaintArc(t, 32, 32, 26, from, to, 4.5f * (1.2f - p) + 0.8f, kPink);
            PaintArc(t, 32, 32, 26, from, to, 1.5f, {255, 255, 255, 255});
        }, {0.5f, 0.5f}));
    }
    return frames;
}

SirinMirrorArt Draw() {
    SirinMirrorArt a;
    a.frame = Frame();
    a.portal = Portal();
    a.cracks = Cracks();
    a.shardUV = ShardOffsets();
    a.slash = Slash();
    return a;
}

}  // namespace

const SirinMirrorArt& SirinMirrorArtwork() {
    static const SirinMirrorArt art = Draw();
    return art;
}

}  // namespace content
