/*
 * Draws two sets of sprites from formulas evaluated at texel centres. The masks are white shapes
 * in coordinates of -1..1, each painted as its own sprite through MaskSprite or RingSprite. The
 * frames are coloured drawings in cell pixels: FrameCells lists the painters in index order, and
 * MakeRonovaHandDrawnFrames packs the cells on one sheet and cuts a sprite from each. Most frame
 * painters test a signed distance, negative inside, and return the first layer that matches, so
 * the order of their tests is the order from front to back.
 */
#include "content/effects/ronova_fx_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>

#include "content/effects/pixel_art.h"
#include "engine/render/texture.h"

namespace content {
namespace {

using sky::Color32;
using sky::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPixelsPerUnit = 32;
constexpr Color32 kClear{0, 0, 0, 0};
constexpr Color32 kInk{18, 5, 12, 255};
constexpr Color32 kShadow{44, 3, 14, 255};
constexpr Color32 kWine{78, 4, 20, 255};
constexpr Color32 kRed{235, 6, 31, 255};
constexpr Color32 kHot{255, 82, 84, 255};
constexpr Color32 kPale{255, 224, 201, 255};

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A repeatable value in 0..1 for a texel and a seed, so the grain is the same each time the art is
// built.
float Noise(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

float SdCircle(Vec2 p, Vec2 c, float r) { return (p - c).Length() - r; }

// Distance to a segment whose radius goes from ra at a to rb at b.
float SdTaper(Vec2 p, Vec2 a, Vec2 b, float ra, float rb) {
    const Vec2 pa = p - a, ba = b - a;
    // Clamping h to the ends rounds off the tips. The points a and b must differ, or this divides
    // by zero.
    const float h = Clamp01(Vec2::Dot(pa, ba) / Vec2::Dot(ba, ba));
    return (pa - ba * h).Length() - (ra + (rb - ra) * h);
}

// A white mask: alpha from a function of the texel centre in -1..1 on both
// axes, stepped to quarters so the soft shapes still read as pixel art.
sky::SpritePtr MaskSprite(const std::string& name, int w, int h, const std::function<float(Vec2)>& alpha) {
    // Holds `alpha` and the sizes by reference, so PaintedSprite has to run this painter before it
    // returns.
    auto paint = [&](sky::Texture& t) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Vec2 p{(static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2 - 1,
                             (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2 - 1};
                // Values below 0.125 round to nothing, and 0.67 becomes 0.75. Empty texels are not
                // written, so the texture has to start out clear.
                const float a = std::round(Clamp01(alpha(p)) * 4) / 4;
                if (a > 0) t.SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(a * 255)});
            }
    };
    return PaintedSprite(name, w, h, paint, {0.5f, 0.5f}, kPixelsPerUnit);
}

float SoftUnion(Vec2 p, std::initializer_list<std::array<float, 3>> circles) {
    // Any start value above zero means outside; the nearest circle then wins. The largest circles
    // shrink to a radius of 0.44, so the densest spot gives about 0.44 * 1.8 * 0.85 = 0.67.
    float d = 10;
    // Shrunk into the middle with a soft rim: the pieces are posed larger than the puff they show.
    for (const auto& c : circles) d = std::min(d, SdCircle(p, {0.8f * c[0], 0.8f * c[1]}, 0.8f * c[2]));
    return Clamp01(-d * 1.8f) * 0.85f;
}

}  // namespace

