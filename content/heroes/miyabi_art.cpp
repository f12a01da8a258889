/*
 * Draws the hero's skin, blade light, pips and portrait in code. One table, Frames, gives each
 * frame's label and pose numbers; Frame paints a pose as figure and then blade, and DrawMiyabiArt
 * stores the results in a sprite library. The art and the label list are each built on first use
 * and kept, so callers share the same sprites. A texture goes through fixed steps: create, clear,
 * draw, apply, wrap as a sprite.
 */
#include "content/heroes/miyabi_art.h"

#include <algorithm>
#include <cmath>

#include "content/heroes/hero_body.h"
#include "engine/render/texture.h"

namespace content {
namespace {

constexpr int kWidth = 48, kHeight = 40;
constexpr float kPixelsPerUnit = 16;
constexpr float kDegToRad = 0.0174532925f;
constexpr int kCentreX = 22;
constexpr int kFeet = 4;  // the feet stand one unit below the sprite's middle

const sky::Color32 kCoat{34, 32, 48, 255};
const sky::Color32 kCoatLight{64, 60, 88, 255};
const sky::Color32 kTrim{236, 236, 244, 255};
const sky::Color32 kSash{200, 40, 56, 255};
const sky::Color32 kSkin{246, 218, 200, 255};
const sky::Color32 kHair{58, 44, 92, 255};
const sky::Color32 kHairLight{96, 80, 140, 255};
const sky::Color32 kEye{150, 40, 60, 255};
const sky::Color32 kSteel{214, 236, 255, 255};
const sky::Color32 kHilt{200, 40, 56, 255};
const sky::Color32 kSlash{170, 230, 255, 150};
const sky::Color32 kSlashCore{235, 250, 255, 210};

// Draws into a texture that the caller has created and cleared, and that the caller applies
// afterwards. w and h must match that texture, since clipping relies on them. The methods can be
// const because they change the texture, not the Canvas.
struct Canvas {
    sky::TexturePtr texture;
    int w, h;
    void Dot(int x, int y, sky::Color32 c) const {
        // Long blades count on this clip: in Release the tip reaches x 52, while the last column
        // is 47.
        if (x >= 0 && y >= 0 && x < w && y < h) texture->SetPixel32(x, y, c);
    }
    void Rect(int x0, int y0, int rw, int rh, sky::Color32 c) const {
        for (int y = y0; y < y0 + rh; ++y)
            for (int x = x0; x < x0 + rw; ++x) Dot(x, y, c);
    }
    // A straight stroke from (x, y) along the angle, `length` pixels, `width` thick.
    void Stroke(float x, float y, float angleDeg, float length, int width, sky::Color32 c) const {
        const float dx = std::cos(angleDeg * kDegToRad), dy = std::sin(angleDeg * kDegToRad);
        // Half-pixel steps leave no gaps at any angle. Thickness grows to the left of the stroke's
        // direction, so at angle 0 the second row lies above the first.
        for (float t = 0; t <= length; t += 0.5f)
            for (int k = 0; k < width; ++k) Dot(int(std::lround(x + dx * t - dy * k)), int(std::lround(y + dy * t + dx * k)), c);
    }
    // The arc a swing leaves, swept from one angle to the other around (cx, cy).
    void Arc(float cx, float cy, float radius, float fromDeg, float toDeg, sky::Color32 edge, sky::Color32 core) const {
        // The sign follows the direction of the swing. From 120 to -25 the angle falls by 2 at a
        // time and is last drawn at -24, as -26 would pass the end.
        const float step = fromDeg < toDeg ? 2.0f : -2.0f;
        for (float a = fromDeg; step > 0 ? a <= toDeg : a >= toDeg; a += step) {
            const float ca = std::cos(a * kDegToRad), sa = std::sin(a * kDegToRad);
            // The band runs from 2 inside the radius to 1 outside, bright from the radius
            // outwards. At the skin's widest, 19 pixels out, two degrees are about 0.66 pixel, so
            // the arc shows no holes.
            for (float r = radius - 2; r <= radius + 1; r += 0.5f)
                Dot(int(std::lround(cx + ca * r)), int(std::lround(cy + sa * r)), r >= radius ? core : edge);
        }
    }
};

// One drawn frame: legs, lift, the blade's angle and length, how far the hair
// streams back, and the swing's arc (none when both ends are equal).
struct Pose {
    // Table rows fill these fields by position, so a new one anywhere but the end shifts the
    // numbers after it.
    int legBack = 0, legFront = 0, lift = 0;
    float blade = -60;
    float bladeLength = 16;
    int hairFlow = 0;
    float arcFrom = 0, arcTo = 0;
    float arcRadius = 14;
    int lean = 0;  // the upper body shifted forward (+) or back (-)
};

void DrawHair(const Canvas& c, int headX, int headY, int flow) {
    c.Rect(headX - 3, headY + 5, 7, 3, kHair);  // the crown
    for (int i = 0; i < 14; ++i) {              // long hair streaming behind and down
        // flow is the backward shift per row in sixths of a pixel: 6 moves one pixel per row, 15
        // puts the last row 13 * 15 / 6 = 32 back. Multiplying first matters, as integer division
        // would otherwise lose the fraction. Rows past 8 step back one more.
        const int x = headX - 3 - i * flow / 6 - (i > 8 ? 1 : 0);
        c.Rect(x - 1, headY + 4 - i, 3, 1, i % 4 == 1 ? kHairLight : kHair);
    }
}

void DrawFigure(const Canvas& c, const Pose& p) {
    const int y0 = kFeet + p.lift, x = kCentreX;
    c.Rect(x - 3 + p.legBack, y0, 3, 10, kCoat);           // back leg
    c.Rect(x + 1 + p.legFront, y0, 3, 10, kCoatLight);     // front leg
    c.Rect(x - 3 + p.legBack, y0, 4, 1, kTrim);            // boots
    c.Rect(x + 1 + p.legFront, y0, 4, 1, kTrim);
    // The legs keep x while everything above uses ux, so a lean shifts the upper body without
    // moving the feet.
    const int ux = x + p.lean;
    for (int i = 0; i < 5; ++i) c.Rect(ux - 5 + i / 2, y0 + 8 + i, 10 - i, 1, kCoat);  // coat skirt
    c.Rect(ux - 3, y0 + 12, 7, 10, kCoat);                 // torso
    c.Rect(ux - 1, y0 + 13, 2, 9, kTrim);                  // white front of the coat
    c.Rect(ux - 3, y0 + 12, 7, 1, kSash);                  // sash
    const int headX = ux + 1, headY = y0 + 22;
    DrawHair(c, headX, headY, 6 + p.hairFlow * 3);
    c.Rect(headX - 2, headY, 5, 5, kSkin);                 // face
    c.Rect(headX + 2, headY + 2, 1, 1, kEye);              // eye on the facing side
    c.Rect(headX - 3, headY + 4, 7, 2, kHair);             // fringe
}

void DrawBlade(const Canvas& c, const Pose& p) {
    const float sx = kCentreX + p.lean + 2.0f, sy = kFeet + p.lift + 19.0f;  // shoulder
    // Drawn first so that arm and blade lie over it, and centred on the shoulder the blade turns
    // about. Equal ends are skipped because Arc would still draw one spoke for them.
    if (p.arcFrom != p.arcTo) c.Arc(sx, sy, p.arcRadius, p.arcFrom, p.arcTo, kSlash, kSlashCore);
    c.Stroke(sx, sy, p.blade, 4, 2, kSkin);  // arm
    // The hand, at the end of the 4-pixel arm. Guard and blade start here, so the tip is
    // bladeLength + 4 from the shoulder.
    const float hx = sx + std::cos(p.blade * kDegToRad) * 4, hy = sy + std::sin(p.blade * kDegToRad) * 4;
    c.Stroke(hx, hy, p.blade + 90, 2, 1, kHilt);  // guard
    c.Stroke(hx, hy, p.blade - 90, 2, 1, kHilt);
    c.Stroke(hx, hy, p.blade, p.bladeLength, 1, kSteel);
}

sky::SpritePtr Frame(const Pose& p, const std::string& name) {
    auto texture = sky::Texture::Create(kWidth, kHeight, name);
    texture->Fill({0, 0, 0, 0});
    Canvas c{texture, kWidth, kHeight};
    DrawFigure(c, p);
    DrawBlade(c, p);
    texture->Apply();
    return sky::Sprite::CreateNormalized(texture, {0, 0, float(kWidth), float(kHeight)}, {0.5f, 0.5f}, kPixelsPerUnit,
                                         name);
}

struct Labelled {
    const char* label;
    Pose pose;
};

// Every frame of the skin. Swings come in pairs: the wind-up, then the cut with its arc.
const std::vector<Labelled>& Frames() {
    // Angles above 180 carry the direction of a swing: Atk5.1 goes from 210 down to -30, over the
    // head. Written as -150, the same start would send the arc round underneath.
    static const std::vector<Labelled> frames = {
        {"Stand", {0, 0, 0, -55, 16}},
        {"Walk0", {-2, 2, 0, -50, 16, 1}},
        {"Walk1", {2, -2, 0, -45, 16, 1}},
        {"Jump", {-1, 1, 3, 35, 16, 0, 0, 0, 14, 0}},
        {"Dash", {-3, 4, 0, 195, 18, 3, 0, 0, 14, 2}},
        {"Atk1.0", {-1, 1, 0, 120, 18}},
        {"Atk1.1", {-2, 3, 0, -25, 18, 0, 120, -25, 14, 1}},
        {"Atk2.0", {-1, 1, 0, 170, 18}},
        {"Atk2.1", {-2, 3, 0, 5, 20, 0, 170, 5, 15, 1}},
        {"Atk3.0", {-2, 2, 0, 10, 12, 0, 0, 0, 14, -1}},
        {"Atk3.1", {-3, 4, 0, 0, 21, 1, 25, -25, 16, 2}},
        {"Atk4.0", {-1, 2, 0, -70, 18}},
        {"Atk4.1", {-1, 2, 1, 85, 19, 0, -70, 85, 15, 0}},
        {"Atk5.0", {-3, 3, 0, 210, 19, 1}},
        {"Atk5.1", {-3, 4, 0, -30, 21, 2, 210, -30, 17, 2}},
        {"Air1", {-1, 1, 4, -20, 18, 0, 110, -20, 14, 1}},
        {"Air2", {-1, 1, 4, 10, 18, 0, 160, 10, 15, 1}},
        {"Air3", {0, 0, 5, 80, 18, 0, -60, 80, 15, 0}},
        {"Air4", {-2, 2, 3, -60, 20, 1, 60, -80, 16, 2}},
        {"Charge", {-4, 4, -1, 200, 19, 2, 0, 0, 14, -1}},
        {"Release", {-4, 5, 0, -5, 22, 3, 185, -10, 18, 2}},
        {"Skill.0", {-2, 2, 0, -80, 18}},
        {"Skill.1", {-2, 3, 1, 70, 20, 1, -80, 70, 16, 1}},
        {"Skill2", {-3, 4, 0, -20, 21, 2, 150, -20, 17, 2}},
        {"Ult.0", {-2, 2, 1, 90, 22, 2}},
        {"Ult.1", {-4, 5, 0, -60, 22, 3, 95, -70, 18, 2}},
        {"Parry", {-2, 1, 0, 100, 14, 0, 0, 0, 14, -1}},
        {"Wardoff", {-3, 4, 0, -15, 20, 2, 160, -15, 16, 2}},
        {"Hurt", {2, -1, 0, -110, 14, -1, 0, 0, 14, -2}},
        {"ShowUp", {0, 0, 0, -90, 16, 2}},
    };
    return frames;
}

sky::SpritePtr BladeSprite() {
    constexpr int w = 24, h = 12;
    auto texture = sky::Texture::Create(w, h, "星见雅.Blade");
    texture->Fill({0, 0, 0, 0});
    Canvas c{texture, w, h};
    // A crescent of blade light opening backwards, the bright edge in front.
    c.Arc(6, 6, 9, -80, 80, kSlash, kSlashCore);
    // A smaller arc behind the first: on the middle row its steel part lands on x 12 and 13, while
    // the bright edge of the first is at 15 and 16.
    c.Arc(5, 6, 7, -60, 60, kSlash, kSteel);
    texture->Apply();
    return sky::Sprite::CreateNormalized(texture, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, kPixelsPerUnit,
                                         "星见雅.Blade");
}

sky::SpritePtr Pip(bool filled) {
    constexpr int size = 11;
    const std::string name = filled ? "星见雅.PipFull" : "星见雅.PipEmpty";
    auto texture = sky::Texture::Create(size, size, name);
    texture->Fill({0, 0, 0, 0});
    Canvas c{texture, size, size};
    for (int y = 0; y < size; ++y)  // a diamond: rim always, core when filled
        for (int x = 0; x < size; ++x) {
            // Distance from the centre counted as x steps plus y steps. With size 11 the rim is at
            // 5, the bright core of a full pip is below 2 (5 pixels), and corners beyond 5 stay
            // clear.
            const int d = std::abs(x - size / 2) + std::abs(y - size / 2);
            if (d == size / 2) c.Dot(x, y, kTrim);
            else if (d < size / 2) c.Dot(x, y, filled ? (d < 2 ? kSlashCore : sky::Color32{120, 200, 255, 255})
                                                      : sky::Color32{30, 34, 52, 200});
        }
    texture->Apply();
    return sky::Sprite::CreateNormalized(texture, {0, 0, float(size), float(size)}, {0.5f, 0.5f}, kPixelsPerUnit, name);
}

}  // namespace

// Taken from the same table as the skin and in the same order, so each label listed here has a
// drawn frame.
const std::vector<std::string>& MiyabiPoseLabels() {
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> l;
        for (const Labelled& f : Frames()) l.push_back(f.label);
        return l;
    }();
    return labels;
}

const MiyabiArt& DrawMiyabiArt() {
    static const MiyabiArt art = [] {
        MiyabiArt a;
        a.skin = std::make_shared<sky::SpriteLibraryAsset>();
        a.skin->name = "星见雅.Skin";
        for (const Labelled& f : Frames())
            a.skin->Add(kHeroSkinCategory, f.label, Frame(f.pose, std::string("星见雅.") + f.label));
        // The shared body builder shows the "Stand" label first.
        a.blade = BladeSprite();
        a.pipFull = Pip(true);
        a.pipEmpty = Pip(false);
        // The first row, Stand, drawn again under its own name; putting another row first would
        // change the portrait.
        a.portrait = Frame(Frames().front().pose, "星见雅.Portrait");
        return a;
    }();
    return art;
}

}  // namespace content
