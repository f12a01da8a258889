/*
 * Paints scenery sprites out of filled rectangles. Each function gives PaintedSprite a name, a
 * size in texels and a painter, and some add a pivot. Paint order matters throughout: later boxes
 * cover earlier ones, which is how outlines, overlaps and nested frames come about. Coordinates
 * count from the bottom left with exclusive upper ends, so a box from 0 to 40 fills a 40-texel
 * canvas exactly.
 */
#include "content/prefabs/exploration_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/effects/pixel_art.h"
#include "engine/render/texture.h"

namespace content {

namespace {

using C = sky::Color32;

// Fills the box of texels [x0, x1) x [y0, y1), y counted from the bottom.
void Box(sky::Texture& t, int x0, int y0, int x1, int y1, C c) { FillTexels(t, x0, y0, x1, y1, c); }

// A box with a one-texel outline.
void Framed(sky::Texture& t, int x0, int y0, int x1, int y1, C fill, C line) {
    // The whole box is laid down in the line colour, then the fill goes in one texel smaller on
    // each side. A box needs at least three texels each way to show any fill.
    Box(t, x0, y0, x1, y1, line);
    Box(t, x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill);
}

// Rounds to the nearest texel instead of cutting off: 0.1 units is 1.6 texels and gives 2.
int Px(float units) { return static_cast<int>(std::lround(units * 16)); }

const C kOutline{34, 26, 30, 255};
const C kWood{122, 82, 52, 255};
const C kWoodDark{86, 56, 38, 255};
const C kWoodLight{160, 114, 70, 255};
const C kStone{120, 118, 132, 255};
const C kStoneDark{84, 82, 98, 255};
const C kGold{236, 196, 90, 255};
const C kGlow{255, 226, 140, 255};

}  // namespace

sky::SpritePtr DoorwaySprite() {
    return PaintedSprite("Doorway", 40, 56, [](sky::Texture& t) {
        Framed(t, 0, 0, 40, 50, kStone, kOutline);
        Box(t, 2, 48, 38, 56, kStoneDark);  // the lintel
        Box(t, 4, 50, 36, 54, kStone);
        // The glow spans 6 to 34 and the opening 8 to 32, so two lit texels remain at the sides
        // and top. Both start at y 0, which leaves no sill across the floor.
        Box(t, 6, 0, 34, 44, kGlow);   // the lit frame
        Box(t, 8, 0, 32, 42, C{40, 34, 60, 255});  // the way through
        Box(t, 10, 0, 30, 38, C{58, 52, 92, 255});
        // Five blocks a side, at y 4, 12, 20, 28 and 36, each four texels tall with a gap of four.
        for (int y = 4; y < 44; y += 8) {
            Box(t, 2, y, 5, y + 4, kStoneDark);
            Box(t, 35, y, 38, y + 4, kStoneDark);
        }
        Box(t, 18, 45, 22, 49, kGold);  // the lamp over the door
    });
}

sky::SpritePtr NoticeBoardSprite() {
    return PaintedSprite("NoticeBoard", 40, 40, [](sky::Texture& t) {
        Box(t, 4, 0, 7, 24, kWoodDark);
        Box(t, 33, 0, 36, 24, kWoodDark);
        // Comes after the posts, as it covers their upper eight texels.
        Framed(t, 0, 16, 40, 40, kWood, kOutline);
        Box(t, 3, 19, 37, 37, kWoodLight);
        Box(t, 6, 22, 18, 34, C{236, 228, 204, 255});  // two pinned notes
        Box(t, 21, 24, 34, 35, C{220, 232, 240, 255});
        for (int y = 25; y < 33; y += 3) Box(t, 8, y, 16, y + 1, C{90, 80, 80, 255});
        Box(t, 11, 33, 13, 35, C{200, 40, 40, 255});
        Box(t, 27, 34, 29, 36, C{200, 40, 40, 255});
    });
}

sky::SpritePtr SignPostSprite() {
    return PaintedSprite("SignPost", 24, 32, [](sky::Texture& t) {
        Box(t, 10, 0, 14, 24, kWoodDark);
        Framed(t, 0, 16, 24, 30, kWoodLight, kOutline);
        // Paints over the right outline between y 18 and 28, so the sign runs open to the canvas
        // edge there.
        Box(t, 20, 18, 24, 28, kWoodLight);  // the arrow's point
        for (int y = 20; y < 27; y += 3) Box(t, 4, y, 18, y + 1, kWoodDark);
    });
}

sky::SpritePtr HouseSprite(int variant) {
    static const C walls[] = {{222, 206, 176, 255}, {198, 214, 222, 255}, {226, 196, 190, 255}};
    static const C roofs[] = {{168, 66, 54, 255}, {64, 96, 150, 255}, {96, 120, 70, 255}};
    // Keeps the index inside both colour tables: -1 becomes 0 and 7 becomes 2. The name uses the
    // clamped value too, so out-of-range variants share the name of the house they look like.
    const int v = std::clamp(variant, 0, 2);
    return PaintedSprite("House" + std::to_string(v), 96, 88, [v](sky::Texture& t) {
        Framed(t, 6, 0, 90, 56, walls[v], kOutline);
        // Whole-number division makes the inset grow by one and two texels in turn: rows 0 to 3
        // start at 0, 1, 3 and 4. Row 31 runs from 46 to 50, a ridge four texels wide at the
        // canvas top. Each fourth row is a dark course line.
        for (int row = 0; row < 32; ++row)  // the roof, stepping in two texels a row
            Box(t, row * 3 / 2, 56 + row, 96 - row * 3 / 2, 57 + row, row % 4 == 0 ? kOutline : roofs[v]);
        Framed(t, 40, 0, 56, 30, kWood, kOutline);  // the door
        Box(t, 52, 14, 54, 16, kGold);
        for (int x : {14, 66}) {
            Framed(t, x, 24, x + 16, 42, C{250, 224, 140, 255}, kOutline);  // lit windows
            Box(t, x + 7, 25, x + 9, 41, kOutline);
        }
    });
}

sky::SpritePtr BarrelSprite() {
    return PaintedSprite("Barrel", 22, 26, [](sky::Texture& t) {
        Framed(t, 2, 0, 20, 26, kWood, kOutline);
        // The wider middle makes the barrel bulge by two texels a side. Its wood also wipes out
        // the narrow body's side outline where the two overlap.
        Box(t, 0, 4, 22, 22, kOutline);
        Box(t, 1, 5, 21, 21, kWood);
        for (int x = 5; x < 20; x += 5) Box(t, x, 1, x + 1, 25, kWoodDark);
        // The hoops follow the staves so that they run across them unbroken.
        for (int y : {6, 18}) Box(t, 1, y, 21, y + 2, C{90, 90, 100, 255});
    });
}

sky::SpritePtr FountainSprite() {
    return PaintedSprite("Fountain", 96, 64, [](sky::Texture& t) {
        Framed(t, 0, 0, 96, 18, kStone, kOutline);  // the basin
        Box(t, 4, 14, 92, 17, C{90, 150, 220, 255});
        Framed(t, 40, 18, 56, 44, kStone, kOutline);  // the column
        Framed(t, 28, 44, 68, 50, kStone, kOutline);  // the upper bowl
        // Each step moves one texel outwards and two down, starting at the bowl's edges. The last
        // pair sits at y 22, four texels above the basin's rim.
        for (int i = 0; i < 12; ++i) {  // water falling from the bowl
            Box(t, 26 - i, 44 - i * 2, 28 - i, 46 - i * 2, C{150, 200, 250, 255});
            Box(t, 68 + i, 44 - i * 2, 70 + i, 46 - i * 2, C{150, 200, 250, 255});
        }
        Box(t, 46, 50, 50, 62, C{170, 215, 255, 255});  // the jet
    });
}

sky::SpritePtr GateSprite() {
    return PaintedSprite("Gate", 24, 80, [](sky::Texture& t) {
        Box(t, 0, 74, 24, 80, kOutline);
        // Four bars at x 1, 7, 13 and 19, three texels wide with gaps of three. They reach two
        // texels into the top beam.
        for (int x = 1; x < 24; x += 6) Box(t, x, 0, x + 3, 76, C{70, 72, 86, 255});
        for (int y : {20, 50}) Box(t, 0, y, 24, y + 3, C{70, 72, 86, 255});
    });
}

sky::SpritePtr LeverSprite() {
    return PaintedSprite("Lever", 20, 24, [](sky::Texture& t) {
        Framed(t, 2, 0, 18, 6, kStone, kOutline);
        // i / 2 shifts the stick right by one texel every second row, so it leans from x 6 to x
        // 13. The red knob is painted last to cover the tip.
        for (int i = 0; i < 16; ++i) Box(t, 6 + i / 2, 6 + i, 8 + i / 2, 7 + i, kWoodDark);
        Box(t, 12, 20, 17, 24, C{200, 40, 40, 255});
    });
}

sky::SpritePtr TerminalSprite() {
    return PaintedSprite("Terminal", 28, 34, [](sky::Texture& t) {
        Framed(t, 10, 0, 18, 14, kStoneDark, kOutline);  // the stand
        Framed(t, 2, 12, 26, 34, C{58, 64, 84, 255}, kOutline);
        Box(t, 5, 19, 23, 31, C{16, 40, 46, 255});  // the screen
        // y % 7 varies the line lengths without a table: y 21, 24 and 27 give widths 6, 9 and 12,
        // all inside the screen.
        for (int y = 21; y < 30; y += 3) Box(t, 7, y, 7 + (y % 7) + 6, y + 1, C{110, 240, 200, 255});
        for (int x = 5; x < 23; x += 4) Box(t, x, 14, x + 3, 17, C{150, 160, 186, 255});  // the keys
        // Sits on the last key, which starts at x 21, and therefore has to be painted after the
        // row.
        Box(t, 21, 15, 23, 17, C{240, 90, 80, 255});
    });
}

sky::SpritePtr CrystalSprite(sky::Color colour) {
    const C c = sky::ToColor32(colour);
    // k must stay between 0 and 1 to keep the channels within a byte; 255 at 0.7 becomes 178.
    auto shade = [](C v, float k) {
        return C{static_cast<uint8_t>(v.r * k), static_cast<uint8_t>(v.g * k), static_cast<uint8_t>(v.b * k), 255};
    };
    // Built from the converted bytes, so each red, green and blue mix has its own name; alpha is
    // not part of it.
    const std::string name = "Crystal" + std::to_string(c.r) + "_" + std::to_string(c.g) + "_" + std::to_string(c.b);
    return PaintedSprite(name, 24, 40, [c, shade](sky::Texture& t) {
        Framed(t, 2, 0, 22, 6, kStone, kOutline);  // the plinth
        Framed(t, 5, 6, 19, 10, kStoneDark, kOutline);
        for (int row = 0; row < 26; ++row) {  // a diamond, lit on its left
            // The half-width grows by one texel every two rows and shrinks the same way: row 0
            // gives 1, rows 12 and 13 give 7, row 25 gives 1. With the outline, the widest row
            // spans x 4 to 20 of the 24.
            const int half = row < 13 ? row / 2 + 1 : (25 - row) / 2 + 1;
            // Starts three texels above the plinth's top at 10, so the crystal floats.
            const int y = 13 + row;
            Box(t, 12 - half - 1, y, 12 + half + 1, y + 1, kOutline);
            Box(t, 12 - half, y, 12, y + 1, c);
            Box(t, 12, y, 12 + half, y + 1, shade(c, 0.7f));
        }
        Box(t, 9, 26, 11, 32, C{255, 255, 255, 220});  // the glint
    });
}

sky::SpritePtr LampSprite() {
    return PaintedSprite("Lamp", 12, 64, [](sky::Texture& t) {
        Box(t, 5, 0, 7, 54, C{50, 50, 60, 255});
        Framed(t, 1, 52, 11, 64, kGlow, kOutline);
    });
}

sky::SpritePtr ChestSprite(bool open) {
    // Both states use the same canvas size and pivot, so swapping the pictures does not move the
    // chest.
    return PaintedSprite(open ? "ChestOpen" : "ChestClosed", 28, 28, [open](sky::Texture& t) {
        Framed(t, 0, 0, 28, 16, kWood, kOutline);
        Box(t, 0, 7, 28, 9, kGold);
        if (open) {
            Box(t, 2, 13, 26, 16, kGlow);  // treasure
            Framed(t, 0, 18, 28, 28, kWoodDark, kOutline);  // the lid standing up
            Box(t, 0, 22, 28, 24, kGold);
        } else {
            Box(t, 12, 8, 16, 13, kGold);
        }
    });
}

sky::SpritePtr ChestLidSprite() {
    // The pivot is the lower left corner, so turning the lid raises its right end.
    return PaintedSprite(
        "ChestLid", 28, 10,
        [](sky::Texture& t) {
            Framed(t, 0, 0, 28, 10, kWood, kOutline);
            Box(t, 0, 3, 28, 5, kGold);
            Box(t, 12, 0, 16, 4, kGold);
        },
        {0, 0});
}

sky::SpritePtr PlatformSprite(float width, PlatformLook look) {
    // At least one texel wide, even for a zero width.
    const int w = std::max(Px(width), 1);
    const bool wood = look == PlatformLook::Wood;
    return PaintedSprite(
        wood ? "WoodPlatform" : "StonePlatform", w, 8,
        [w, wood](sky::Texture& t) {
            Box(t, 0, 0, w, 8, kOutline);
            Box(t, 0, 1, w, 6, wood ? kWood : kStone);
            Box(t, 0, 6, w, 8, wood ? kWoodLight : C{96, 176, 72, 255});
            // One seam per world unit: a plank three units wide has 48 texels and seams at x 7, 23
            // and 39.
            for (int x = 7; x < w; x += 16) Box(t, x, 1, x + 1, 6, wood ? kWoodDark : kStoneDark);
        },
        {0.5f, 1});
}

sky::SpritePtr BackdropSprite(float width, float height, sky::Color32 top, sky::Color32 bottom) {
    // A quarter of the usual resolution, matched by the 4 passed as the last argument; a width of
    // 30 units gives 120 texels.
    const int w = std::max(Px(width) / 4, 1), h = std::max(Px(height) / 4, 1);
    return PaintedSprite(
        "Backdrop", w, h,
        [w, h, top, bottom](sky::Texture& t) {
            for (int x = 0; x < w; ++x) {
                // Rolling hills: a ridge that rises and falls along the strip.
                const float ridge = 0.75f + 0.2f * std::sin(static_cast<float>(x) * 0.11f) *
                                                std::cos(static_cast<float>(x) * 0.037f);
                // The ridge stays between 0.55 and 0.95, so the crest cannot pass the texture's
                // top. At h = 80 it lies between about 44 and 76 texels.
                const int crest = static_cast<int>(ridge * static_cast<float>(h));
                for (int y = 0; y < crest; ++y) {
                    const float f = static_cast<float>(y) / static_cast<float>(h);
                    // The subtraction is done in int, so a channel that falls towards the top goes
                    // negative instead of wrapping: 200 to 100 at half height gives 150. f is
                    // measured against the full height, so low hills end before reaching the top
                    // colour.
                    auto mix = [f](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * f); };
                    t.SetPixel32(x, y, {mix(bottom.r, top.r), mix(bottom.g, top.g), mix(bottom.b, top.b), 255});
                }
            }
        },
        {0.5f, 0}, 4);
}

sky::SpritePtr BubbleSprite() {
    sky::SpritePtr s = PaintedSprite(
        "SpeechBubble", 16, 16,
        [](sky::Texture& t) {
            // Three overlapping boxes form a silhouette with stepped corners. The two fill boxes
            // leave the texel at (1, 1) and its three counterparts dark, which closes the outline
            // around each corner.
            Box(t, 2, 0, 14, 16, kOutline);
            Box(t, 0, 2, 16, 14, kOutline);
            Box(t, 1, 1, 15, 15, kOutline);
            Box(t, 2, 1, 14, 15, C{252, 248, 236, 240});
            Box(t, 1, 2, 15, 14, C{252, 248, 236, 240});
        },
        {0.5f, 0.5f});
    // Five texels a side hold the whole rounded corner, so slicing stretches just the plain
    // six-texel middle.
    s->border = {5, 5, 5, 5};
    return s;
}

}  // namespace content
