/*
 * Draws the wind swordsman's sprites pixel by pixel on small transparent canvases. A Pose holds a
 * few numbers; the pose builders return lists of them for a state, Frames sends each through
 * DrawPose, and DrawPose paints the layers back to front. DrawTravelerArt collects the lists under
 * their state names and adds the effect sprites and the portrait. Rows count upward from the feet.
 * Nothing is cached, so a call draws the whole set again.
 */
#include "content/heroes/traveler_art.h"

#include <cmath>
#include <initializer_list>
#include <memory>

#include "engine/render/texture.h"

namespace content {
namespace {

constexpr int kWidth = 48, kHeight = 40;
constexpr float kPivotX = 24, kPivotY = 20;  // the body's centre: the facing flip mirrors about it
constexpr float kPi = 3.14159265f;

constexpr sky::Color32 kHair{250, 220, 110, 255}, kSkin{250, 215, 185, 255}, kCloth{235, 235, 240, 255},
    kDark{55, 62, 100, 255}, kCape{40, 120, 165, 255}, kBlade{205, 215, 235, 255}, kHilt{190, 150, 60, 255},
    kWind{120, 255, 193, 255}, kSlash{225, 255, 245, 200}, kEye{30, 30, 50, 255};

class PixelCanvas {
public:
    PixelCanvas(int width, int height) : m_texture(sky::Texture::Create(width, height)) {
        m_texture->Fill({0, 0, 0, 0});
    }
    void Dot(int x, int y, sky::Color32 c) { m_texture->SetPixel32(x, y, c); }
    // Grows right and up from (x, y), so a thick stroke lies to one side of its line; a width or
    // height of 0 draws nothing.
    void Box(int x, int y, int w, int h, sky::Color32 c) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) Dot(x + i, y + j, c);
    }
    void Line(float x0, float y0, float x1, float y1, sky::Color32 c, int thick = 1) {
        // One step more than the longer axis in pixels leaves no gaps, and the extra 1 prevents a
        // division by zero when both ends meet: (1, 2) to (14, 2) takes 14 steps.
        int steps = static_cast<int>(std::ceil(std::fmax(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
        for (int s = 0; s <= steps; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(steps);
            int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t)), y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
            Box(x, y, thick, thick, c);
        }
    }
    // An arc about (cx, cy) from one angle to the other, degrees counter-clockwise from +x.
    void Arc(float cx, float cy, float r, float fromDeg, float toDeg, sky::Color32 c, int thick = 1) {
        // The span may be negative, for a clockwise stroke, and angles may pass 360, as sine and
        // cosine repeat.
        float span = toDeg - fromDeg;
        // Steps come out under 0.7 pixel apart along the arc, so it has no gaps, and the 4 keeps
        // an empty span from dividing by zero. Radius 3 over 300 degrees takes 22 + 4 = 26.
        int steps = static_cast<int>(std::fabs(span) * r / 40) + 4;
        for (int s = 0; s <= steps; ++s) {
            float a = (fromDeg + span * static_cast<float>(s) / static_cast<float>(steps)) * kPi / 180;
            Box(static_cast<int>(std::lround(cx + r * std::cos(a))), static_cast<int>(std::lround(cy + r * std::sin(a))),
                thick, thick, c);
        }
    }
    // Callers give the pivot in pixels from the lower left corner, not as a fraction of the size.
    sky::SpritePtr Finish(sky::Vec2 pivot, const std::string& name) {
        m_texture->Apply();
        auto w = static_cast<float>(m_texture->width()), h = static_cast<float>(m_texture->height());
        return sky::Sprite::Create(m_texture, {0, 0, w, h}, pivot, kTravelerPixelsPerUnit, name);
    }

private:
    std::shared_ptr<sky::Texture> m_texture;
};

// One drawn pose of the hero facing right.
struct Pose {
    int lean = 0;          // the body's shift toward the facing side
    int crouch = 0;        // how far the torso sinks
    int stride = 0;        // legs apart
    bool airborne = false; // legs tucked under
    float swordDeg = -60;  // blade angle, counter-clockwise from the facing direction
    int reach = 3;         // hand ahead of the shoulder
    int lift = -3;         // hand above (+) or below (-) the shoulder
    bool slash = false;
    float slashFrom = 0, slashTo = 0;
    int wind = 0;          // 0 none, 1 a small swirl at the hand, 2 a wide one, 3 a storm around the body
    bool speedLines = false;
};

void DrawLegs(PixelCanvas& c, int cx, const Pose& p) {
    // The legs shorten by half the crouch, rounded down, while the torso sinks by all of it: at
    // crouch 3 the legs end at row 11 and the torso starts at 10, so no gap opens.
    int legTop = 12 - p.crouch / 2;
    if (p.airborne) {
        c.Box(cx - 3, 8, 2, legTop - 7, kDark);
        c.Box(cx + 1, 9, 2, legTop - 8, kDark);
        c.Box(cx + 1, 8, 4, 2, kDark);  // knee tucked forward
        return;
    }
    c.Box(cx - 3 - p.stride, 4, 2, legTop - 3, kDark);
    c.Box(cx + 1 + p.stride, 4, 2, legTop - 3, kDark);
    c.Box(cx - 4 - p.stride, 4, 3, 2, kEye);  // boots
    c.Box(cx + 1 + p.stride, 4, 3, 2, kEye);
}

void DrawTorsoAndHead(PixelCanvas& c, int cx, const Pose& p) {
    // Torso, cape, head and eyes are placed from this row, so a crouch moves them as one; later
    // boxes cover earlier ones, which puts the hair over the face and the eyes last.
    int base = 13 - p.crouch;
    c.Box(cx - 7, base - 1, 3, 12, kCape);  // cape behind, away from the facing side
    c.Box(cx - 8, base - 2, 2, 4, kCape);
    c.Box(cx - 4, base, 8, 11, kCloth);
    c.Box(cx - 4, base + 3, 8, 1, kDark);  // belt
    int head = base + 11;
    c.Box(cx - 3, head, 7, 7, kSkin);
    c.Box(cx - 4, head + 5, 9, 3, kHair);
    c.Box(cx - 5, head - 2, 3, 8, kHair);  // hair tail behind
    c.Dot(cx + 2, head + 3, kEye);          // the eye shows which way he faces
    c.Dot(cx + 3, head + 3, kEye);
}

void DrawArmAndSword(PixelCanvas& c, int cx, const Pose& p) {
    // DrawWind repeats these shoulder and hand formulas, and DrawPose centres the slash on the
    // same shoulder; a change here must be made there too.
    float sx = static_cast<float>(cx + 2), sy = static_cast<float>(22 - p.crouch);
    float hx = sx + static_cast<float>(p.reach), hy = sy + static_cast<float>(p.lift);
    c.Line(sx, sy, hx, hy, kSkin, 2);
    float a = p.swordDeg * kPi / 180;
    // (ux, uy) points along the blade and (-uy, ux) across it: at 90 degrees the blade runs
    // straight up from 2 to 14 pixels past the hand, with the guard 2 to each side.
    float ux = std::cos(a), uy = std::sin(a);
    c.Line(hx - ux * 2, hy - uy * 2, hx + ux, hy + uy, kHilt, 2);
    c.Line(hx + ux * 2, hy + uy * 2, hx + ux * 14, hy + uy * 14, kBlade, 1);
    c.Line(hx - uy * 2, hy + ux * 2, hx + uy * 2, hy - ux * 2, kHilt, 1);  // guard
}

void DrawWind(PixelCanvas& c, int cx, const Pose& p) {
    float hx = static_cast<float>(cx + 2 + p.reach), hy = static_cast<float>(22 - p.crouch + p.lift);
    if (p.wind >= 1) c.Arc(hx, hy, 3, 0, 300, kWind);
    if (p.wind >= 2) {
        c.Arc(hx, hy, 6, 120, 400, kWind);
        c.Arc(hx, hy, 9, 200, 330, kWind);
    }
    // The radius also sets the start angle, so the three rings begin at 240, 300 and 360 degrees.
    if (p.wind >= 3)
        for (float r : {12.f, 15.f, 18.f}) c.Arc(static_cast<float>(cx), 19, r, r * 20, r * 20 + 220, kWind);
}

sky::SpritePtr DrawPose(const Pose& p, const std::string& name) {
    PixelCanvas c(kWidth, kHeight);
    // Only the drawing shifts with the lean; the pivot stays at column 24, so the sprite's origin
    // doesn't follow the body.
    int cx = static_cast<int>(kPivotX) + p.lean;
    if (p.speedLines)
        for (int y : {10, 16, 24, 30}) c.Line(static_cast<float>(cx - 20), static_cast<float>(y), static_cast<float>(cx - 9), static_cast<float>(y), kSlash);
    // Painted before the body so that the hero stands in front of the arc, while the wind comes
    // last and covers him.
    if (p.slash) c.Arc(static_cast<float>(cx + 2), static_cast<float>(22 - p.crouch), 16, p.slashFrom, p.slashTo, kSlash, 2);
    DrawLegs(c, cx, p);
    DrawTorsoAndHead(c, cx, p);
    DrawArmAndSword(c, cx, p);
    DrawWind(c, cx, p);
    return c.Finish({kPivotX, kPivotY}, name);
}

Pose Slash(float swordDeg, int reach, int lift, float from, float to, int lean = 2) {
    Pose p;
    p.swordDeg = swordDeg;
    p.reach = reach;
    p.lift = lift;
    p.slash = true;
    p.slashFrom = from;
    p.slashTo = to;
    p.lean = lean;
    p.stride = 2;
    return p;
}

Pose Held(float swordDeg, int reach, int lift, int lean = 0) {
    Pose p;
    p.swordDeg = swordDeg;
    p.reach = reach;
    p.lift = lift;
    p.lean = lean;
    return p;
}

std::vector<Pose> WalkPoses() {
    std::vector<Pose> poses(4);
    int strides[] = {2, 0, -1, 0};
    for (int i = 0; i < 4; ++i) {
        poses[i].stride = strides[i];
        poses[i].crouch = i % 2;
        poses[i].lean = 1;
    }
    return poses;
}

// The five combo swings: wind-up, strike, follow-through each.
std::vector<Pose> ComboPoses(int hit) {
    switch (hit) {
        case 1: return {Held(120, -1, 3), Slash(0, 6, 0, 100, -30), Held(-40, 5, -3, 2)};
        case 2: return {Held(-130, -1, -4), Slash(60, 5, 4, -70, 80), Held(80, 3, 6, 1)};
        case 3: {
            Pose thrust = Held(0, 10, 0, 4);
            thrust.speedLines = true;
            thrust.stride = 3;
            return {Held(0, -2, 0, -1), thrust, Held(0, 6, 0, 2)};
        }
        case 4: return {Held(180, -3, 0), Slash(0, 6, 0, 180, -150), Held(-20, 6, -1, 2)};
        // Any number other than 1 to 4 gives the fifth swing.
        default: {
            Pose smash = Slash(-70, 5, -2, 110, -80, 3);
            smash.wind = 2;
            smash.crouch = 2;
            return {Held(100, 0, 7, -1), smash, Held(-80, 4, -5, 3)};
        }
    }
}

std::vector<Pose> SkillPoses(const std::string& phase) {
    // Shared by the wind-up's end and both skill frames, so across them only the wind grows, from
    // 1 to 2 to 3.
    Pose p = Held(-60, 6, 2, 1);
    if (phase == "技能前摇") {
        p.wind = 1;
        Pose gather = Held(-90, 2, -2);
        gather.crouch = 1;
        return {gather, p};
    }
    if (phase == "技能") {
        p.wind = 2;
        Pose q = p;
        q.wind = 3;
        return {p, q};
    }
    // Any other phase name lands here, as 技能后摇 does.
    Pose release = Slash(0, 8, 1, 60, -60, 3);
    release.wind = 2;
    return {release, Held(-30, 5, -2, 1)};
}

std::vector<Pose> UltimatePoses() {
    Pose gather = Held(-90, 1, -4);
    gather.crouch = 3;
    gather.wind = 1;
    Pose raise = Held(90, 2, 8);
    raise.wind = 2;
    Pose release = Slash(10, 8, 2, 120, -40, 3);
    release.wind = 3;
    return {gather, raise, release, release};
}

std::vector<Pose> AirPoses(const std::string& state) {
    Pose p = Held(-120, -2, -1);
    p.airborne = true;
    if (state == "跳跃") return {p};
    if (state == "落下") {
        p.swordDeg = -150;
        p.lift = 2;
        return {p};
    }
    Pose raise = Held(110, 0, 8);
    raise.airborne = true;
    Pose chop = Slash(-90, 5, -2, 100, -90, 2);
    chop.airborne = true;
    // Not airborne: the legs stand on the ground again, with the body sunk by the crouch.
    Pose land = Slash(-80, 6, -6, -20, -100, 2);
    land.crouch = 3;
    return {raise, chop, land};
}

std::vector<sky::SpritePtr> Frames(const std::vector<Pose>& poses, const std::string& state) {
    std::vector<sky::SpritePtr> out;
    for (size_t i = 0; i < poses.size(); ++i) out.push_back(DrawPose(poses[i], state + "_" + std::to_string(i)));
    return out;
}

sky::SpritePtr DrawWindSword() {
    PixelCanvas c(16, 5);
    c.Line(1, 2, 14, 2, kWind);
    c.Line(3, 1, 12, 1, kSlash);
    c.Line(3, 3, 12, 3, kSlash);
    c.Dot(15, 2, kSlash);
    return c.Finish({8, 2.5f}, "旅行者风剑");
}

sky::SpritePtr DrawTornado() {
    PixelCanvas c(40, 56);
    for (int band = 0; band < 9; ++band) {
        // Each band sits 6 rows higher than the last with a radius 2 larger; the top one, radius
        // 19 about column 20, spans columns 1 to 39, which the 40 columns just hold.
        float y = static_cast<float>(4 + band * 6);
        float r = 3 + static_cast<float>(band) * 2;
        c.Arc(20, y, r, 200, 520, band % 2 ? kWind : kSlash);
    }
    c.Line(20, 2, 20, 6, kWind);
    return c.Finish({20, 4}, "旅行者龙卷");  // rises from its foot, which sits below the hero's feet
}

sky::SpritePtr DrawWindBurst() {
    PixelCanvas c(40, 40);
    for (int ring = 0; ring < 3; ++ring) {
        float r = 8 + static_cast<float>(ring) * 5;
        float start = static_cast<float>(ring) * 70;
        // Each ring is two opposite arcs of 110 degrees, turned 70 further than the ring inside
        // it; with radius 18 and 2 thick, the outer one just fits the 40 pixels.
        c.Arc(20, 20, r, start, start + 110, ring == 1 ? kSlash : kWind, 2);
        c.Arc(20, 20, r, start + 180, start + 290, ring == 1 ? kWind : kSlash, 2);
    }
    return c.Finish({20, 20}, "旅行者风涌");
}

sky::SpritePtr DrawPortrait() {
    Pose p = Held(60, 4, 4, 0);
    p.wind = 1;
    return DrawPose(p, "旅行者立绘");
}

}  // namespace

