/*
 * Draws one bird shape in three colourings, each made on first request and then served from a
 * static cache.
 */
#include "content/effects/robin_bird_art.h"

#include <array>
#include <string>

#include "content/effects/pixel_art.h"

namespace content {
namespace {

// Holds only the colours that differ between birds; eye, beak and legs are fixed inks in
// RobinBirdSprite.
struct Plumage {
    const char* name;
    sky::Color32 body, wing, belly;
};

// The position in this table is the plumage argument. Adding a row also means raising the cache
// size and the range check in RobinBirdSprite.
constexpr std::array<Plumage, 3> kPlumages{{
    {"RobinBird.Sky", {110, 190, 255, 255}, {60, 120, 220, 255}, {220, 240, 255, 255}},
    {"RobinBird.Rose", {255, 150, 190, 255}, {210, 90, 150, 255}, {255, 225, 235, 255}},
    {"RobinBird.Gold", {255, 210, 110, 255}, {220, 150, 50, 255}, {255, 240, 200, 255}},
}};

}  // namespace

sky::SpritePtr RobinBirdSprite(int plumage) {
    static std::array<sky::SpritePtr, 3> sprites;
    // Settled before any indexing: -1 or 3 both become 0 and share the first bird's cached sprite.
    const size_t i = plumage >= 0 && plumage < 3 ? static_cast<size_t>(plumage) : 0;
    if (!sprites[i]) {
        const Plumage& p = kPlumages[i];
        // 12 columns by 9 rows at 16 pixels per unit, so 0.75 by about 0.56 units.
        sprites[i] = PixelSprite(p.name,
                                 {
                                     "......bbb...",
                                     ".....bbbeby.",
                                     "ww..bbbbbbyy",
                                     "wwwbbwwbbb..",
                                     ".wwbwwwwcb..",
                                     "..bbwwwccb..",
                                     "...bbbcccb..",
                                     ".....bbbb...",
                                     "......k.k...",
                                 },
                                 {{'b', p.body},
                                  {'w', p.wing},
                                  {'c', p.belly},
                                  {'e', {30, 30, 50, 255}},
                                  {'y', {255, 190, 80, 255}},
                                  {'k', {90, 70, 60, 255}}},
                                 {0.5f, 0.5f}, 16);
    }
    return sprites[i];
}

}  // namespace content
