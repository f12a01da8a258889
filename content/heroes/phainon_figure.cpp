#include "content/heroes/phainon_figure.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "content/heroes/hero_body.h"
#include "content/heroes/phainon_art.h"
#include "engine/render/texture.h"

namespace content {
namespace {

using sky::Color32;

constexpr int kWidth = 64, kHeight = 48; // room for a greatsword swung out, raised or trailed, and the wings
constexpr int kPortraitWidth = 48, kPortraitHeight = 40; // the other heroes' portrait canvas
constexpr float kPivotX = 32, kPivotY = 20;              // the body's centre: feet on row 4, one unit below
constexpr float kPixelsPerUnit = 16;
constexpr int kGroundRow = 4; // the soles; a blade driven down stops just under them
constexpr float kBladeLength = 17;
constexpr float kDegToRad = 3.14159265f / 180.0f;

struct Palette {
    Color32 hair, hairShade, hairDark, skin, skinShade, eye;
    Color32 plate, plateShade, plateLight, suit, suitShade, gold, goldShade, cape, capeShade;
    Color32 edge, core, flat, grip, outline;
    bool burning = false; // the blade flickers with flame; wings and a halo grow
};

constexpr Palette kNormal{
    {240, 243, 252, 255}, {198, 208, 232, 255}, {142, 152, 190, 255}, {250, 220, 194, 255},
    {212, 168, 146, 255}, {38, 84, 184, 255},   {226, 231, 242, 255}, {150, 162, 192, 255},
    {255, 255, 255, 255}, {46, 56, 104, 255},   {30, 34, 68, 255},    {232, 190, 84, 255},
    {164, 118, 48, 255},  {184, 46, 56, 255},   {116, 26, 42, 255},   {238, 244, 255, 255},
    {184, 198, 226, 255}, {118, 130, 166, 255}, {82, 50, 38, 255},    {20, 18, 34, 255}};
constexpr Palette kTransformed{{255, 242, 186, 255}, {240, 198, 108, 255}, {184, 132, 64, 255},
                               {244, 214, 190, 255}, {200, 160, 138, 255}, {206, 64, 18, 255},
                               {78, 64, 76, 255},    {44, 34, 48, 255},    {128, 106, 116, 255},
                               {30, 22, 34, 255},    {18, 12, 22, 255},    {255, 208, 84, 255},
                               {192, 132, 40, 255},  {92, 22, 38, 255},    {52, 10, 24, 255},
                               {255, 248, 206, 255}, {255, 186, 66, 255},  {220, 96, 34, 255},
                               {44, 28, 26, 255},    {12, 8, 16, 255},     true};
constexpr Color32 kTrail{236, 242, 255, 150}, kFlame{255, 150, 40, 230}, kFlameTip{255, 232, 120, 200};
constexpr Color32 kDust{196, 186, 170, 190}, kWing{30, 22, 40, 255}, kWingShade{62, 48, 76, 255};
constexpr Color32 kWingEdge{196, 146, 64, 255}, kWingTip{150, 104, 56, 255};
constexpr Color32 kHalo{255, 226, 120, 255}, kHaloBright{255, 250, 210, 255};

// One drawn pose of the figure facing +x.
struct Pose {
    const char* label = "";
    int lean = 0;             // the body's shift toward the facing side
    int crouch = 0;           // how far the hips sink
    int stride = 1;           // feet apart; negative crosses them (mid-step)
    bool airborne = false;    // knees tucked
    float swordDeg = -35;     // blade angle, counter-clockwise from the facing direction
    int reach = 3, lift = -6; // the hand from the shoulder
    bool arc = false;         // the swing's trail, from arcFrom to arcTo (degrees)
    float arcFrom = 0, arcTo = 0;
    bool spin = false; // the trail circles the body, not the shoulder
    bool speedLines = false;
    int capeFlow = 0;    // how far the cape streams behind
    bool blaze = false;  // flame along the blade even in the normal look
    bool impact = false; // dust where a blade driven down meets the ground
};

// A texture with y growing upwards; every write is clipped to the canvas.
// Drawing happens in the full canvas's coordinates; a narrower canvas keeps
// the body centred by shifting every write.
class Paper {
public:
    Paper(int width, int height, const std::string& name)
        : m_texture(sky::Texture::Create(width, height, name)), m_shift((width - kWidth) / 2) {
        m_texture->Fill({0, 0, 0, 0});
    }
    int width() const { return kWidth; }
    int height() const { return m_texture->height(); }
    bool Inside(int x, int y) const {
        return x + m_shift >= 0 && y >= 0 && x + m_shift < m_texture->width() && y < height();
    }
    bool Empty(int x, int y) const { return Inside(x, y) && m_texture->GetPixel32(x + m_shift, y).a == 0; }
    bool Solid(int x, int y) const { return Inside(x, y) && m_texture->GetPixel32(x + m_shift, y).a == 255; }
    void Put(int x, int y, Color32 c) {
        if (Inside(x, y)) m_texture->SetPixel32(x + m_shift, y, c);
    }
    // Only where nothing is drawn yet: wings and the halo sit behind the body.
    void Behind(int x, int y, Color32 c) {
        if (Empty(x, y)) Put(x, y, c);
    }
    void Box(int x, int y, int w, int h, Color32 c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                Put(i, j, c);
    }
    sky::SpritePtr Finish(const std::string& name) {
        m_texture->Apply();
        auto w = static_cast<float>(m_texture->width()), h = static_cast<float>(height());
        return sky::Sprite::Create(m_texture, {0, 0, w, h}, {kPivotX + float(m_shift), kPivotY},
                                   kPixelsPerUnit, name);
    }

private:
    sky::TexturePtr m_texture;
    int m_shift;
};

// Calls ink(t, w) for every pixel whose centre lies in a strip leaving `origin`
// at `degrees`: t along it (from t0 to t1), w across it (within halfWidth).
template <class Ink>
void Strip(sky::Vec2 origin, float degrees, float t0, float t1, float halfWidth, Ink&& ink) {
    const float ux = std::cos(degrees * kDegToRad), uy = std::sin(degrees * kDegToRad);
    const float span = std::max(std::fabs(t0), std::fabs(t1)) + halfWidth + 1;
    for (int y = static_cast<int>(origin.y - span); y <= static_cast<int>(origin.y + span); ++y)
        for (int x = static_cast<int>(origin.x - span); x <= static_cast<int>(origin.x + span); ++x) {
            const float dx = static_cast<float>(x) + 0.5f - origin.x,
                        dy = static_cast<float>(y) + 0.5f - origin.y;
            const float t = dx * ux + dy * uy, w = dy * ux - dx * uy;
            if (t >= t0 && t <= t1 && std::fabs(w) <= halfWidth) ink(x, y, t, w);
        }
}

// A limb or any thick stroke between two pixel centres.
void Stroke(Paper& p, sky::Vec2 from, sky::Vec2 to, float halfWidth, Color32 c) {
    const float dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    const float deg = len > 0 ? std::atan2(dy, dx) / kDegToRad : 0;
    Strip({from.x + 0.5f, from.y + 0.5f}, deg, -0.5f, len + 0.5f, halfWidth,
          [&](int x, int y, float, float) { p.Put(x, y, c); });
}

// Rows top first; a character the inks do not name leaves the pixel alone.
void Stamp(Paper& p, int left, int top, const std::vector<const char*>& rows,
           const std::vector<std::pair<char, Color32>>& inks) {
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; rows[r][c] != '\0'; ++c)
            for (const auto& [key, colour] : inks)
                if (rows[r][c] == key) p.Put(left + c, top - static_cast<int>(r), colour);
}

int Hip(const Pose& pose) {
    return 13 - pose.crouch;
}
int BodyX(const Pose& pose) {
    return static_cast<int>(kPivotX) + pose.lean;
}
sky::Vec2 Shoulder(const Pose& pose) {
    return {float(BodyX(pose) + 3), float(Hip(pose) + 7)};
}
sky::Vec2 Hand(const Pose& pose) {
    sky::Vec2 s = Shoulder(pose);
    return {s.x + float(pose.reach), s.y + float(pose.lift)};
}

// The cape hangs from the shoulders and widens; its outer edge is the shade.
void DrawCape(Paper& p, const Pose& pose, const Palette& k) {
    const int cx = BodyX(pose), top = Hip(pose) + 8;
    const int length = pose.airborne ? 10 : 13 - pose.crouch;
    for (int d = 0; d <= length; ++d) {
        const int back = pose.capeFlow * d / 4, width = 2 + d / 4 + (pose.capeFlow > 1 ? 1 : 0);
        const int y = top - d + (pose.capeFlow * d) / 6, right = cx - 3 - back;
        p.Box(right - width + 1, y, width, 1, k.cape);
        p.Put(right - width + 1, y, k.capeShade);
        if (d == length) p.Box(right - width + 1, y, width, 1, k.capeShade);
    }
}

void DrawBoot(Paper& p, int x, int y, const Palette& k) {
    p.Box(x, y + 1, 3, 2, k.plateShade);
    p.Box(x, y, 4, 1, k.suitShade); // the sole, toe forward
    p.Put(x + 1, y + 2, k.plate);
}

void DrawLegs(Paper& p, const Pose& pose, const Palette& k) {
    const int cx = BodyX(pose), hip = Hip(pose);
    if (pose.airborne) { // knees tucked: the front thigh forward, the back shin folded
        Stroke(p, {float(cx - 2), float(hip)}, {float(cx - 3), float(hip - 5)}, 1, k.suitShade);
        DrawBoot(p, cx - 5, hip - 8, k);
        Stroke(p, {float(cx + 1), float(hip)}, {float(cx + 4), float(hip - 3)}, 1, k.suit);
        Stroke(p, {float(cx + 4), float(hip - 3)}, {float(cx + 3), float(hip - 6)}, 1, k.suit);
        DrawBoot(p, cx + 2, hip - 9, k);
        return;
    }
    const int base = static_cast<int>(kPivotX);
    Stroke(p, {float(cx - 2), float(hip)}, {float(base - 2 - pose.stride), float(kGroundRow + 3)}, 1,
           k.suitShade);
    DrawBoot(p, base - 3 - pose.stride, kGroundRow, k);
    Stroke(p, {float(cx + 1), float(hip)}, {float(base + 1 + pose.stride), float(kGroundRow + 3)}, 1, k.suit);
    DrawBoot(p, base + pose.stride, kGroundRow, k);
}

// The dark suit under a white breastplate, tassets over the hips, a gold belt
// and collar, and a pauldron on each shoulder.
void DrawTorso(Paper& p, const Pose& pose, const Palette& k) {
    const int cx = BodyX(pose), hip = Hip(pose);
    p.Box(cx - 3, hip, 7, 9, k.suit);
    p.Box(cx - 3, hip - 2, 7, 3, k.plate); // tassets
    p.Box(cx - 3, hip - 2, 7, 1, k.plateShade);
    p.Box(cx - 3, hip - 2, 1, 3, k.plateShade);
    p.Box(cx - 3, hip + 1, 7, 1, k.gold);  // belt
    p.Put(cx + 1, hip + 1, k.plateLight);  // buckle
    p.Box(cx - 2, hip + 3, 6, 5, k.plate); // breastplate
    p.Box(cx - 2, hip + 3, 1, 5, k.plateShade);
    p.Box(cx - 1, hip + 3, 5, 1, k.plateShade);
    p.Put(cx + 2, hip + 6, k.plateLight);
    p.Box(cx - 1, hip + 8, 4, 1, k.gold);       // collar
    p.Box(cx - 5, hip + 6, 2, 3, k.plateShade); // far pauldron
}

// Silver hair swept back with a fringe over the brow, the eye on the facing side.
void DrawHead(Paper& p, const Pose& pose, const Palette& k) {
    const int cx = BodyX(pose), top = Hip(pose) + 18;
    // clang-format off
    Stamp(p, cx - 5, top,
          {"...hH.H..",
           "..hHHHHH.",
           ".dhHHHHHH",
           "dhhHHHhHH",
           "dhhHsHsHs",
           "dhhSsssEs",
           "dhhSsssEs",
           "ddhSsssss",
           "d..SSsss.",
           ".....SS.."},
          {{'H', k.hair}, {'h', k.hairShade}, {'d', k.hairDark}, {'s', k.skin}, {'S', k.skinShade}, {'E', k.eye}});
    // clang-format on
}

void DrawNearPauldron(Paper& p, const Pose& pose, const Palette& k) {
    const int cx = BodyX(pose), hip = Hip(pose);
    p.Box(cx + 2, hip + 6, 3, 3, k.plate);
    p.Box(cx + 2, hip + 6, 3, 1, k.gold);
    p.Put(cx + 4, hip + 8, k.plateShade);
}

// The greatsword: gold pommel, dark grip, a wide gold guard and a broad blade
// lit along its upper edge; a blade driven down stops at the ground.
void DrawSword(Paper& p, const Pose& pose, const Palette& k) {
    const sky::Vec2 hand = Hand(pose);
    const sky::Vec2 centre{hand.x + 0.5f, hand.y + 0.5f};
    Strip(centre, pose.swordDeg, -4.2f, kBladeLength, 3.2f, [&](int x, int y, float t, float w) {
        if (y < kGroundRow) return;
        const float aw = std::fabs(w);
        if (t < -3) {
            if (aw <= 1.1f) p.Put(x, y, k.gold);
        } else if (t < 1) {
            if (aw <= 0.7f) p.Put(x, y, k.grip);
        } else if (t < 2.4f) {
            p.Put(x, y, w < 0 ? k.goldShade : k.gold);
        } else if (aw <= std::min(1.6f, (kBladeLength - t) * 0.9f + 0.4f)) {
            p.Put(x, y, w > 0.6f ? k.edge : (w < -0.6f ? k.flat : k.core));
        }
    });
}

void DrawArm(Paper& p, const Pose& pose, const Palette& k) {
    const sky::Vec2 s = Shoulder(pose), h = Hand(pose);
    Stroke(p, s, h, 1, k.suit);
    p.Box(static_cast<int>(h.x), static_cast<int>(h.y), 2, 2, k.plate); // gauntlet on the grip
    p.Put(static_cast<int>(h.x) + 1, static_cast<int>(h.y) + 1, k.plateLight);
}

// A wing rising up and back from the shoulders: a gold-lit leading edge and
// dark feathers hanging from it, longer toward the tip.
void DrawWings(Paper& p, const Pose& pose) {
    const sky::Vec2 root{float(BodyX(pose) - 3) + 0.5f, float(Hip(pose) + 8) + 0.5f};
    const sky::Vec2 reach{-12, 10};
    Strip(root, 140, 0, 15.6f, 1.0f, [&](int x, int y, float, float) { p.Behind(x, y, kWingEdge); });
    for (int i = 0; i < 6; ++i) {
        const float s = 0.18f + 0.16f * float(i), length = 6 + 1.7f * float(i);
        const sky::Vec2 from{root.x + reach.x * s, root.y + reach.y * s};
        Strip(from, 250 - 9 * float(i), 0, length, 1.2f, [&](int x, int y, float t, float) {
            p.Behind(x, y, t > length - 1.5f ? kWingTip : (i % 2 ? kWingShade : kWing));
        });
    }
}

void DrawHalo(Paper& p, const Pose& pose) {
    const float cx = float(BodyX(pose)) - 0.5f, cy = float(Hip(pose) + 21) + 0.5f;
    for (int y = static_cast<int>(cy) - 3; y <= static_cast<int>(cy) + 3; ++y)
        for (int x = static_cast<int>(cx) - 7; x <= static_cast<int>(cx) + 7; ++x) {
            const float ex = (float(x) + 0.5f - cx) / 5.0f, ey = (float(y) + 0.5f - cy) / 1.8f;
            const float ring = std::fabs(std::sqrt(ex * ex + ey * ey) - 1);
            if (ring < 0.22f) p.Behind(x, y, float(y) + 0.5f > cy ? kHaloBright : kHalo);
        }
}

// A dark rim around every solid pixel, as the enemies have, so the figure
// reads against the level.
void Outline(Paper& p, Color32 c) {
    std::vector<std::pair<int, int>> rim;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (p.Empty(x, y) &&
                (p.Solid(x - 1, y) || p.Solid(x + 1, y) || p.Solid(x, y - 1) || p.Solid(x, y + 1)))
                rim.emplace_back(x, y);
    for (const auto& [x, y] : rim)
        p.Put(x, y, c);
}

// The swing's trail: a thin crescent that fades toward where the swing began.
void DrawTrail(Paper& p, const Pose& pose) {
    const sky::Vec2 s = Shoulder(pose);
    const sky::Vec2 centre = pose.spin ? sky::Vec2{float(BodyX(pose)) + 0.5f, float(Hip(pose) + 5)}
                                       : sky::Vec2{s.x + 0.5f, s.y + 0.5f};
    const float radius = pose.spin ? 15.5f : 16.5f, from = std::min(pose.arcFrom, pose.arcTo);
    const float span = std::fabs(pose.arcTo - pose.arcFrom);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const float dx = float(x) + 0.5f - centre.x, dy = float(y) + 0.5f - centre.y;
            const float r = std::hypot(dx, dy);
            if (r < radius - 1.6f || r > radius + 0.6f) continue;
            float a = std::atan2(dy, dx) / kDegToRad - from;
            while (a < 0)
                a += 360;
            if (a > span) continue;
            const float strength = pose.arcTo >= pose.arcFrom ? 1 - a / span : a / span;
            Color32 c = kTrail;
            c.a = static_cast<uint8_t>(40 + 150 * strength);
            if (p.Empty(x, y)) p.Put(x, y, c);
        }
}