TravelerArt DrawTravelerArt() {
    TravelerArt art;
    art.frames["待机"] = Frames({Pose{}, Held(-60, 3, -2)}, "待机");
    art.frames["走路"] = Frames(WalkPoses(), "走路");
    for (int hit = 1; hit <= 5; ++hit) {
        std::string name = "攻击" + std::to_string(hit);
        art.frames[name] = Frames(ComboPoses(hit), name);
    }
    // The map keys and the pose builders share these strings: a name the builder doesn't match
    // falls through to its last branch.
    for (const char* phase : {"技能前摇", "技能", "技能后摇"}) art.frames[phase] = Frames(SkillPoses(phase), phase);
    for (const char* state : {"跳跃", "落下", "旅行者跳劈"}) art.frames[state] = Frames(AirPoses(state), state);
    Pose dash = Held(-150, -2, -2, 4);
    dash.speedLines = true;
    dash.crouch = 2;
    art.frames["旅行者闪避"] = Frames({dash}, "旅行者闪避");
    Pose parry = Held(90, 5, 2, -1);
    parry.wind = 1;
    art.frames["Parry"] = Frames({parry}, "Parry");
    art.frames["大招"] = Frames(UltimatePoses(), "大招");
    art.windSword = DrawWindSword();
    art.tornado = DrawTornado();
    art.windBurst = DrawWindBurst();
    art.portrait = DrawPortrait();
    return art;
}

}  // namespace content