RonovaMaskSprites MakeRonovaMaskSprites() {
    RonovaMaskSprites s;
    s.glow = MaskSprite("RonovaMask_glow", 32, 32, [](Vec2 p) {
        const float r = 1 - Clamp01(p.Length());
        // The factor 1.2 overshoots 1 near the centre, and the clamp in MaskSprite turns that into
        // a small solid core.
        return r * r * 1.2f;
    });
    s.scorch = MaskSprite("RonovaMask_scorch", 48, 24, [](Vec2 p) {
        const float wobble = 0.12f * std::sin(std::atan2(p.y, p.x) * 7);
        // Turns -1..1 back into texel indices for a grain of one texel. The 24 and 12 are half the
        // mask's 48 x 24 size and must change with it.
        const int px = static_cast<int>((p.x + 1) * 24), py = static_cast<int>((p.y + 1) * 12);
        return Clamp01((1 - p.Length() - wobble) * 3) * (0.65f + 0.35f * Noise(px, py, 3));
    });
    s.smoke = MaskSprite("RonovaMask_smoke", 32, 32, [](Vec2 p) {
        return SoftUnion(p, {{-0.35f, -0.2f, 0.55f}, {0.3f, -0.15f, 0.5f}, {0.0f, 0.3f, 0.55f}});
    });
    s.smokeAlt = MaskSprite("RonovaMask_smokeAlt", 32, 32, [](Vec2 p) {
        return SoftUnion(p, {{-0.4f, 0.1f, 0.45f}, {0.2f, 0.25f, 0.5f}, {0.25f, -0.3f, 0.45f}, {-0.1f, -0.35f, 0.4f}});
    });
    s.slash = MaskSprite("RonovaMask_slash", 48, 16, [](Vec2 p) {
        const float w = 0.42f * (1 - p.x * p.x);
        // A strip of a large circle centred below the mask: it crests at y = 0.4 in the middle and
        // sinks to 0.2 at the ends, where the width w also runs out.
        const float d = std::fabs((p - Vec2{0, -2.2f}).Length() - 2.6f);
        return w > 0 ? Clamp01((w - d) / w * 2) : 0.0f;
    });
    s.slashAlt = MaskSprite("RonovaMask_slashAlt", 48, 16, [](Vec2 p) {
        const float s = (p.x + 1) / 2;
        // A thin tail on the left swells to its widest at about 72 percent of the length, then
        // closes quickly at the right end.
        const float w = 0.85f * s * (1 - std::pow(s, 6.0f));
        return Clamp01((w - std::fabs(p.y)) * 4);
    });
    s.flame = MaskSprite("RonovaMask_flame", 16, 32, [](Vec2 p) {
        const float y = p.y;
        // Below -0.45 the outline is a circle of radius 0.548, above it a taper that starts at
        // 0.55 and closes at y = 1. The two nearly equal widths hide the seam.
        const float half = y < -0.45f ? std::sqrt(std::max(0.0f, 0.3f - (y + 0.45f) * (y + 0.45f)))
                                      : 0.55f * std::pow(std::max(0.0f, 1 - (y + 0.45f) / 1.45f), 0.8f);
        return Clamp01((half * 1.25f - std::fabs(p.x)) * 2.5f) * (1 - 0.35f * Clamp01(y));
    });
    s.circle = RingSprite("RonovaMask_circle", 32, 3, {255, 255, 255, 255}, kPixelsPerUnit);
    s.twirl = MaskSprite("RonovaMask_twirl", 32, 32, [](Vec2 p) {
        const float r = p.Length();
        if (r > 0.95f || r < 0.08f) return 0.0f;
        // Doubling the angle gives two arms, and adding r * 5 winds them into a spiral.
        const float arm = std::cos(2 * (std::atan2(p.y, p.x) + r * 5));
        return arm > 0.55f ? 1 - r * 0.5f : 0.0f;
    });
    s.spark = MaskSprite("RonovaMask_spark", 16, 16, [](Vec2 p) {
        const float ax = std::fabs(p.x), ay = std::fabs(p.y);
        // Reaches out to the rim along the axes but only about 0.17 along the diagonals, which
        // makes four thin points.
        return 1 - (std::min(ax, ay) * 5 + std::max(ax, ay) * 0.95f);
    });
    return s;
}

