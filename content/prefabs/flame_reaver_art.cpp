/*
 * Turns short rows of pose numbers into the flame reaver's sprites. Paint hands Draw a Pose and,
 * where wanted, an Extras; Draw lays them on a fresh Canvas from back to front, and Finish copies
 * that buffer into a texture and wraps it in a sprite. The body and the effects each work out the
 * shoulder from the same pose, so their offsets must stay in step. Bursts take the same Canvas
 * route without a body. FlameReaverArt runs all this on its first call and returns the same result
 * afterwards.
 */
#include "content/prefabs/flame_reaver_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/texture.h"

namespace content {
namespace {

// The sheet size also fixes the pivot, which is its middle: column 40, row 28. Changing kH moves
// that row and kFeetY has to follow, since 28 - 1.25 x 16 = 8.
constexpr int kW = 80, kH = 56;
constexpr int kFeetY = 8;    // kReaverFeetBelowPivot x 16 below the middle row
constexpr int kBodyX = 38;   // the hips, a little behind the middle so the blade has room
constexpr float kDegToRad = 3.14159265f / 180;

// The alpha decides how Put treats a colour: kGlow, kSmear and kArc are below 255 and blend with
// what is already painted, the others replace it.
constexpr sky::Color32 kOutline{24, 14, 20, 255}, kCloak{128, 30, 38, 255}, kCloakShade{84, 18, 30, 255},
    kHoodInside{16, 10, 14, 255}, kEye{255, 206, 72, 255}, kLegs{44, 38, 54, 255}, kBoots{26, 22, 30, 255},
    kBlade{222, 226, 236, 255}, kFlame{255, 132, 36, 255}, kFlameTip{255, 222, 96, 255},
    kHilt{204, 160, 64, 255}, kGlow{255, 120, 40, 90}, kSmear{255, 178, 84, 120}, kArc{255, 168, 56, 220},
    kArcCore{255, 236, 150, 255};

// Where the art is drawn: y grows upward from the bottom row.
class Canvas {
public:
    Canvas() : m_px(static_cast<size_t>(kW * kH), sky::Color32{0, 0, 0, 0}) {}

    // Texels outside the sheet are dropped, so the shapes need no clipping of their own: the
    // stab's blade aims at column 83 and ends at 79. An empty texel takes even a translucent
    // colour whole, because mixing with its black would darken it.
    void Put(int x, int y, sky::Color32 c) {
        if (x < 0 || y < 0 || x >= kW || y >= kH) return;
        sky::Color32& p = m_px[static_cast<size_t>(y * kW + x)];
        if (c.a == 255 || p.a == 0) {
            p = c;
            return;
        }
        const float a = static_cast<float>(c.a) / 255.0f;
        auto mix = [a](uint8_t under, uint8_t over) {
            return static_cast<uint8_t>(static_cast<float>(under) * (1 - a) + static_cast<float>(over) * a);
        };
        // Colour is mixed, but alpha keeps the larger of the two, so overlapping dabs of one
        // translucent colour do not grow denser; Line and Arc rely on that when they stamp disc
        // over disc. For kArc on kCloak, red becomes 128 x 35/255 + 255 x 220/255 = 237 and alpha
        // stays 255.
        p = {mix(p.r, c.r), mix(p.g, c.g), mix(p.b, c.b), std::max(p.a, c.a)};
    }
    // Both corners are painted and may come in either order, so equal corners give one texel.
    void Rect(int x0, int y0, int x1, int y1, sky::Color32 c) {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Put(x, y, c);
    }
    void Disc(float cx, float cy, float r, sky::Color32 c) {
        // The casts drop fractions, so the box is widened by a texel on each side and the distance
        // test below picks the texels that count.
        for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
            for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
                const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
                if (dx * dx + dy * dy <= r * r) Put(x, y, c);
            }
    }
    // A line of the given thickness, stepping one texel at a time.
    void Line(float x0, float y0, float x1, float y1, float thickness, sky::Color32 c) {
        // Counting along the longer axis keeps neighbouring discs about a texel apart. The minimum
        // of one step avoids dividing by zero in t when the ends are less than a texel apart.
        const int steps = std::max(1, static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))));
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, thickness / 2, c);
        }
    }
    // An arc of a ring around (cx, cy) from one angle to another, in degrees.
    void Arc(float cx, float cy, float radius, float from, float to, float width, sky::Color32 c) {
        // The angle in radians times the radius is the arc's length in texels: the slash sweeps
        // 150 degrees at radius 20, about 52.4, which gives 53 steps. The added one keeps the
        // divisions valid when both angles are equal.
        const int steps = static_cast<int>(std::fabs(to - from) * radius * kDegToRad) + 1;
        for (int i = 0; i <= steps; ++i) {
            const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * kDegToRad;
            // The sine is 0 at both ends and 1 halfway, so the arc swells in the middle. The
            // result is used as a disc radius: a width of 3.5 gives a band about 7 texels thick,
            // and the floor of 0.6 below keeps the ends from vanishing.
            const float taper = width * std::sin(3.14159265f * static_cast<float>(i) / static_cast<float>(steps));
            Disc(cx + std::cos(a) * radius, cy + std::sin(a) * radius, std::max(0.6f, taper), c);
        }
    }
    sky::SpritePtr Finish(const std::string& name) const {
        auto texture = sky::Texture::Create(kW, kH, name);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) texture->SetPixel32(x, y, m_px[static_cast<size_t>(y * kW + x)]);
        texture->Apply();
        return sky::Sprite::CreateNormalized(texture, {0, 0, kW, kH}, {0.5f, 0.5f}, kReaverPixelsPerUnit, name);
    }