// Flame licks along the blade's upper edge.
void DrawBlaze(Paper& p, const Pose& pose) {
    const sky::Vec2 hand = Hand(pose);
    Strip({hand.x + 0.5f, hand.y + 0.5f}, pose.swordDeg, 3, kBladeLength, 3.5f,
          [&](int x, int y, float t, float w) {
              const int step = static_cast<int>(t);
              if (w > 1.8f && w < 2.8f + float(step % 3 == 0) && step % 2 == 0)
                  p.Behind(x, y, kFlame);
              else if (w >= 2.8f && step % 3 == 0)
                  p.Behind(x, y, kFlameTip);
          });
}

void DrawSpeedLines(Paper& p, const Pose& pose) {
    const int cx = BodyX(pose);
    for (int y : {9, 14, 19, 25})
        p.Box(cx - 20 + y % 3, y, 9 - y % 4, 1, kTrail);
}

void DrawImpact(Paper& p, const Pose& pose) {
    const int x = static_cast<int>(Hand(pose).x + std::cos(pose.swordDeg * kDegToRad) * 8);
    for (int i = 1; i <= 3; ++i) {
        p.Behind(x - 2 - 2 * i, kGroundRow - 1 + i, kDust);
        p.Behind(x + 2 + 2 * i, kGroundRow - 1 + i, kDust);
    }
}