namespace {

// One frame cell: its size in texels and the colour of each texel centre
// (cell pixels, origin bottom left), given the frame's index in its group.
struct FrameCell {
    int width, height;
    std::function<Color32(Vec2, int)> paint;
    // Index of the group's first cell in the whole list; subtracting it from a cell's index gives
    // the k that the painter receives.
    int groupFirst;
};

// The ink rim of a filled shape: one texel wide inside its edge.
Color32 Rimmed(float d, Color32 body) {
    if (d > 0) return kClear;
    // Texel centres lie 1 apart, so a band of 1.1 catches at least one in each row that crosses a
    // steep edge and leaves no gaps in the rim.
    return d > -1.1f ? kInk : body;
}

Color32 Blade(Vec2 p, int) {
    const float s = Clamp01((p.x - 2) / 60);
    float half = 9.5f * std::pow(std::max(0.0f, std::sin(kPi * s)), 0.8f);
    // Splits the length into eleven parts and narrows every second one by 18 percent; the jumps in
    // width are the teeth.
    if (static_cast<int>(s * 11) % 2 == 1) half *= 0.82f;  // serrated edges
    const float dy = p.y - 12, d = std::fabs(dy) - half;
    if (d > 0) return kClear;
    if (d > -1.1f) return kInk;
    if (std::fabs(dy) < 1) return s > 0.78f ? kHot : kRed;
    if (dy > 0 && d > -2.6f) return kRed;
    return dy > 0 ? kWine : kShadow;
}

Color32 CrossSigil(Vec2 p, int) {
    const float dx = p.x - 24, dy = p.y - 24, r = std::sqrt(dx * dx + dy * dy);
    // Layers from front to back: the diamond, its ink rim, the cross, the cross's rim, and last
    // the ring of radius 19, which therefore passes behind the cross.
    if (std::fabs(dx) + std::fabs(dy) < 5) return kHot;
    if (std::fabs(dx) + std::fabs(dy) < 6.5f) return kInk;
    const bool upright = std::fabs(dx) < 3 && std::fabs(dy) < 22;
    const bool bar = std::fabs(dy - 6) < 3 && std::fabs(dx) < 14;
    if (upright || bar) return (std::fabs(dx) < 1 || std::fabs(dy - 6) < 1) ? kRed : kWine;
    const bool rim = (std::fabs(dx) < 4 && std::fabs(dy) < 23) || (std::fabs(dy - 6) < 4 && std::fabs(dx) < 15);
    if (rim) return kInk;
    if (std::fabs(r - 19) < 1.2f) return kRed;
    if (std::fabs(r - 19) < 2.2f) return kInk;
    return kClear;
}

Color32 CastSkirt(Vec2 p, int k) {
    // The phase moves by 2.1 with k, so the hem ripples from frame to frame, between heights 0.5
    // and 5.5.
    const float hem = 3 + 2.5f * std::sin(p.x * 0.55f + static_cast<float>(k) * 2.1f);
    // Half the width grows from 7 at the waist (y = 31) to 23 at y = 3.
    const float half = 7 + (31 - p.y) / 28 * 16;
    const float dx = p.x - 24;
    const float d = std::max(std::fabs(dx) - half, hem - p.y);
    if (p.y > 31 || d > 0) return kClear;
    if (d > -1.1f) return kInk;
    if (p.y > 28 || p.y < hem + 2) return kRed;
    // Dividing by the local half width makes the pleats spread with the skirt. Inside the outline
    // the sum is never negative, so the parity test holds for both halves.
    const int stripe = static_cast<int>(std::floor(dx / half * 5 + 5 + static_cast<float>(k) * 0.3f));
    return stripe % 2 == 0 ? kWine : kShadow;
}

Color32 GroundShard(Vec2 p, int k) {
    // One height per frame: rising, full, cracked, broken. k must stay within 0..3, which the
    // count in FrameCells ensures.
    constexpr float kHeights[4] = {14, 30, 30, 22};
    const float height = kHeights[k], cx = 8;
    if (k == 3 && p.y > 19) {
        // The broken top: two chips hang over the stump.
        const float chip = std::min(std::fabs(p.x - 5) + std::fabs(p.y - 25), std::fabs(p.x - 11) + std::fabs(p.y - 28));
        return chip < 2 ? kRed : (chip < 3 ? kInk : kClear);
    }
    const float half = 6.5f * (1 - p.y / height);
    const float d = std::fabs(p.x - cx) - half;
    if (p.y > height || d > 0) return kClear;
    if (d > -1.1f) return p.x > cx && p.y < height - 3 ? kRed : kInk;
    if (k >= 2 && std::fabs(p.x - (cx + std::sin(p.y * 0.7f) * 1.5f)) < 0.8f) return kHot;
    return p.x < cx ? kShadow : kWine;
}

Color32 BurstArc(Vec2 p, int k) {
    constexpr float kRadius[3] = {12, 14, 15};
    constexpr float kThick[3] = {4.5f, 3, 2};
    const Vec2 c{16, 3};
    const float r = (p - c).Length();
    const float angle = std::atan2(p.y - c.y, p.x - c.x) * 180 / kPi;
    // Also keeps the sine below from going negative, so the arc thins to nothing at 20 and 160
    // degrees and is thickest straight up.
    if (angle < 20 || angle > 160) return kClear;
    // The last frame drops every second slice of 11 degrees, so the arc falls to pieces.
    if (k == 2 && static_cast<int>(angle / 11) % 2 == 1) return kClear;
    const float thick = kThick[k] * std::sin((angle - 20) / 140 * kPi);
    const float d = std::fabs(r - kRadius[k]) - thick;
    if (d > 0) {
        const float star = std::fabs(p.x - 16) * std::fabs(p.y - 9);
        return k == 0 && star < 3 && (p - Vec2{16, 9}).Length() < 6 ? kPale : kClear;
    }
    if (d > -1.1f) return kInk;
    if (k == 2) return kWine;
    return d < -2.2f ? kHot : kRed;
}

Color32 Wing(Vec2 p, Vec2 root, int feathers, float firstAngle, float step, float length, float width) {
    float best = 10;
    int which = 0;
    float reach = 0;
    for (int i = 0; i < feathers; ++i) {
        const float a = (firstAngle + step * static_cast<float>(i)) * kPi / 180;
        // Each feather is 3 texels shorter than the one before. The length must stay positive, as
        // it divides below: the upper wing ends at 25, the lower at 22.
        const float len = length - 3 * static_cast<float>(i);
        const Vec2 tip = root + Vec2{std::cos(a), std::sin(a)} * len;
        const float d = SdTaper(p, root, tip, width, 1.2f);
        // Keeps the feather that covers the texel most deeply, the earlier one on a tie. The ink
        // rim thus follows the outline of the whole wing, and inside it only the alternating
        // colours part the feathers.
        if (d < best) {
            best = d;
            which = i;
            reach = (p - root).Length() / len;
        }
    }
    if (best > 0) return kClear;
    if (best > -1.1f) return kInk;
    if (reach > 0.82f) return kRed;
    if (reach < 0.3f) return kInk;
    return which % 2 == 0 ? kWine : kShadow;
}

Color32 UpperWing(Vec2 p, int) { return Wing(p, {6, 8}, 6, 22, 11, 40, 4.5f); }
Color32 LowerWing(Vec2 p, int) { return Wing(p, {3, 20}, 5, -12, -10, 34, 3.2f); }

Color32 Spare(Vec2 p, int k) {
    const Vec2 c{8, 8};
    if (k == 0) return Rimmed(SdTaper(p, {2, 3}, {14, 13}, 2.5f, 0.8f), kWine);
    if (k == 1) return std::fabs(p.x - 8) * std::fabs(p.y - 8) < 2 && (p - c).Length() < 7 ? kHot : kClear;
    return Rimmed(SdCircle(p, c, 4), kRed);
}

Color32 SpikeCharge(Vec2 p, int k) {
    // The line grows out from the middle to 6, 12, 18 and 24 texels on either side, the last
    // filling the 48-texel cell.
    const float reach = 24 * static_cast<float>(k + 1) / 4;
    const float dx = std::fabs(p.x - 24);
    const float zig = 6 + 2 * std::sin(p.x * 0.9f);
    const float dy = std::fabs(p.y - zig);
    if (dx < reach && dy < 1.2f) return dx < reach * 0.5f ? kHot : kRed;
    if (dx < reach && dy < 2.4f) return kRed;
    if (dx < reach + 2 && dy < 4.5f) return {78, 4, 20, 160};
    // The tests above have taken all within 4.5 texels of the line, so these specks, about 7
    // percent of the texels left, lie outside the haze. Seeding with k moves them between frames.
    if (k >= 2 && Noise(static_cast<int>(p.x), static_cast<int>(p.y), k) > 0.93f && dx < reach) return kInk;
    return kClear;
}

// One upright spike of the eruption: its facets, rim and highlight.
bool Spike(Vec2 p, float cx, float half, float height, Color32& out) {
    const float w = half * (1 - p.y / height);
    const float d = std::fabs(p.x - cx) - w;
    if (p.y > height || d > 0) return false;
    if (d > -1.1f) out = p.x > cx && p.y < height - 4 ? kRed : kInk;
    else out = p.x < cx ? kShadow : kWine;
    if (p.y > height - 3 && d <= -1.1f) out = kHot;
    return true;
}

Color32 Eruption(Vec2 p, int k) {
    constexpr float kMain[4] = {20, 62, 62, 50};
    constexpr float kSide[4] = {10, 36, 40, 28};
    // In the last frame nothing but two chips is drawn above 40, which cuts the 50-texel spike
    // down to a stump.
    if (k == 3 && p.y > 40) {
        const float chip = std::min(std::fabs(p.x - 12) + std::fabs(p.y - 52), std::fabs(p.x - 20) + std::fabs(p.y - 58));
        return chip < 2.5f ? kWine : (chip < 3.5f ? kInk : kClear);
    }
    Color32 c = kClear;
    // The main spike is tried first and so stands in front of the side spikes.
    if (Spike(p, 16, 8, kMain[k], c)) {
        if (k == 2 && std::fabs(p.x - (16 + std::sin(p.y * 0.4f) * 2)) < 0.8f && p.y < 54) return kHot;
        return c;
    }
    // The right spike has 85 percent of the left one's height, so the group is not symmetrical.
    if (Spike(p, 7, 5, kSide[k], c) || Spike(p, 25, 5, kSide[k] * 0.85f, c)) return c;
    // The row passed to Noise is fixed at 0, so each column of the rubble has one colour over its
    // full height.
    if (p.y < 3 && std::fabs(p.x - 16) < 14) return Noise(static_cast<int>(p.x), 0, k) > 0.4f ? kInk : kShadow;
    return kClear;
}

// The order here fixes the sprite indices and their names, so a new group belongs at the end
// unless the users of the indices change too. A count must not exceed the entries in its painter's
// per-frame tables.
std::vector<FrameCell> FrameCells() {
    std::vector<FrameCell> cells;
    auto add = [&](int count, int w, int h, Color32 (*paint)(Vec2, int)) {
        const int first = static_cast<int>(cells.size());
        for (int i = 0; i < count; ++i) cells.push_back({w, h, paint, first});
    };
    add(1, 64, 24, Blade);         // 0: the storm blade, the feather body
    add(1, 48, 48, CrossSigil);    // 1: the cross sigil
    add(3, 48, 32, CastSkirt);     // 2-4: the cast skirt
    add(4, 16, 32, GroundShard);   // 5-8: a ground shard rising and breaking
    add(3, 32, 32, BurstArc);      // 9-11: a burst
    add(1, 48, 48, UpperWing);     // 12: the upper wing
    add(1, 40, 24, LowerWing);     // 13: the lower wing
    add(3, 16, 16, Spare);         // 14-16: spare marks
    add(4, 48, 12, SpikeCharge);   // 17-20: the ground-spike charge
    add(4, 32, 64, Eruption);      // 21-24: the ground-spike eruption
    return cells;
}

}  // namespace

