/*
 * Builds the sprites of the ultimate on first use and keeps each in a function-local static, so
 * later calls return the same sprite. The null check stands apart from the declaration, so a build
 * that yields null is tried again on the next call. The figure comes from a character map, the
 * rest from fill, line and disc calls in which later paint covers earlier paint. The feather
 * painter serves both the lone sprite and the spare corner of the wings texture, which keeps the
 * two alike.
 */
#include "content/effects/robin_ultimate_art.h"

#include <cmath>

#include "content/effects/pixel_art.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace content {

// The rows run from the head down to the feet, and the pivot height of 0 puts the last row on the
// ground. At 16 texels a unit the figure stands 1.5 units tall.
sky::SpritePtr RobinPerformerStandInSprite() {
    static sky::SpritePtr sprite;
    if (!sprite)
        sprite = PixelSprite("RobinStandIn",
                             {
                                 "....yyyy....",
                                 "...y....y...",
                                 "....hhhh....",
                                 "...hhhhhh...",
                                 "..hhsssshh..",
                                 "..hhsesesh..",
                                 "..hhssssh...",
                                 "..hh.ss.hh..",
                                 "..hwwwwwwh..",
                                 ".pwwwrrwwwp.",
                                 ".pwwwrrwwwp.",
                                 "..swwwwwws..",
                                 "..swwwwwws..",
                                 "...wwwwww...",
                                 "..wwppppww..",
                                 "..wppwwppw..",
                                 ".wwwwwwwwww.",
                                 ".wppwwwwppw.",
                                 "wwwwwwwwwwww",
                                 "....s..s....",
                                 "....s..s....",
                                 "....s..s....",
                                 "...pp..pp...",
                                 "...pp..pp...",
                             },
                             {{'y', {255, 226, 140, 255}},
                              {'h', {70, 60, 120, 255}},
                              {'s', {255, 222, 205, 255}},
                              {'e', {60, 120, 200, 255}},
                              {'w', {250, 244, 255, 255}},
                              {'p', {240, 150, 200, 255}},
                              {'r', {200, 60, 110, 255}}},
                             {0.5f, 0}, 16);
    return sprite;
}

// Staggered bricks with darker mortar, a little lighter towards the top.
sky::SpritePtr RobinStageWallSprite() {
    static sky::SpritePtr sprite;
    if (!sprite)
        sprite = PaintedSprite("RobinStageWall", 64, 96, [](sky::Texture& t) {
            FillTexels(t, 0, 0, 64, 96, {52, 44, 70, 255});
            for (int row = 0; row < 16; ++row) {
                // Odd rows shift by half of the 16-texel brick pitch. Even rows start at x = -8,
                // so they show 7 texels of a brick at either side; two panels set side by side
                // join these into one full 14-texel brick. This needs FillTexels to clip at the
                // texture's edge.
                const int y = row * 6, shift = row % 2 ? 8 : 0;
                // The top row, 15, gets a lift of 45, which makes its red 141 and its green 115,
                // well inside a byte.
                const auto lift = static_cast<uint8_t>(row * 3);
                for (int x = -8 + shift; x < 64; x += 16)
                    FillTexels(t, x + 1, y + 1, x + 15, y + 6, {static_cast<uint8_t>(96 + lift), static_cast<uint8_t>(70 + lift), 88, 255});
            }
        }, {0.5f, 0.5f}, 16);
    return sprite;
}

