/*
 * Paints the frames of three animations and registers each frame as a sprite resource of its own.
 * An eye frame number becomes a pose, and that pose alone drives wings and lids; ring frames take
 * their radius from RonovaJudgmentStage, and iris frames turn their number into an angle.
 * RegisterRonovaJudgmentArt ties paths, frame counts and painters together, so its counts have to
 * agree with the ranges in PoseOf.
 */
#include "content/effects/ronova_judgment_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/effects/pixel_art.h"
#include "engine/assets/resources.h"
#include "engine/render/texture.h"
#include "game/enemies/ronova/ronova_judgment_stage.h"

namespace content {
namespace {

constexpr sky::Color32 kInk{20, 6, 14, 255}, kWine{104, 8, 28, 255}, kRed{214, 22, 44, 255};
constexpr sky::Color32 kEmber{255, 92, 96, 255};
constexpr float kTau = 6.2831853f;
constexpr int kEyeWidth = 240, kEyeHeight = 128;
constexpr float kEyeX = 120, kEyeY = 64;  // 8 pixels above the pivot row 56
constexpr float kLidReach = 104;

// How far the eye is open (1: the full 76-pixel aperture), how far the wings
// spread and their flap, for one frame of the sequence.
struct EyePose {
    float open, spread, flap;
};

// Frames 0 to 7 and 20 to 27 move linearly; 8 to 19 and 28 to 47 each swing through one full sine,
// so the end of a loop leads back into its start. The stages meet without a jump: frame 7 reaches
// open 0.02 + 0.35 = 0.37 and spread 0.7, the values from which frames 8 and 20 start. Flap is in
// degrees.
EyePose PoseOf(int frame) {
    const float f = static_cast<float>(frame);
    if (frame < 8) return {0.02f + 0.35f * f / 7, 0.3f + 0.4f * f / 7, 0};
    if (frame < 20) {
        const float w = std::sin(kTau * (f - 8) / 12);
        return {0.37f + 0.025f * w, 0.7f + 0.04f * w, 4 * w};
    }
    if (frame < 28) return {0.37f + 0.63f * (f - 20) / 7, 0.7f + 0.3f * (f - 20) / 7, 0};
    const float w = std::sin(kTau * (f - 28) / 20);
    return {1 + 0.02f * w, 1 + 0.05f * w, 6 * w};
}

// Half the opening's height at a column of the eye, zero beyond its corners.
float OpeningHalf(float x, float open) {
    const float u = (x - kEyeX) / kLidReach;
    // Beyond the corners 1 - u * u turns negative, and a fractional power of that would be NaN.
    if (std::fabs(u) >= 1) return 0;
    return open * 38 * std::pow(1 - u * u, 0.8f);
}

void PaintWings(sky::Texture& t, const EyePose& p) {
    for (const float side : {-1.0f, 1.0f}) {
        for (int k = 0; k < 6; ++k) {
            const float fk = static_cast<float>(k);
            // At full spread the feathers fan from 14 degrees (k = 0) to 74 (k = 5); at spread 0.3
            // the factor 0.615 folds the last one to about 45.5. The flap is added after this
            // scaling, so it turns all six alike.
            const float angle = ((14 + 12 * fk) * (0.45f + 0.55f * p.spread) + p.flap) * kTau / 360;
            const float bx = kEyeX + side * (86 - 5 * fk), by = kEyeY + 3 + 2 * fk;
            const float length = (26 + 5 * fk) * (0.6f + 0.4f * p.spread);
            const float dx = side * std::cos(angle), dy = std::sin(angle);
            const float mx = bx + dx * length * 0.55f, my = by + dy * length * 0.55f;
            const float ex = bx + dx * length, ey = by + dy * length;
            PaintLine(t, bx, by, mx, my, 8 - 0.6f * fk, k % 2 == 0 ? kInk : kWine);
            PaintLine(t, mx, my, ex, ey, 4, kWine);
            PaintLine(t, ex - dx * 4, ey - dy * 4, ex, ey, 2, kRed);
        }
        // Two short lower feathers hang under each corner.
        for (int k = 0; k < 2; ++k) {
            const float bx = kEyeX + side * (70 + 10 * static_cast<float>(k)), by = kEyeY - 8;
            PaintLine(t, bx, by, bx + side * 14, by - 16 - 4 * static_cast<float>(k), 4, kWine);
        }
    }
}

// The lids (an ink band ringed by a red edge), and inside the opening a dark
// sclera with a wine iris and its slit.
void PaintLids(sky::Texture& t, const EyePose& p) {
    for (int x = 0; x < kEyeWidth; ++x) {
        const float cx = static_cast<float>(x) + 0.5f;
        // The lid reaches 10 pixels further than the opening, so past the corners half is 0 and
        // just the tapering lid is painted.
        const float u = (cx - kEyeX) / (kLidReach + 10);
        if (std::fabs(u) >= 1) continue;
        const float half = OpeningHalf(cx, p.open);
        const float band = 9 * std::pow(1 - u * u, 0.6f) + 1.5f;
        for (int y = 0; y < kEyeHeight; ++y) {
            const float dy = std::fabs(static_cast<float>(y) + 0.5f - kEyeY);
            // Bands run outward from the middle row. Near the centre column at open = 1, half is
            // 38 and band 10.5: the inside ends at 36.5, the red edge at 39, the ink at 46.5 and
            // the wine rim at 48.5.
            if (dy < half - 1.5f) {
                const float ix = cx - kEyeX, iy = static_cast<float>(y) + 0.5f - kEyeY;
                const float r = std::sqrt(ix * ix + iy * iy);
                sky::Color32 c = sky::Color32{46, 4, 14, 255};
                if (r < 22) c = r > 17 ? kRed : kWine;
                if (std::fabs(ix) < 2.5f && r < 20) c = kInk;
                t.SetPixel32(x, y, c);
            } else if (dy < half + 1) {
                t.SetPixel32(x, y, kRed);
            } else if (dy < half + band) {
                t.SetPixel32(x, y, dy > half + band - 2 ? kWine : kInk);
            }
        }
    }
    // A red brow over the upper lid and a glint of ember at the inner corners.
    for (int x = 8; x < kEyeWidth - 8; ++x) {
        const float cx = static_cast<float>(x) + 0.5f;
        const float u = (cx - kEyeX) / (kLidReach + 6);
        if (std::fabs(u) >= 1) continue;
        // The floor of 0.2 keeps the brow from sinking with a nearly shut lid: at the centre it
        // rests at row 86 and rises to 117 when fully open.
        const float top = kEyeY + OpeningHalf(cx, std::max(p.open, 0.2f)) + 12 * (1 - u * u) + 3;
        t.SetPixel32(x, static_cast<int>(top), kRed);
    }
    for (const float side : {-1.0f, 1.0f}) PaintDisc(t, kEyeX + side * (kLidReach - 2), kEyeY, 2.5f, kEmber);
}

sky::SpritePtr EyeFrame(int frame) {
    const EyePose pose = PoseOf(frame);
    return PaintedSprite(
        "Frame_" + std::to_string(frame), kEyeWidth, kEyeHeight,
        [pose](sky::Texture& t) {
            PaintWings(t, pose);
            PaintLids(t, pose);
        },
        {0.5f, 56.0f / kEyeHeight}, 16);
}

// A black-red ring of the stage's radius for this frame, ragged at its rims.
sky::SpritePtr RuptureFrame(int frame) {
    const float radius = RonovaJudgmentStage::WaveRadii[frame];
    // The ring reaches at most 5 + 2 = 7 pixels past its radius; the margin of 8 on each side
    // holds that even after a fractional radius is truncated.
    const int size = 2 * static_cast<int>(radius) + 16;
    const float c = static_cast<float>(size) / 2;
    return PaintedSprite(
        "Frame_" + std::to_string(frame), size, size,
        [radius, c, frame](sky::Texture& t) {
            for (int y = 0; y < t.height(); ++y)
                for (int x = 0; x < t.width(); ++x) {
                    const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
                    const float d = std::sqrt(dx * dx + dy * dy) - radius;
                    // A whole number of waves, seven, lets the rim close without a seam where
                    // atan2 jumps from pi to -pi. Adding the frame shifts the waves by one radian
                    // per frame.
                    const float ragged = 3 + 2 * std::sin(7 * std::atan2(dy, dx) + static_cast<float>(frame));
                    if (std::fabs(d) > ragged + 2) continue;
                    t.SetPixel32(x, y, d < -ragged ? kRed : (d > ragged ? kWine : kInk));
                }
        },
        {0.5f, 0.5f}, 16);
}

// A red iris with a black slit that breathes and a turning ember glint.
sky::SpritePtr IrisFrame(int frame) {
    const float phase = kTau * static_cast<float>(frame) / 16;
    return PaintedSprite(
        "Frame_" + std::to_string(frame), 64, 64,
        [phase](sky::Texture& t) {
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    const float dx = static_cast<float>(x) + 0.5f - 32, dy = static_cast<float>(y) + 0.5f - 32;
                    const float r = std::sqrt(dx * dx + dy * dy);
                    if (r > 26) continue;
                    sky::Color32 col = r > 22 ? kWine : (r > 10 && r < 13 ? kEmber : kRed);
                    // Half the slit's width swings between 1.5 and 4.5 pixels at the middle row
                    // and tapers to nothing 24 rows away (576 is 24 squared). The max keeps the
                    // root from a negative value in the rows beyond.
                    const float slit = (3 + 1.5f * std::sin(phase)) * std::sqrt(std::max(0.0f, 1 - dy * dy / 576));
                    if (std::fabs(dx) < slit) col = kInk;
                    t.SetPixel32(x, y, col);
                }
            PaintDisc(t, 32 + 12 * std::cos(phase), 32 + 12 * std::sin(phase), 2, {255, 214, 206, 255});
        },
        {0.5f, 0.5f}, 16);
}

template <class Make>
void RegisterJudgmentSequence(const char* path, int count, Make make) {
    // The factory outlives the loop, so it holds its own copies of the painter and the index.
    for (int i = 0; i < count; ++i)
        sky::Resources::Register<sky::Sprite>(std::string(path) + "/Frame_" + std::to_string(i),
                                              [make, i] { return make(i); });
}

}  // namespace

void RegisterRonovaJudgmentArt() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterJudgmentSequence(RonovaJudgmentStage::kEyePath, 48, EyeFrame);
    RegisterJudgmentSequence(RonovaJudgmentStage::kRupturePath, 16, RuptureFrame);
    RegisterJudgmentSequence(RonovaJudgmentStage::kIrisPath, 16, IrisFrame);
}

}  // namespace content