sky::SpritePtr DrawPose(const Pose& pose, const Palette& k, int width, int height, const std::string& name) {
    Paper p(width, height, name);
    DrawCape(p, pose, k);
    DrawLegs(p, pose, k);
    DrawTorso(p, pose, k);
    DrawHead(p, pose, k);
    DrawSword(p, pose, k);
    DrawArm(p, pose, k);
    DrawNearPauldron(p, pose, k);
    if (k.burning) {
        DrawWings(p, pose);
        DrawHalo(p, pose);
    }
    Outline(p, k.outline);
    if (pose.arc) DrawTrail(p, pose);
    if (pose.blaze || k.burning) DrawBlaze(p, pose);
    if (pose.speedLines) DrawSpeedLines(p, pose);
    if (pose.impact) DrawImpact(p, pose);
    return p.Finish(name);
}

Pose Swing(const char* label, float swordDeg, int reach, int lift, float from, float to) {
    Pose p;
    p.label = label;
    p.swordDeg = swordDeg, p.reach = reach, p.lift = lift;
    p.arc = true, p.arcFrom = from, p.arcTo = to;
    p.lean = 2, p.stride = 2;
    return p;
}

// The idle's breath and the walk's four steps.
std::vector<Pose> StepPoses() {
    std::vector<Pose> poses;
    Pose stand;
    stand.label = kPhainonStandFrames[0];
    Pose breath = stand;
    breath.label = kPhainonStandFrames[1], breath.crouch = 1, breath.swordDeg = -37;
    poses = {stand, breath};
    const int strides[] = {3, 1, -2, 1};
    for (int i = 0; i < 4; ++i) {
        Pose walk;
        walk.label = kPhainonWalkFrames[i];
        walk.stride = strides[i], walk.crouch = i % 2, walk.lean = 1, walk.capeFlow = 1, walk.swordDeg = -28;
        poses.push_back(walk);
    }
    return poses;
}

