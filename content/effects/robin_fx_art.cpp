/*
 * Paints the note and the two hit animations texel by texel. Both animations go through Frames,
 * which draws a star that grows over the first frames and then hands over to shards of the same
 * star flying apart, so the two painters share one size and one ray length. Nothing is kept
 * between calls: each call asks for its sprites again, so a caller that needs them often should
 * hold on to the result.
 */
#include "content/effects/robin_fx_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/effects/pixel_art.h"
#include "engine/render/texture.h"

namespace content {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr sky::Color32 kCyan{117, 236, 241, 255};
constexpr sky::Color32 kViolet{196, 140, 255, 255};
constexpr sky::Color32 kCore{236, 252, 255, 255};

// Keep t within 0..1, or the rounded sum can leave the range of a byte. The result is opaque
// whatever alphas come in; PaintShards sets its own alpha afterwards.
sky::Color32 Blend(sky::Color32 a, sky::Color32 b, float t) {
    auto mix = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), 255};
}

// Eight rays from the centre, `length` texels long, cyan at the root and
// violet at the tips, the diagonals shorter; the core `core` texels wide.
void PaintStar(sky::Texture& t, int size, float length, int core) {
    const int c = size / 2;
    FillTexels(t, c - core / 2, c - core / 2, c - core / 2 + core, c - core / 2 + core, kCore);
    for (int ray = 0; ray < 8; ++ray) {
        const float angle = kTau * static_cast<float>(ray) / 8;
        const float reach = ray % 2 == 0 ? length : length * 0.6f;
        for (float d = 1; d <= reach; d += 1) {
            const int x = c + static_cast<int>(std::lround(std::cos(angle) * d));
            const int y = c + static_cast<int>(std::lround(std::sin(angle) * d));
            // Dividing by reach + 1 stops the tip just short of pure violet: a ray of 12 ends at
            // 12/13.
            FillTexels(t, x, y, x + 1, y + 1, Blend(kCyan, kViolet, d / (reach + 1)));
        }
    }
}

// The star broken into loose pixels drifting outward: every other texel of
// each ray, pushed out by `drift`, fewer and dimmer as `fade` goes to 1.
void PaintShards(sky::Texture& t, int size, float length, float drift, float fade) {
    const int c = size / 2;
    const auto alpha = static_cast<uint8_t>(std::lround(255 * (1 - 0.75f * fade)));
    for (int ray = 0; ray < 8; ++ray) {
        // The rays also turn as they fade, by up to half the gap between two rays (22.5 degrees).
        const float angle = kTau * (static_cast<float>(ray) + 0.5f * fade) / 8;
        const float reach = ray % 2 == 0 ? length : length * 0.6f;
        // The gap between shards widens from 2 texels to 5: at fade 1 an axis ray of 12 keeps only
        // d = 2, 7 and 12.
        const int step = 2 + static_cast<int>(fade * 3);
        for (int d = 2 + ray % 2; d <= static_cast<int>(reach); d += step) {
            // Shards can pass the texture's rim. In the last large frame d = 12 plus drift 6 gives
            // 18, while the centre is 14 texels from the edge, so FillTexels has to cope with
            // outside coordinates.
            const float r = static_cast<float>(d) + drift;
            const int x = c + static_cast<int>(std::lround(std::cos(angle) * r));
            const int y = c + static_cast<int>(std::lround(std::sin(angle) * r));
            sky::Color32 ink = Blend(kCyan, kViolet, static_cast<float>(d) / (reach + 1));
            ink.a = alpha;
            FillTexels(t, x, y, x + 1, y + 1, ink);
        }
    }
}

// The first `burst` frames end on the full ray length; the `fading` ones run fade from 1 / fading
// to exactly 1. With 3 and 7 and a length of 12, the rays are 4, 8 and 12 long, then fade goes
// 1/7, 2/7 and so on.
std::vector<sky::SpritePtr> Frames(const char* name, int size, int burst, int fading, float length) {
    std::vector<sky::SpritePtr> frames;
    for (int i = 0; i < burst + fading; ++i) {
        const std::string frameName = std::string(name) + "_" + std::to_string(i);
        frames.push_back(PaintedSprite(frameName, size, size, [=](sky::Texture& t) {
            if (i < burst) {
                PaintStar(t, size, length * static_cast<float>(i + 1) / static_cast<float>(burst), 2 + (i == burst - 1 ? 1 : 0));
            } else {
                const float fade = static_cast<float>(i - burst + 1) / static_cast<float>(fading);
                PaintShards(t, size, length, fade * length * 0.5f, fade);
            }
        }, {0.5f, 0.5f}, 16));
    }
    return frames;
}

}  // namespace

sky::SpritePtr RobinNoteSprite() {
    return PixelSprite("RobinNote", {
        "..cc..",
        "..cvv.",
        "..c.vv",
        "..c..v",
        "..c...",
        "vvc...",
        "vvv...",
        ".vv...",
    }, {{'c', kCyan}, {'v', kViolet}}, {0.5f, 0.5f}, 16);
}

std::vector<sky::SpritePtr> RobinHitFrames() { return Frames("RobinHit", 28, 3, 7, 12); }

std::vector<sky::SpritePtr> RobinSmallHitFrames() { return Frames("RobinSmallHit", 14, 2, 3, 6); }

}  // namespace content
