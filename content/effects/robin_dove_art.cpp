/*
 * Paints a flapping dove in four frames that differ only in wing height, and pairs a beamed note
 * with the shared note sprite. Frames are painted once and later calls get copies of the handles.
 */
#include "content/effects/robin_dove_art.h"

#include <string>

#include "content/effects/pixel_art.h"
#include "content/effects/robin_fx_art.h"
#include "engine/render/texture.h"

namespace content {
namespace {

constexpr int kWidth = 45, kHeight = 32;
constexpr sky::Color32 kFeather{246, 248, 255, 255};
constexpr sky::Color32 kShade{190, 206, 236, 255};
constexpr sky::Color32 kWingTip{150, 176, 230, 255};
constexpr sky::Color32 kBeak{255, 196, 110, 255};
constexpr sky::Color32 kEye{40, 44, 70, 255};
constexpr sky::Color32 kGold{250, 216, 132, 255};

// The wing's tip height over the body line for each of the four frames.
constexpr float kWingLift[] = {13, 5, -6, 5};

// Painted back to front in opaque colours, so each stroke covers those before it and their order
// sets the depth. The highest lift, 13, puts the wing tip at y 30.3 with a radius of 1.5, just
// inside the 32 rows; more would be clipped.
void PaintDove(sky::Texture& t, float lift) {
    // Tail fan behind, body, breast and head in front.
    PaintLine(t, 3, 15, 13, 16, 5, kShade);
    PaintLine(t, 4, 12, 13, 15, 3, kWingTip);
    PaintDisc(t, 20, 16, 7, kFeather);
    PaintDisc(t, 27, 16, 6, kFeather);
    PaintLine(t, 14, 15, 30, 15, 6, kFeather);
    PaintLine(t, 15, 12, 30, 13, 2, kShade);
    PaintDisc(t, 34, 19, 4.5f, kFeather);
    PaintLine(t, 38, 19, 42, 18, 2, kBeak);
    PaintDisc(t, 35.5f, 20.5f, 1, kEye);
    // The far wing a shade darker, the near wing in front with a golden edge.
    PaintLine(t, 22, 18, 15, 18 + lift * 0.8f, 4, kShade);
    PaintLine(t, 24, 18, 13, 17 + lift, 5, kFeather);
    PaintLine(t, 13, 17 + lift, 9, 16 + lift * 1.1f, 3, kWingTip);
    // The gold edge sits 2 texels above a raised wing and 2 below a lowered one.
    PaintLine(t, 24, 18 + (lift > 0 ? 2.0f : -2.0f), 14, 17 + lift + (lift > 0 ? 2.0f : -2.0f), 1, kGold);
}

}  // namespace

std::vector<sky::SpritePtr> RobinDoveFrames() {
    static const std::vector<sky::SpritePtr> frames = [] {
        std::vector<sky::SpritePtr> out;
        for (int i = 0; i < 4; ++i) {
            const float lift = kWingLift[i];
            // The pivot is set to the middle in place of PaintedSprite's default feet.
            out.push_back(PaintedSprite("RobinDove." + std::to_string(i), kWidth, kHeight,
                                        [lift](sky::Texture& t) { PaintDove(t, lift); }, {0.5f, 0.5f}, 16));
        }
        return out;
    }();
    return frames;
}

std::vector<sky::SpritePtr> RobinDoveNoteSprites() {
    static const sky::SpritePtr beamed = PixelSprite("RobinDoveBeamedNote", {
        "..cccccc",
        "..c....c",
        "..c....c",
        "..c....c",
        "ggc..ggc",
        "ggg..ggg",
        ".gg...gg",
    }, {{'c', kGold}, {'g', {255, 236, 190, 255}}}, {0.5f, 0.5f}, 16);
    // A new list each call, but the beamed sprite in it is shared.
    return {RobinNoteSprite(), beamed};
}

}  // namespace content