private:
    std::vector<sky::Color32> m_px;
};

// One pose of the swordsman. Hands are relative to the shoulder, the blade
// angle is in degrees from straight ahead (90 points up).
struct Pose {
    // Paint names just the fields that differ from these defaults, which by themselves are the
    // first idle pose. Designated initialisers must follow the declaration order, so moving a
    // field breaks those calls.
    float lean = 0;      // texels the upper body leans forward
    int stride = 4;      // half the distance between the feet
    float crouch = 0;    // texels the hips sink
    float handX = 6, handY = -6;
    float blade = -30;
    float bladeLength = 18;
    bool eyeShut = false;
    bool armsWide = false;  // the entrance roar
};

// Draw fills this struct by position, so a reordered field would silently receive another one's
// value. An arcRadius of 0 means no arc.
struct Extras {
    float arcFrom = 0, arcTo = 0, arcRadius = 0;  // a flame arc left by the swing
    bool smear = false;                           // dash streaks behind
    bool glow = false;                            // the charge aura
    int flicker = 0;                              // which way the flames lick
};

// (hx, hy) is the hand and (dx, dy) a unit vector along the blade, so every part is placed by its
// distance from the hand. bladeLength therefore includes the 2 texels hidden by the grip.
void PaintBlade(Canvas& c, float hx, float hy, const Pose& p, int flicker) {
    const float a = p.blade * kDegToRad;
    const float dx = std::cos(a), dy = std::sin(a);
    const float tx = hx + dx * p.bladeLength, ty = hy + dy * p.bladeLength;
    c.Line(hx - dx * 2, hy - dy * 2, hx + dx * 2, hy + dy * 2, 2, kHilt);  // grip and guard
    c.Line(hx - dy * 2, hy + dx * 2, hx + dy * 2, hy - dx * 2, 1.5f, kHilt);
    c.Line(hx + dx * 2, hy + dy * 2, tx, ty, 2, kBlade);
    // The flame edge runs along the top side of the blade and licks past the tip.
    const float nx = -dy, ny = dx;
    // The normal is the blade's direction turned a quarter counterclockwise: up for a blade at 0
    // degrees, down for the dash's 190. Every third step gets a taller lick, and flicker shifts
    // them: 0 puts them at i = 3, 6, 9, and 1 at i = 5, 8, 11.
    for (int i = 3; i <= static_cast<int>(p.bladeLength); ++i) {
        const float bx = hx + dx * static_cast<float>(i), by = hy + dy * static_cast<float>(i);
        const bool tall = (i + flicker) % 3 == 0;
        c.Put(static_cast<int>(bx + nx * 1.5f), static_cast<int>(by + ny * 1.5f), kFlame);
        if (tall) c.Put(static_cast<int>(bx + nx * 2.6f), static_cast<int>(by + ny * 2.6f), kFlameTip);
    }
    c.Disc(tx + dx, ty + dy, 1.2f, kFlameTip);
}