// The greatsword moves, told apart by where the blade is.
std::vector<Pose> MovePoses() {
    Pose stab = Swing(kPhainonStabPose, 0, 9, -2, 0, 0);
    stab.arc = false, stab.lean = 4, stab.stride = 4, stab.crouch = 1, stab.speedLines = true,
    stab.capeFlow = 2;
    Pose smash = Swing(kPhainonSmashPose, -60, 6, -5, -60, 120);
    smash.lean = 3, smash.crouch = 2, smash.stride = 3, smash.capeFlow = 1;
    Pose spin = Swing(kPhainonSpinPose, 172, 1, 0, -160, 150);
    spin.spin = true, spin.lean = 0, spin.capeFlow = 2;
    Pose slam = Swing(kPhainonSlamPose, -88, 5, -3, 0, 0);
    slam.arc = false, slam.crouch = 3, slam.stride = 3, slam.impact = true;
    Pose guard;
    guard.label = kPhainonGuardPose;
    guard.crouch = 1, guard.stride = 2, guard.swordDeg = 92, guard.reach = 5, guard.lift = -3;
    return {stab, smash, spin, slam, guard};
}

// The shared figure's poses beside the idle and the walk: a combo cut, the
// burning skill cut, the jump, the landing, the dash, the parry and the
// ultimate's raised blade.
std::vector<Pose> SharedPoses() {
    Pose attack = Swing(HeroPoseLabel(HeroPose::Attack), 5, 7, -1, 5, 100);
    Pose skill = Swing(HeroPoseLabel(HeroPose::Skill), -15, 8, -2, -15, 140);
    skill.lean = 3, skill.crouch = 1, skill.stride = 3, skill.blaze = true;
    Pose jump;
    jump.airborne = true, jump.swordDeg = -130, jump.reach = 0, jump.lift = -3, jump.capeFlow = 1;
    Pose fall = jump;
    fall.swordDeg = 165, fall.reach = 0, fall.lift = 1, fall.capeFlow = 3;
    Pose dash;
    dash.lean = 4, dash.crouch = 2, dash.stride = 4, dash.swordDeg = 188, dash.reach = -3, dash.lift = -4;
    dash.speedLines = true, dash.capeFlow = 3;
    Pose parry;
    parry.lean = -1, parry.crouch = 1, parry.stride = 2, parry.swordDeg = 100, parry.reach = 6,
    parry.lift = -3;
    Pose ultimate;
    ultimate.stride = 2, ultimate.swordDeg = 90, ultimate.reach = 3, ultimate.lift = 7, ultimate.blaze = true;
    std::vector<std::pair<HeroPose, Pose>> shared = {{HeroPose::Attack, attack},    {HeroPose::Skill, skill},
                                                     {HeroPose::Jump, jump},        {HeroPose::Fall, fall},
                                                     {HeroPose::Dash, dash},        {HeroPose::Parry, parry},
                                                     {HeroPose::Ultimate, ultimate}};
    std::vector<Pose> out;
    for (auto& [which, pose] : shared) {
        pose.label = HeroPoseLabel(which);
        out.push_back(pose);
    }
    return out;
}

} // namespace

sky::SpriteLibraryAssetPtr DrawPhainonSkin(bool transformed, const std::string& name) {
    const Palette& look = transformed ? kTransformed : kNormal;
    auto skin = std::make_shared<sky::SpriteLibraryAsset>();
    skin->name = name;
    for (const auto& poses : {StepPoses(), SharedPoses(), MovePoses()})
        for (const Pose& pose : poses) {
            const std::string label = pose.label;
            skin->Add(kHeroSkinCategory, label, DrawPose(pose, look, kWidth, kHeight, name + "." + label));
        }
    return skin;
}

sky::SpritePtr DrawPhainonPortrait() {
    return DrawPose(Pose{}, kNormal, kPortraitWidth, kPortraitHeight, "白厄.Portrait");
}

} // namespace content
