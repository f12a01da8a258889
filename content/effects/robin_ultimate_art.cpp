#include "content/effects/robin_ultimate_art.h"

#include <cmath>

#include "content/effects/pixel_art.h"
#include "engine/render/texture.h"

namespace content {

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
                const int y = row * 6, shift = row % 2 ? 8 : 0;
                const auto lift = static_cast<uint8_t>(row * 3);
                for (int x = -8 + shift; x < 64; x += 16)
                    FillTexels(t, x + 1, y + 1, x + 15, y + 6, {static_cast<uint8_t>(96 + lift), static_cast<uint8_t>(70 + lift), 88, 255});
            }
        }, {0.5f, 0.5f}, 16);
    return sprite;
}

}  // namespace content