// Later parts cover earlier ones, so the order here is the depth order, with the blade in front.
// The boots stay on kFeetY while the hips sink, so a crouch shortens the legs and the feet keep to
// the ground. The default pose has its hips at (38, 19) and its shoulders at (39, 30).
void PaintBody(Canvas& c, const Pose& p, int flicker) {
    const float hipY = 19 - p.crouch, hipX = kBodyX;
    const float shoulderX = hipX + 1 + p.lean, shoulderY = hipY + 11;
    // Legs and boots.
    for (int side : {-1, 1}) {
        const float footX = hipX + static_cast<float>(side * p.stride);
        c.Line(hipX + static_cast<float>(side), hipY, footX, kFeetY + 2, 3, kLegs);
        c.Rect(static_cast<int>(footX) - 1, kFeetY, static_cast<int>(footX) + 2, kFeetY + 1, kBoots);
    }
    // The cloak: a robe from the shoulders flaring to the knees, its tail behind.
    for (int y = static_cast<int>(hipY) - 5; y <= static_cast<int>(shoulderY); ++y) {
        // t runs from 0 at the shoulders to 1 five rows below the hips. The centre slides from
        // shoulder to hip with it, so a lean tilts the robe but leaves the hem under the hips.
        const float t = (shoulderY - static_cast<float>(y)) / (shoulderY - hipY + 5);
        const float centre = shoulderX + (hipX - shoulderX) * t;
        const float half = 3 + 3 * t;
        // The outline row is one texel wider on each side; the cloak row then covers all but those
        // edges.
        c.Rect(static_cast<int>(centre - half - 1), y, static_cast<int>(centre + half + 1), y, kOutline);
        c.Rect(static_cast<int>(centre - half), y, static_cast<int>(centre + half), y, kCloak);
        c.Rect(static_cast<int>(centre - half), y, static_cast<int>(centre - half + 2), y, kCloakShade);
    }
    // Leaning forward stretches the tail: 12.4 texels at the dash's lean of 8, 2.8 at the hurt
    // pose's -4.
    const float tail = 6 + p.lean * 0.8f;
    c.Line(hipX - 4, hipY - 2, hipX - 4 - tail, hipY - 4 + static_cast<float>(flicker % 2), 3, kCloakShade);
    // The hood, its dark opening toward the front, one ember eye.
    const float headX = shoulderX + 1 + p.lean * 0.3f, headY = shoulderY + 5;
    c.Disc(headX, headY, 5.5f, kOutline);
    c.Disc(headX, headY, 4.5f, kCloak);
    c.Disc(headX - 2, headY + 1, 2.5f, kCloakShade);
    c.Rect(static_cast<int>(headX) + 1, static_cast<int>(headY) - 2, static_cast<int>(headX) + 4,
           static_cast<int>(headY) + 1, kHoodInside);
    c.Line(headX - 3, headY + 4, headX - 6, headY + 7, 2, kCloakShade);  // the hood's point
    if (p.eyeShut) c.Rect(static_cast<int>(headX) + 2, static_cast<int>(headY), static_cast<int>(headX) + 3,
                          static_cast<int>(headY), kEye);
    else c.Rect(static_cast<int>(headX) + 2, static_cast<int>(headY) - 1, static_cast<int>(headX) + 3,
                static_cast<int>(headY), kEye);
    // The arms and the blade.
    const float hx = shoulderX + p.handX, hy = shoulderY + p.handY;
    if (p.armsWide) {
        c.Line(shoulderX - 2, shoulderY - 1, shoulderX - 9, shoulderY + 5, 2.5f, kCloak);
        c.Disc(shoulderX - 9, shoulderY + 6, 2, kFlame);
    }
    c.Line(shoulderX, shoulderY - 1, hx, hy, 2.5f, kCloakShade);
    PaintBlade(c, hx, hy, p, flicker);
}