std::vector<sky::SpritePtr> MakeRonovaHandDrawnFrames() {
    constexpr int kSheetWidth = 256;
    const std::vector<FrameCell> cells = FrameCells();
    // Shelf packing, one texel of air between cells.
    std::vector<std::array<int, 2>> at;
    int x = 0, y = 0, shelf = 0;
    for (const FrameCell& c : cells) {
        // Starts a new shelf below the tallest cell of the last one. The first four cells take 64,
        // 48, 48 and 48 texels plus gaps and end at x = 212; the fifth would reach 260, so it goes
        // to x = 0, y = 49.
        if (x + c.width > kSheetWidth) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        at.push_back({x, y});
        x += c.width + 1;
        shelf = std::max(shelf, c.height);
    }
    // The height is known only once all cells are placed, hence the separate pass before painting.
    // The present list gives 256 x 195.
    auto sheet = sky::Texture::Create(kSheetWidth, y + shelf, "RonovaHandDrawnSheet");
    sheet->Fill(kClear);
    sheet->filterMode = sky::FilterMode::Point;
    std::vector<sky::SpritePtr> frames;
    for (size_t i = 0; i < cells.size(); ++i) {
        const FrameCell& c = cells[i];
        // Cell 7, for example, is in the group that starts at 5 and is painted with k = 2, the
        // cracked shard.
        const int k = static_cast<int>(i) - c.groupFirst;
        for (int ty = 0; ty < c.height; ++ty)
            for (int tx = 0; tx < c.width; ++tx) {
                const Color32 colour = c.paint({static_cast<float>(tx) + 0.5f, static_cast<float>(ty) + 0.5f}, k);
                if (colour.a > 0) sheet->SetPixel32(at[i][0] + tx, at[i][1] + ty, colour);
            }
        const sky::Rect rect{static_cast<float>(at[i][0]), static_cast<float>(at[i][1]), static_cast<float>(c.width),
                             static_cast<float>(c.height)};
        // The pivot is given in texels here, the cell's middle, not as a fraction as in
        // MaskSprite. All the sprites share the one sheet.
        frames.push_back(sky::Sprite::Create(sheet, rect, {c.width / 2.0f, c.height / 2.0f}, kPixelsPerUnit,
                                             "Frame_" + std::to_string(i)));
    }
    // Called once, after the last texel of the last cell has been written.
    sheet->Apply();
    return frames;
}

}  // namespace content