namespace {

constexpr sky::Color32 kWingWhite{250, 246, 255, 255};
constexpr sky::Color32 kWingPink{255, 184, 218, 255};
constexpr sky::Color32 kWingShade{214, 200, 236, 255};

// A feather lying from lower left to upper right inside the box at (x, y),
// 18 x 11 texels: a pink quill, white vanes, a pink tip.
void PaintRobinFeather(sky::Texture& t, int x, int y) {
    const float x0 = static_cast<float>(x), y0 = static_cast<float>(y);
    // The order matters: the thin quill goes on last so that it stays visible over the vanes and
    // the tip.
    PaintLine(t, x0 + 3, y0 + 3, x0 + 14, y0 + 8, 3.5f, kWingWhite);
    PaintLine(t, x0 + 5, y0 + 2.5f, x0 + 12, y0 + 6, 1.5f, kWingShade);
    PaintLine(t, x0 + 12, y0 + 7, x0 + 16, y0 + 9, 2.5f, kWingPink);
    PaintLine(t, x0 + 1, y0 + 1.5f, x0 + 15, y0 + 8.5f, 1, kWingPink);
}

// One wing, mirrored by `side` about the texture's middle: feathers fanning
// out and up from the root, longest in the middle of the fan, pink at the tips.
void PaintRobinWing(sky::Texture& t, float side) {
    const float rootX = 84 + side * 6, rootY = 26;
    for (int i = 0; i < 9; ++i) {
        // The nine feathers run from 18 to 90 degrees, from nearly flat to upright.
        const float a = (18 + 9.0f * static_cast<float>(i)) * sky::kDeg2Rad;
        // Feathers 3 and 4 are the longest at 59 texels; the outer ones drop to 41 and 35.
        const float len = 62 - std::fabs(static_cast<float>(i) - 3.5f) * 6;
        // The 0.62 flattens the fan. The tips reach about 49 texels from the middle, x = 133 on
        // the right wing, and a height of about 56. Longer feathers could run into the box of the
        // loose feather, which starts at x 143, y 61.
        const float ex = rootX + side * std::cos(a) * len, ey = rootY + std::sin(a) * len * 0.62f;
        PaintLine(t, rootX, rootY, ex, ey, 6, kWingWhite);
        PaintLine(t, rootX + side * 8, rootY + 2, ex, ey, 1.5f, kWingShade);
        PaintDisc(t, ex, ey, 3, kWingPink);
    }
    // Painted after the feathers, to cover the spot where they all meet.
    PaintDisc(t, rootX + side * 4, rootY + 2, 7, kWingWhite);
}

}  // namespace

sky::SpritePtr RobinSkillWingsSprite() {
    static sky::SpritePtr sprite;
    if (!sprite)
        sprite = PaintedSprite("RobinSkillWings", 168, 80, [](sky::Texture& t) {
            PaintRobinWing(t, -1);
            PaintRobinWing(t, 1);
            // Empties the box before the feather goes in, so a cut of these 18 x 11 texels holds
            // the feather alone. The numbers must stay in step with whoever cuts it out.
            FillTexels(t, 143, 61, 161, 72, {0, 0, 0, 0});
            PaintRobinFeather(t, 143, 61);
        }, {0.5f, 0.3f}, 24);
    return sprite;
}

sky::SpritePtr RobinSkillFeatherSprite() {
    static sky::SpritePtr sprite;
    if (!sprite)
        sprite = PaintedSprite("RobinSkillFeather", 18, 11, [](sky::Texture& t) { PaintRobinFeather(t, 0, 0); },
                               {0.5f, 0.5f}, 24);
    return sprite;
}

sky::SpritePtr RobinStairSprite() {
    static sky::SpritePtr sprite;
    if (!sprite)
        sprite = PaintedSprite("RobinStairs", 24, 12, [](sky::Texture& t) {
            for (int k = 0; k < 4; ++k) {
                // Step k fills from its left edge to the right side, over the steps before it.
                // Going from low to high leaves each light tread only on its own 6 texels: step 1
                // repaints x 6 to 24 up to height 6 and so hides the rest of step 0's tread at
                // height 2.
                FillTexels(t, k * 6, 0, 24, (k + 1) * 3, {135, 64, 235, 255});
                FillTexels(t, k * 6, (k + 1) * 3 - 1, 24, (k + 1) * 3, {212, 166, 255, 255});
            }
        }, {0.5f, 0}, 12);
    return sprite;
}

}  // namespace content