void PaintExtras(Canvas& c, const Extras& e, const Pose& p) {
    // This must match the shoulder in PaintBody, where hips at 19 - crouch plus 11 give the same
    // 30 - crouch; otherwise the arcs drift away from the arm.
    const float shoulderX = kBodyX + 1 + p.lean, shoulderY = 30 - p.crouch;
    if (e.glow) {
        c.Disc(kBodyX + p.lean * 0.5f, 27, 19.0f + static_cast<float>(e.flicker), kGlow);
        for (int i = 0; i < 10; ++i) {
            // Ten embers stand 36 degrees apart, and each flicker step turns the ring by 17
            // degrees.
            const float a = static_cast<float>(i * 36 + e.flicker * 17) * kDegToRad;
            c.Disc(kBodyX + std::cos(a) * 17, 27 + std::sin(a) * 17, 1.5f, kFlameTip);
        }
    }
    if (e.smear)
        for (int i = 0; i < 5; ++i) {
            // The streaks lie 5 rows apart and each starts 2 columns further right than the one
            // below. On whole rows a thickness of 1 paints a single row of texels.
            const float y = 14 + static_cast<float>(i * 5 + e.flicker);
            c.Line(2 + static_cast<float>(i * 2), y, kBodyX - 8, y, 1, kSmear);
        }
    if (e.arcRadius > 0) {
        c.Arc(shoulderX, shoulderY - 4, e.arcRadius, e.arcFrom, e.arcTo, 3.5f, kArc);
        c.Arc(shoulderX, shoulderY - 4, e.arcRadius - 1, e.arcFrom, e.arcTo, 1.2f, kArcCore);
    }
}

sky::SpritePtr Draw(const std::string& name, const Pose& p, const Extras& e = {}) {
    Canvas c;
    // Glow and smear belong under the body and the arc over it, hence two calls. Each gets an
    // Extras with its own part alone; passing e whole to the second would tint the finished body
    // with the glow.
    if (e.glow || e.smear) PaintExtras(c, {0, 0, 0, e.smear, e.glow, e.flicker}, p);
    PaintBody(c, p, e.flicker);
    if (e.arcRadius > 0) PaintExtras(c, {e.arcFrom, e.arcTo, e.arcRadius, false, false, e.flicker}, p);
    return c.Finish("FlameReaver." + name);
}

// A ball of flame that opens, flares and thins out: the burst at dashes,
// splits, clone deaths and clone returns.
sky::SpritePtr Burst(int frame) {
    Canvas c;
    const float r = 5.0f + static_cast<float>(frame) * 5;
    // Frames 0, 1 and 2 get alpha 230, 170 and 110 with radii 5, 10 and 15. At frame 4 the sum is
    // -10, which wraps to 246 in a uint8_t, so a longer burst needs a smaller step.
    const uint8_t alpha = static_cast<uint8_t>(230 - frame * 60);
    c.Disc(40, 28, r, {255, 120, 32, alpha});
    c.Disc(40, 28, r * 0.6f, {255, 210, 90, alpha});
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i * 45 + frame * 20) * kDegToRad;
        c.Line(40 + std::cos(a) * r, 28 + std::sin(a) * r, 40 + std::cos(a) * (r + 4), 28 + std::sin(a) * (r + 4),
               1.5f, {255, 230, 120, alpha});
    }
    return c.Finish("FlameReaver.Burst" + std::to_string(frame));
}

