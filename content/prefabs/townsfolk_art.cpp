/*
 * Paints the figures, the talk mark and the dialogue frame as small sprites. One painter serves
 * every figure, with a palette chosen by look whose flags switch coat length, beard and hat. Fills
 * leave out their upper right bounds, and later ones cover earlier ones, so their order matters.
 */
#include "content/prefabs/townsfolk_art.h"

#include <string>

#include "content/effects/pixel_art.h"
#include "engine/render/texture.h"

namespace content {

namespace {

using C = sky::Color32;

struct Palette {
    C hair, coat, trim, legs;
    bool hat = false, beard = false, long_coat = false;
};

// The trailing flags run hat, beard, long coat, and those left out are false: the elder's false,
// true, true gives a beard and a long coat but no hat.
Palette PaletteOf(TownsfolkLook look) {
    switch (look) {
        case TownsfolkLook::FlowerSeller: return {{196, 96, 60, 255}, {224, 150, 176, 255}, {250, 236, 200, 255}, {120, 80, 70, 255}, false, false, true};
        case TownsfolkLook::Fisherman: return {{90, 80, 70, 255}, {70, 110, 150, 255}, {200, 180, 120, 255}, {70, 60, 50, 255}, true, true};
        case TownsfolkLook::Bard: return {{40, 44, 60, 255}, {60, 130, 110, 255}, {240, 220, 140, 255}, {50, 56, 70, 255}, true};
        case TownsfolkLook::Elder: return {{220, 220, 226, 255}, {130, 100, 70, 255}, {200, 170, 110, 255}, {80, 64, 50, 255}, false, true, true};
        case TownsfolkLook::Steward: return {{60, 40, 36, 255}, {110, 40, 50, 255}, {230, 200, 120, 255}, {40, 36, 40, 255}};
        case TownsfolkLook::Guide: return {{236, 200, 110, 255}, {60, 80, 130, 255}, {140, 220, 240, 255}, {40, 48, 70, 255}, false, false, true};
        case TownsfolkLook::Guard: return {{120, 90, 60, 255}, {150, 156, 170, 255}, {60, 90, 160, 255}, {80, 84, 96, 255}, true};
        case TownsfolkLook::Merchant: return {{30, 30, 36, 255}, {170, 120, 50, 255}, {120, 40, 40, 255}, {90, 70, 50, 255}, true, false, true};
    }
    return {};
}

const C kOutline{34, 26, 30, 255};
const C kSkin{240, 200, 170, 255};
const C kEye{30, 24, 36, 255};

}  // namespace

// 16 x 30 texels: legs, body, arms, head with its face on the right.
sky::SpritePtr TownsfolkSprite(TownsfolkLook look) {
    const Palette p = PaletteOf(look);
    // The look's number keeps the names apart: the elder's sprite is "Townsfolk3".
    return PaintedSprite("Townsfolk" + std::to_string(static_cast<int>(look)), 16, 30, [p](sky::Texture& t) {
        FillTexels(t, 4, 0, 7, 9, p.legs);
        FillTexels(t, 9, 0, 12, 9, p.legs);
        FillTexels(t, 3, 0, 7, 1, kOutline);
        FillTexels(t, 9, 0, 13, 1, kOutline);
        // A long coat covers the legs down to row 3; a short one starts at row 8, overlapping
        // their top row so that no gap shows.
        FillTexels(t, 3, p.long_coat ? 3 : 8, 13, 19, p.coat);  // the body
        FillTexels(t, 3, 18, 13, 19, p.trim);                   // the collar
        FillTexels(t, 7, 8, 9, 18, p.trim);                     // the buttons' strip
        FillTexels(t, 2, 10, 3, 18, p.coat);                    // the arms
        FillTexels(t, 13, 10, 14, 18, p.coat);
        FillTexels(t, 2, 9, 3, 10, kSkin);
        FillTexels(t, 13, 9, 14, 10, kSkin);
        FillTexels(t, 4, 19, 12, 27, kSkin);  // the head
        FillTexels(t, 10, 22, 11, 24, kEye);  // the eye, facing right
        FillTexels(t, 12, 21, 13, 22, kSkin); // the nose
        // Hair covers the head's top two rows and rises one above; the next fill runs down the
        // back of the head.
        FillTexels(t, 3, 25, 13, 28, p.hair);
        FillTexels(t, 3, 21, 5, 25, p.hair);
        if (p.beard) FillTexels(t, 8, 19, 12, 21, p.hair);
        // The brim replaces the top row of hair, and the crown reaches the picture's upper edge at
        // 30.
        if (p.hat) {
            FillTexels(t, 2, 27, 14, 28, p.trim);
            FillTexels(t, 4, 28, 12, 30, p.trim);
        }
    });
}

sky::SpritePtr TalkIndicatorSprite() {
    return PixelSprite("TalkIndicator",
                       {".ooo.", "oxxxo", "oxxxo", "oxxxo", ".oxo.", ".oxo.", ".ooo.", "..o..", ".oxo.", ".ooo."},
                       {{'o', {60, 36, 20, 255}}, {'x', {255, 214, 80, 255}}}, {0.5f, 0}, 16);
}

sky::SpritePtr DialogueBoxFrameSprite(int w, int h) {
    return PaintedSprite(
        "DialogueBoxFrame", w, h,
        [w, h](sky::Texture& t) {
            const C rim{214, 170, 84, 255}, dark{16, 18, 30, 236}, inner{40, 44, 70, 240};
            // The nested fills leave a one-texel rim, two dark texels and a one-texel inner line;
            // w and h must exceed 8 for a dark middle to remain.
            FillTexels(t, 0, 0, w, h, rim);
            FillTexels(t, 1, 1, w - 1, h - 1, dark);
            FillTexels(t, 3, 3, w - 3, h - 3, inner);
            FillTexels(t, 4, 4, w - 4, h - 4, dark);
            // Both ends keep 2 texels clear of the edge: for w = 100 the studs cover columns 2 to
            // 4 and 95 to 97.
            for (int x : {2, w - 5})
                for (int y : {2, h - 5}) FillTexels(t, x, y, x + 3, y + 3, rim);  // the corner studs
        },
        {0.5f, 0.5f}, 16);
}

}  // namespace content
