/*
 * Paints the body parts, beam, sparks and debris of a composite enemy and keeps them as one shared
 * set. CompositeArt triggers Make on its first call; Make gives each part its canvas size and
 * pivot, and Paint or PaintedSprite runs the matching painter on a fresh texture through a Brush.
 * Painters work by overdrawing, later shapes covering earlier ones, so the order of their calls is
 * part of the picture. Most measures derive from the width and height passed in, but small details
 * are fixed texel counts.
 */
#include "content/enemies/composite_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/effects/pixel_art.h"
#include "engine/render/texture.h"

namespace content {
namespace {

constexpr sky::Color32 kEdge{28, 22, 40, 255}, kShell{78, 66, 104, 255}, kPlate{122, 104, 150, 255},
    kShine{176, 160, 204, 255}, kJoint{46, 38, 62, 255}, kGlow{255, 150, 64, 255}, kGlowCore{255, 230, 160, 255},
    kSteel{150, 158, 172, 255}, kSteelDark{84, 90, 104, 255}, kClaw{214, 206, 190, 255}, kDirt{112, 78, 48, 255},
    kDirtDark{72, 48, 30, 255}, kDirtLight{150, 112, 72, 255};

// Texel painting in rows counted from the bottom.
struct Brush {
    sky::Texture& t;
    // Drops texels outside the canvas, so discs and rays may overhang its edge.
    void Put(int x, int y, sky::Color32 c) const {
        if (x >= 0 && y >= 0 && x < t.width() && y < t.height()) t.SetPixel32(x, y, c);
    }
    void Box(int x0, int y0, int x1, int y1, sky::Color32 c) const { FillTexels(t, x0, y0, x1, y1, c); }
    // A chitin plate: dark rim, shell, a lighter band and a shine along its top.
    void Plate(int x0, int y0, int x1, int y1) const {
        Box(x0, y0, x1, y1, kEdge);
        Box(x0 + 1, y0 + 1, x1 - 1, y1 - 1, kShell);
        // Plates of four rows or fewer get no lighter band, which would otherwise fill nearly all
        // of the shell between the rims.
        if (y1 - y0 > 4) Box(x0 + 1, y1 - 3, x1 - 1, y1 - 1, kPlate);
        Box(x0 + 2, y1 - 2, x1 - 2, y1 - 1, kShine);
    }
    // A texel is filled when its centre lies within r. The loops run one texel wider on each side
    // because the casts truncate; the distance test decides what is really painted.
    void Disc(float cx, float cy, float r, sky::Color32 c) const {
        for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
            for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
                if (dx * dx + dy * dy <= r * r) Put(x, y, c);
            }
    }
};

// The painter is a plain function pointer, so what it needs beyond the brush, the canvas size, is
// captured here and passed along.
sky::SpritePtr Paint(const char* name, int w, int h, sky::Vec2 pivot, void (*paint)(const Brush&, int, int)) {
    return PaintedSprite(std::string("Composite.") + name, w, h,
                         [paint, w, h](sky::Texture& t) { paint(Brush{t}, w, h); }, pivot, kCompositePixelsPerUnit);
}

void PaintPelvis(const Brush& b, int w, int h) {
    b.Plate(2, 2, w - 2, h);
    // At width 36 the seams fall at 8, 16 and 24; stopping before w - 4 keeps them off the right
    // joint.
    for (int x = 8; x < w - 4; x += 8) b.Box(x, 3, x + 1, h - 3, kEdge);  // segment seams
    b.Box(0, 4, 4, h - 4, kJoint);
    b.Box(w - 4, 4, w, h - 4, kJoint);
    b.Box(w / 2 - 2, 0, w / 2 + 2, 3, kJoint);
}

void PaintThigh(const Brush& b, int w, int h) {
    b.Plate(1, 3, w - 1, h - 2);
    b.Box(2, h - 3, w - 2, h, kJoint);  // hip socket
    b.Box(3, 0, w - 3, 4, kJoint);      // knee
    b.Box(2, h / 2, w - 2, h / 2 + 1, kEdge);
}

void PaintShin(const Brush& b, int w, int h) {
    b.Plate(1, 2, w - 1, h - 2);
    b.Box(3, h - 3, w - 3, h, kJoint);
    for (int y = 5; y < h - 4; y += 5) b.Box(w - 3, y, w, y + 2, kShine);  // spurs on the front
    b.Box(2, 0, w - 2, 3, kEdge);
}

void PaintFoot(const Brush& b, int w, int h) {
    b.Box(3, 1, w - 3, h, kEdge);
    b.Box(4, 2, w - 4, h - 1, kJoint);
    for (int x = 0; x < w; x += 5) b.Box(x, 0, x + 3, 2, kClaw);  // toe claws
}

void PaintTailSegment(const Brush& b, int w, int h) {
    b.Plate(0, 1, w, h - 1);
    b.Box(w - 3, 0, w, h, kJoint);
}

void PaintTailTip(const Brush& b, int w, int h) {
    const int mid = h / 2;
    b.Plate(0, 2, w / 2, h - 2);
    for (int x = w / 2; x < w; ++x) {
        // Half the spike's height shrinks towards the right. On the 18 x 12 canvas it is 5 at x =
        // 9, 2 at x = 14 and 0 at x = 17. The last three columns are claw-coloured, and because
        // half is at most 1 there, the shell fill below leaves them alone.
        const int half = std::max(0, (w - x) * (mid - 1) / (w / 2));
        b.Box(x, mid - half, x + 1, mid + half + 1, x > w - 4 ? kClaw : kEdge);
        if (half > 1) b.Box(x, mid - half + 1, x + 1, mid + half, kShell);
    }
    b.Disc(static_cast<float>(w) / 2 + 1.5f, static_cast<float>(mid) + 0.5f, 1.6f, kGlow);  // the laser's eye
}

void PaintTorso(const Brush& b, int w, int h) {
    b.Plate(4, 0, w - 4, h - 8);
    b.Plate(7, h - 10, w - 7, h - 2);
    b.Box(10, h - 2, w - 10, h, kEdge);
    for (int y = 5; y < h - 10; y += 6) b.Box(5, y, w - 5, y + 1, kEdge);  // ribs
    // Painted after the ribs, since the rib at row 11 would otherwise cut through the core, which
    // is centred at height 13 on the 30-row canvas.
    b.Disc(static_cast<float>(w) / 2, static_cast<float>(h) / 2 - 2, 2.5f, kGlow);  // the core between the ribs
    b.Disc(static_cast<float>(w) / 2, static_cast<float>(h) / 2 - 2, 1.2f, kGlowCore);
}

void PaintHead(const Brush& b, int w, int h) {
    b.Plate(2, 4, w - 4, h - 1);
    b.Box(w - 6, 2, w, 6, kEdge);  // mandible
    b.Box(w - 5, 3, w - 1, 5, kClaw);
    b.Box(w - 9, 0, w - 6, 4, kClaw);
    b.Disc(static_cast<float>(w) - 7.5f, static_cast<float>(h) - 6.5f, 1.8f, kGlow);  // eye, facing right
    b.Put(w - 7, h - 6, kGlowCore);
}

// Serves both the drill arm (28 rows) and the claw arm (24 rows), so its joints are placed from w
// and h.
void PaintArm(const Brush& b, int w, int h) {
    b.Plate(1, 3, w - 1, h - 2);
    b.Box(2, h - 3, w - 2, h, kJoint);
    b.Box(2, 0, w - 2, 4, kJoint);
}

void PaintDrill(const Brush& b, int w, int h) {
    b.Box(2, h - 6, w - 2, h, kJoint);
    for (int y = 0; y < h - 6; ++y) {
        // The cone widens upward from its point at row 0. At 14 x 34 this is y * 7 / 28: one texel
        // wide at the bottom, 13 wide at y = 27. The colour changes every three rows.
        const int half = std::max(0, y * (w / 2) / (h - 6));
        const sky::Color32 c = (y / 3) % 2 == 0 ? kSteel : kSteelDark;  // the thread
        b.Box(w / 2 - half, y, w / 2 + half + 1, y + 1, c);
    }
}

void PaintClaw(const Brush& b, int w, int h) {
    b.Box(w / 2 - 3, h - 6, w / 2 + 3, h, kJoint);
    // Three hooked blades curling forward and down.
    for (int k = 0; k < 3; ++k) {
        const int x0 = 3 + k * 5;
        for (int y = 0; y < h - 5; ++y) {
            // Shifts the blade left near its root, while the term below shifts it right near its
            // tip. With 22 rows the first blade stands at x = 5 in row 0, x = 3 in the middle and
            // x = 1 in row 16, which gives the hook.
            const int bend = (h - 5 - y) < 5 ? (5 - (h - 5 - y)) / 2 : 0;
            const int x = x0 + (y < 5 ? (5 - y) / 2 : 0) - bend;
            b.Box(x, y, x + 2, y + 1, y < 3 ? kShine : kClaw);
        }
    }
}

void PaintBeam(const Brush& b, int w, int h) {
    for (int y = 0; y < h; ++y) {
        // Distance from the beam's middle, 0 at the centre line and near 1 at the edges. With 16
        // rows, rows 6 to 9 fall below 0.3 and get the hot colour, while alpha drops to 37 in the
        // outermost rows. Every column is alike.
        const float v = std::fabs((static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2 - 1);
        const auto a = static_cast<uint8_t>(255 * std::clamp(1.2f - v * v * 1.2f, 0.0f, 1.0f));
        const uint8_t g = v < 0.3f ? 220 : 60;
        b.Box(0, y, w, y + 1, {255, g, static_cast<uint8_t>(g / 2), a});
    }
}

void PaintGlow(const Brush& b, int w, int h) {
    const float c = static_cast<float>(w) / 2;
    // Largest disc first: each smaller one replaces the middle of the last with a brighter, denser
    // colour, alpha climbing from 90 to 241 at width 24. Running inside out would leave just the
    // faint outer disc.
    for (float r = c; r > 0.5f; r -= 1.0f) {
        const float k = 1 - r / c;
        b.Disc(c, static_cast<float>(h) / 2, r,
               {255, static_cast<uint8_t>(60 + 180 * k), static_cast<uint8_t>(40 + 120 * k),
                static_cast<uint8_t>(90 + 165 * k)});
    }
}

// A spark frame: rays out of a hot point, longer in the middle frames.
sky::SpritePtr Spark(int frame) {
    static const int lengths[] = {2, 4, 6, 5, 3};
    // The frame indexes the table directly, so it must be 0 to 4. The longest reach, 6, stays
    // inside the 16-texel canvas from the centre at 8; its first three steps are bright and the
    // last three orange. Each frame also turns the rays by 17 degrees.
    const int reach = lengths[frame];
    return PaintedSprite("Composite.Spark" + std::to_string(frame), 16, 16,
                         [reach, frame](sky::Texture& t) {
                             const Brush b{t};
                             for (int k = 0; k < 6; ++k) {
                                 const float a = (static_cast<float>(k) * 60 + static_cast<float>(frame) * 17) *
                                                 3.14159265f / 180;
                                 for (int s = 1; s <= reach; ++s)
                                     b.Put(8 + static_cast<int>(std::lround(std::cos(a) * s)),
                                           8 + static_cast<int>(std::lround(std::sin(a) * s)),
                                           s < reach / 2 + 1 ? kGlowCore : kGlow);
                             }
                             b.Disc(8, 8, 1.5f, kGlowCore);
                         },
                         {0.5f, 0.5f}, kCompositePixelsPerUnit);
}

sky::SpritePtr Clump(int variant) {
    return PaintedSprite("Composite.Clump" + std::to_string(variant), 20, 18,
                         [variant](sky::Texture& t) {
                             const Brush b{t};
                             const float cx = 10, cy = 9;
                             b.Disc(cx, cy, 8.5f - static_cast<float>(variant), kDirtDark);
                             // Smaller than the dark disc and moved up and left, so a dark rim
                             // remains, thickest at the lower right.
                             b.Disc(cx - 1, cy + 1, 7 - static_cast<float>(variant), kDirt);
                             b.Disc(cx + 2 + static_cast<float>(variant), cy - 2, 3, kDirt);
                             b.Disc(cx - 3, cy + 3, 2, kDirtLight);
                             b.Box(6 + variant * 2, 5, 8 + variant * 2, 7, {96, 104, 96, 255});  // a stone
                         },
                         {0.5f, 0.5f}, kCompositePixelsPerUnit);
}

CompositeLook Make() {
    CompositeLook a;
    // The pivots are the joints: limbs hang from their top centre, tail pieces start at their left
    // end, and the torso stands on its bottom edge. Changing one moves the part against its
    // neighbours.
    a.pelvis = Paint("Pelvis", 36, 14, {0.5f, 0.5f}, PaintPelvis);
    a.thigh = Paint("Thigh", 12, 20, {0.5f, 1}, PaintThigh);
    a.shin = Paint("Shin", 10, 20, {0.5f, 1}, PaintShin);
    a.foot = Paint("Foot", 22, 6, {0.5f, 1}, PaintFoot);
    a.tailSegment = Paint("TailSegment", 14, 10, {0, 0.5f}, PaintTailSegment);
    a.tailTip = Paint("TailTip", 18, 12, {0, 0.5f}, PaintTailTip);
    a.torso = Paint("Torso", 44, 30, {0.5f, 0}, PaintTorso);
    a.head = Paint("Head", 22, 18, {0.5f, 0.5f}, PaintHead);
    a.drillArm = Paint("DrillArm", 10, 28, {0.5f, 1}, PaintArm);
    a.drill = Paint("Drill", 14, 34, {0.5f, 1}, PaintDrill);
    a.clawArm = Paint("ClawArm", 10, 24, {0.5f, 1}, PaintArm);
    a.claw = Paint("Claw", 20, 22, {0.5f, 1}, PaintClaw);
    a.laserBeam = Paint("LaserBeam", 4, 16, {0.5f, 0.5f}, PaintBeam);
    a.laserGlow = Paint("LaserGlow", 24, 24, {0.5f, 0.5f}, PaintGlow);
    // Pushed in frame order, so a spark's index in the vector is its frame number.
    for (int i = 0; i < 5; ++i) a.sparks.push_back(Spark(i));
    for (int i = 0; i < 3; ++i) a.clumps.push_back(Clump(i));
    a.chip = PixelSprite("Composite.Chip", {".xx.", "xxoo", "xooo", ".oo."},
                         {{'x', kDirtLight}, {'o', kDirtDark}}, {0.5f, 0.5f}, kCompositePixelsPerUnit);
    return a;
}

}  // namespace

const CompositeLook& CompositeArt() {
    // Painted once, on the first call, and kept until the program exits; the returned reference
    // stays valid for callers to hold.
    static const CompositeLook look = Make();
    return look;
}

}  // namespace content