FlameReaverLook Paint() {
    FlameReaverLook look;
    look.idle = {Draw("Idle0", {}), Draw("Idle1", {.crouch = 1, .handY = -7, .blade = -34})};
    look.kneel = Draw("Kneel", {.lean = 3, .stride = 6, .crouch = 6, .handX = 5, .handY = -9, .blade = -80,
                                .eyeShut = true});
    look.roar = Draw("Roar", {.lean = -2, .stride = 6, .handX = 9, .handY = 4, .blade = 60, .armsWide = true},
                     {.glow = true, .flicker = 1});
    look.windup = Draw("Windup", {.lean = -2, .stride = 5, .crouch = 1, .handX = -6, .handY = 3, .blade = 150});
    look.slash = Draw("Slash", {.lean = 4, .stride = 7, .crouch = 2, .handX = 11, .handY = -2, .blade = -5,
                                .bladeLength = 20},
                      {.arcFrom = 110, .arcTo = -40, .arcRadius = 20});
    look.followThrough = Draw("Follow", {.lean = 3, .stride = 7, .crouch = 2, .handX = 8, .handY = -9,
                                         .blade = -60});
    look.raise = Draw("Raise", {.lean = -1, .stride = 4, .handX = 3, .handY = 9, .blade = 95});
    look.cleave = Draw("Cleave", {.lean = 5, .stride = 7, .crouch = 4, .handX = 10, .handY = -6, .blade = -45,
                                  .bladeLength = 20},
                       {.arcFrom = 95, .arcTo = -70, .arcRadius = 19});
    look.stabReady = Draw("StabReady", {.lean = -3, .stride = 6, .crouch = 4, .handX = -4, .handY = -3,
                                        .blade = 0});
    look.stab = Draw("Stab", {.lean = 7, .stride = 9, .crouch = 3, .handX = 13, .handY = -3, .blade = 0,
                              .bladeLength = 24});
    look.turnStab = Draw("TurnStab", {.lean = 2, .stride = 8, .crouch = 3, .handX = 12, .handY = 1, .blade = 8,
                                      .bladeLength = 22},
                         {.arcFrom = 40, .arcTo = -20, .arcRadius = 24});
    look.hurt = Draw("Hurt", {.lean = -4, .stride = 5, .crouch = 3, .handX = 4, .handY = -10, .blade = -100,
                              .eyeShut = true});
    look.ultRise = Draw("UltRise", {.lean = -1, .stride = 5, .handX = 2, .handY = 11, .blade = 92,
                                    .bladeLength = 24},
                        {.glow = true, .flicker = 2});
    look.wideSlash = Draw("Wide", {.lean = 5, .stride = 8, .crouch = 3, .handX = 12, .handY = 0, .blade = 5,
                                   .bladeLength = 24},
                          {.arcFrom = 160, .arcTo = -60, .arcRadius = 27});
    // This sweep rises from -150 to 70 while the first falls from 160 to -60, so the ultimate
    // clips can alternate the two as a back-and-forth swing.
    look.wideSlash2 = Draw("Wide2", {.lean = 4, .stride = 8, .crouch = 3, .handX = 11, .handY = -5, .blade = -20,
                                     .bladeLength = 24},
                           {.arcFrom = -150, .arcTo = 70, .arcRadius = 26, .flicker = 1});
    // The clips read dash and charge at 0 and 1 without a size check, so both rows need at least
    // two frames.
    for (int i = 0; i < 2; ++i) {
        look.dash.push_back(Draw("Dash" + std::to_string(i),
                                 {.lean = 8, .stride = 8, .crouch = 4, .handX = -8, .handY = -5, .blade = 190},
                                 {.smear = true, .flicker = i * 2}));
        look.charge.push_back(Draw("Charge" + std::to_string(i),
                                   {.lean = 0, .stride = 5, .crouch = 1, .handX = 1, .handY = 10, .blade = 90,
                                    .bladeLength = 22},
                                   {.glow = true, .flicker = i * 3}));
    }
    for (int i = 0; i < 3; ++i) look.burst.push_back(Burst(i));
    return look;
}

}  // namespace

const FlameReaverLook& FlameReaverArt() {
    // A static local is painted on the first call, not at program start, so no texture is created
    // before something asks for the art.
    static const FlameReaverLook look = Paint();
    return look;
}

}  // namespace content
