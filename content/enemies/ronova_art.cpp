/*
 * Paints the Ronova boss, her tornado, her feather particles and the arena backdrop into textures,
 * with no image files. A figure is described by a Pose, and the Draw functions derive the joints
 * from its waist, so moving the waist moves the whole body. Figure runs them back to front, since
 * later strokes cover earlier ones, and MakeLook makes the sprites from small changes to one
 * hovering pose. The public functions keep their results in function-local statics, so the
 * painting is done on first use and then shared.
 */
#include "content/enemies/ronova_art.h"

#include <cmath>
#include <string>

#include "content/effects/pixel_art.h"
#include "engine/render/texture.h"

namespace content {
namespace {

constexpr int kW = 64, kH = 64;
constexpr float kPi = 3.14159265f;

// The last value is alpha: the halo and glow colours are translucent, the others opaque.
constexpr sky::Color32 kInk{18, 5, 12, 255}, kInkSoft{30, 10, 22, 255}, kWine{74, 4, 20, 255},
    kWineLight{112, 16, 40, 255}, kRed{235, 6, 31, 255}, kHot{255, 82, 84, 255}, kSkin{232, 206, 200, 255},
    kHair{40, 14, 30, 255}, kHalo{235, 6, 31, 200}, kHaloCore{255, 140, 130, 230}, kGlow{235, 6, 31, 60},
    kFeather{52, 8, 24, 255};

// In texels, with y growing upward: the head lies at a larger y than the waist.
struct Point {
    float x, y;
};

// One pose: where the body stands, how the arms and wings go, how bright.
struct Pose {
    // Two texels below the middle of the 64 x 64 canvas, which is the pivot.
    Point waist{32, 30};
    float lean = 0;         // the torso's top ahead of the waist
    // DrawWing applies this one and a half times over: a lift of 14 turns the feathers by 21
    // degrees.
    float wingLift = 0;     // degrees the wings open above their rest
    float wingSpan = 20;    // texels from shoulder to wing tip
    // 90 points straight up and -90 straight down, so the default hangs slightly ahead of the
    // body.
    float armAngle = -70;   // degrees from the shoulder, 0 ahead
    float backArmAngle = -100;
    float armLength = 8;
    float skirtFlare = 9;   // the gown's half width at its hem
    // DrawGown divides by this, so it must not be zero.
    float skirtLength = 20; // from the waist down
    bool seated = false;
    float halo = 4;
    // Radius of the disc behind the figure; zero draws none.
    float glow = 0;
    bool eyesShut = false;
};

Point Shoulder(const Pose& p) { return {p.waist.x + p.lean, p.waist.y + 9}; }
// The head takes 1.3 times the lean, so it tips further than the shoulders: a lean of -3 moves it
// back 3.9 texels.
Point Head(const Pose& p) { return {p.waist.x + p.lean * 1.3f + 0.5f, p.waist.y + 14}; }

// Polar step from a point, used for feather tips and hands.
Point Along(Point from, float degrees, float length) {
    const float a = degrees * kPi / 180;
    return {from.x + std::cos(a) * length, from.y + std::sin(a) * length};
}

// One wing: a fan of feathers from the shoulder, the outermost edged red.
void DrawWing(sky::Texture& t, const Pose& p, float side) {
    // `side` is 1 for the near wing, rooted 3 texels behind the shoulder, and -1 for the far wing,
    // rooted 1 texel ahead of it.
    const Point root{Shoulder(p).x - 2 * side - 1, Shoulder(p).y - 1};
    for (int i = 0; i < 6; ++i) {
        const float spread = static_cast<float>(i) * 18;
        const float angle = side > 0 ? 100 + spread - p.wingLift * 0.5f : 80 - spread + p.wingLift * 0.5f;
        const float base = side > 0 ? 180 - angle : angle;  // mirror the fan for the far wing
        // Worked out, the near wing's feathers point at 115 - spread + 1.5 * wingLift degrees, and
        // the far wing's at 180 minus that. At rest the near fan runs from 115 down to 25 and the
        // far one from 65 up to 155.
        const float a = side > 0 ? base + 35 + p.wingLift : 180 - (base + 35 + p.wingLift);
        // Each feather is 8 percent of the span shorter than the one before: with a span of 20,
        // the first is 20 long and the sixth 12.
        const float length = p.wingSpan * (1 - 0.08f * static_cast<float>(i));
        const Point tip = Along(root, a, length);
        PaintLine(t, root.x, root.y, tip.x, tip.y, 3.2f - 0.3f * static_cast<float>(i), i == 0 ? kInk : kFeather);
        // Starts two thirds of the way to the tip, so the edge colour covers just the outer third.
        PaintLine(t, (root.x + tip.x * 2) / 3, (root.y + tip.y * 2) / 3, tip.x, tip.y, 1, i == 0 ? kRed : kWine);
    }
}

void DrawGown(sky::Texture& t, const Pose& p) {
    const float hem = p.waist.y - p.skirtLength;
    // One stroke per texel row, from waist to hem. f runs from 0 to 1 and widens the half width
    // from 2.5 to skirtFlare: halfway down a flare of 9 it is 5.75.
    for (float y = p.waist.y; y >= hem; y -= 1) {
        const float f = (p.waist.y - y) / p.skirtLength;
        const float half = 2.5f + (p.skirtFlare - 2.5f) * f;
        // Seated, the hem swings 6 texels ahead, over the knees; otherwise it trails 2 behind.
        const float sway = p.seated ? f * 6 : -f * 2;
        PaintLine(t, p.waist.x - half + sway, y, p.waist.x + half + sway, y, 1.1f, f > 0.8f ? kWine : kInk);
    }
    // The hem frays into feathers.
    for (int i = 0; i < 5; ++i) {
        // The 6 and -2 repeat the sway at the hem, where f is 1, and must change with it. For a
        // flare of 9 the tufts run from 8 texels left of the hem's middle to 8.2 right.
        const float x = p.waist.x - p.skirtFlare + 1 + static_cast<float>(i) * p.skirtFlare * 0.45f +
                        (p.seated ? 6 : -2);
        PaintLine(t, x, hem + 1, x - 1, hem - 3, 1.2f, i % 2 ? kRed : kWineLight);
    }
    PaintLine(t, p.waist.x - 3, p.waist.y, p.waist.x + 3, p.waist.y, 1.3f, kRed);  // the sash
}

void DrawTorso(sky::Texture& t, const Pose& p) {
    const Point s = Shoulder(p), head = Head(p);
    PaintLine(t, p.waist.x, p.waist.y, s.x, s.y, 5, kInkSoft);
    PaintLine(t, p.waist.x + 1, p.waist.y + 1, s.x + 0.5f, s.y - 1, 1, kWine);  // the bodice's seam
    // Hair falls behind the shoulders.
    PaintLine(t, head.x - 2, head.y + 1, head.x - 4, head.y - 9, 3, kHair);
    PaintDisc(t, head.x, head.y, 3.2f, kSkin);
    // Fringe and crown go over the skin disc, so they must follow it.
    PaintLine(t, head.x - 3.2f, head.y + 2.2f, head.x + 2.8f, head.y + 2.6f, 2, kHair);
    PaintDisc(t, head.x - 1.8f, head.y + 1.2f, 2, kHair);
    // She is seen from the side, so there is one eye, set toward the front of the face.
    if (p.eyesShut)
        PaintLine(t, head.x + 1, head.y, head.x + 2.6f, head.y, 0.8f, kWine);
    else
        PaintDisc(t, head.x + 1.8f, head.y + 0.2f, 0.7f, kRed);
}

void DrawHalo(sky::Texture& t, const Pose& p) {
    const Point head = Head(p);
    PaintArc(t, head.x - 0.5f, head.y + 5, p.halo, 0, 360, 1.2f, kHalo);
    // The bead rides on top of the ring, so a larger halo also lifts it.
    PaintDisc(t, head.x - 0.5f, head.y + 5 + p.halo, 0.9f, kHaloCore);
}

void DrawArm(sky::Texture& t, const Pose& p, float angle, sky::Color32 sleeve) {
    const Point s = Shoulder(p);
    const Point hand = Along(s, angle, p.armLength);
    PaintLine(t, s.x, s.y, hand.x, hand.y, 1.8f, sleeve);
    PaintDisc(t, hand.x, hand.y, 1, kSkin);
}

// A raised-arms cast gathers a red spark between the hands.
void DrawCastSpark(sky::Texture& t, const Pose& p) {
    // Finds the hand just as DrawArm does for the front arm, and has to stay in step with it. For
    // the cast pose the hand is 4 ahead of and 6.9 above the shoulder.
    const Point hand = Along(Shoulder(p), p.armAngle, p.armLength);
    PaintDisc(t, hand.x + 1, hand.y + 2, 3, kGlow);
    PaintDisc(t, hand.x + 1, hand.y + 2, 1.4f, kHot);
}

// The painter captures the pose by reference, so it has to run before this call returns.
sky::SpritePtr Figure(const std::string& name, const Pose& p, bool spark = false) {
    return PaintedSprite(
        "Ronova." + name, kW, kH,
        [&](sky::Texture& t) {
            // Painted first, so the glow stays behind the whole figure.
            if (p.glow > 0) PaintDisc(t, p.waist.x, p.waist.y + 6, p.glow, kGlow);
            // The far wing and back arm go under the near wing; the front arm comes last, over
            // gown and torso.
            DrawWing(t, p, -1);
            DrawArm(t, p, p.backArmAngle, kInk);
            DrawWing(t, p, 1);
            DrawGown(t, p);
            DrawTorso(t, p);
            DrawHalo(t, p);
            DrawArm(t, p, p.armAngle, kInkSoft);
            if (spark) DrawCastSpark(t, p);
        },
        {0.5f, 0.5f}, kRonovaPixelsPerUnit);
}

RonovaLook MakeLook() {
    RonovaLook look;
    Pose hover;
    look.idle.push_back(Figure("Idle0", hover));
    // Poses are copies with a few fields replaced, so a new default in Pose reaches every pose
    // that doesn't override it.
    Pose hover2 = hover;
    hover2.wingLift = 14;
    hover2.waist.y += 1;
    look.idle.push_back(Figure("Idle1", hover2));
    Pose stagger = hover;
    stagger.lean = -3;
    stagger.wingLift = -20;
    stagger.armAngle = -140;
    stagger.eyesShut = true;
    look.stagger = Figure("Stagger", stagger);
    Pose cast = hover;
    cast.armAngle = 60;
    cast.backArmAngle = 110;
    cast.wingLift = 30;
    cast.wingSpan = 24;
    look.cast = Figure("Cast", cast, true);
    Pose stand = hover;
    stand.wingLift = -10;
    stand.wingSpan = 16;
    stand.skirtFlare = 7;
    look.standIdle = Figure("StandIdle", stand);
    Pose sit = hover;
    sit.seated = true;
    // The lower waist and shorter skirt keep the hem at the hover's height: 24 - 14 and 30 - 20
    // are both 10.
    sit.waist.y = 24;
    sit.skirtLength = 14;
    sit.skirtFlare = 8;
    sit.armAngle = -20;
    sit.wingLift = -15;
    sit.eyesShut = true;
    look.sit = Figure("Sit", sit);
    Pose two = hover;
    two.wingLift = 24;
    two.wingSpan = 25;
    two.halo = 5.5f;
    two.glow = 14;
    look.phaseTwoIdle.push_back(Figure("Phase2Idle0", two));
    Pose two2 = two;
    two2.wingLift = 34;
    two2.waist.y += 1;
    look.phaseTwoIdle.push_back(Figure("Phase2Idle1", two2));
    Pose twoCast = cast;
    // Copied from the phase-one cast, not from `two`, so the larger halo is set again here.
    twoCast.halo = 5.5f;
    twoCast.glow = 18;
    twoCast.wingSpan = 26;
    look.phaseTwoCast = Figure("Phase2Cast", twoCast, true);
    return look;
}

// A dusky sky over broken columns: rows of colour, a low sun, ruins.
void PaintBackdrop(sky::Texture& t) {
    const int w = t.width(), h = t.height();
    for (int y = 0; y < h; ++y) {
        // Row 0 is the bottom, so the first number of each pair is the horizon's colour and the
        // second the top's. Halfway up, red is 84 - 34 = 50.
        const float f = static_cast<float>(y) / static_cast<float>(h);
        const auto c = [&](float lo, float hi) { return static_cast<uint8_t>(lo + (hi - lo) * f); };
        FillTexels(t, 0, y, w, y + 1, {c(84, 16), c(30, 10), c(48, 30), 255});
    }
    PaintDisc(t, static_cast<float>(w) * 0.78f, static_cast<float>(h) * 0.42f, 4, {150, 36, 48, 255});
    PaintDisc(t, static_cast<float>(w) * 0.78f, static_cast<float>(h) * 0.42f, 2.5f, {205, 70, 66, 255});
    const sky::Color32 stone{34, 22, 36, 255}, edge{58, 40, 58, 255};
    const int columns[] = {8, 30, 52, 88, 110, 140, 168, 186};
    const int heights[] = {40, 24, 52, 18, 44, 30, 48, 22};
    // The count must match the length of both arrays.
    for (int i = 0; i < 8; ++i) {
        // Positions are in 200ths of the width and heights in hundredths of the height, which
        // equals texels on the 200 x 100 backdrop.
        const int x = columns[i] * w / 200, top = heights[i] * h / 100;
        FillTexels(t, x, 0, x + 6, top, stone);
        FillTexels(t, x, top - 2, x + 2, top, edge);
        FillTexels(t, x - 1, top, x + 7, top + 2, i % 3 == 0 ? edge : stone);  // a broken capital
    }
    // The ground goes on last and covers the columns' feet.
    FillTexels(t, 0, 0, w, 6, {24, 14, 26, 255});
}

// A dark-red column of wind, one frame of its six-frame spin: rings stacked
// up the column, each swung sideways by the frame's phase.
sky::SpritePtr TornadoFrame(int frame) {
    return PaintedSprite(
        "Ronova.Tornado" + std::to_string(frame), 28, 72,
        [frame](sky::Texture& t) {
            // The 6 must match the number of frames made in RonovaTornadoFrames. Frame 6 would
            // have the phase of frame 0, which lets the loop close without a jump.
            const float phase = static_cast<float>(frame) / 6 * 2 * kPi;
            for (int y = 2; y < 70; y += 3) {
                const float f = static_cast<float>(y) / 70;
                // Widens from about 3.3 texels at the foot to 12.7 at the top ring.
                const float half = 3 + 10 * f;
                // Height shifts the phase by up to 9 radians, almost one and a half waves, so the
                // column snakes instead of swaying as one piece.
                const float sway = 2.5f * std::sin(phase + f * 9);
                const float cx = 14 + sway;
                // Every third ring is red, and the red moves one ring down per frame. The pattern
                // repeats after three frames, so it also fits the six-frame loop.
                const sky::Color32 c = (y / 3 + frame) % 3 == 0 ? kRed : ((y / 3) % 2 ? kWine : kWineLight);
                PaintLine(t, cx - half, static_cast<float>(y), cx + half * 0.6f, static_cast<float>(y) + 1.2f, 1.4f, c);
                PaintLine(t, cx - half * 0.4f, static_cast<float>(y) + 1, cx + half, static_cast<float>(y) + 0.2f, 1, kInk);
            }
        },
        {0.5f, 0}, kRonovaPixelsPerUnit);
}

}  // namespace

const RonovaLook& RonovaArt() {
    static const RonovaLook look = MakeLook();
    return look;
}

// Six frames at the 12 a second set in RonovaTornadoController fill its half-second clip exactly.
const std::vector<sky::SpritePtr>& RonovaTornadoFrames() {
    static const std::vector<sky::SpritePtr> frames = [] {
        std::vector<sky::SpritePtr> out;
        for (int i = 0; i < 6; ++i) out.push_back(TornadoFrame(i));
        return out;
    }();
    return frames;
}

sky::TexturePtr RonovaFeatherMistTexture() {
    static const sky::SpritePtr puff = PaintedSprite(
        "Ronova.FeatherMist", 16, 16,
        [](sky::Texture& t) {
            // From the widest disc to the smallest, so no faint wide one is painted over the
            // bright middle. Alpha rises from 31 at radius 7 to 223 at radius 1.
            for (int r = 7; r >= 1; --r) {
                const auto a = static_cast<uint8_t>(255 * (1 - static_cast<float>(r) / 8));
                PaintDisc(t, 8, 8, static_cast<float>(r), {255, 255, 255, a});
            }
        },
        {0.5f, 0.5f}, kRonovaPixelsPerUnit);
    // The static sprite stays alive for the rest of the run, and its texture is what callers
    // share.
    return puff->texture();
}

sky::TexturePtr RonovaFeatherStreakTexture() {
    static const sky::SpritePtr streak = PaintedSprite(
        "Ronova.FeatherStreak", 16, 4,
        [](sky::Texture& t) {
            // A half-transparent stroke forms the soft rim, then a shorter, thinner opaque one the
            // core.
            PaintLine(t, 1, 2, 15, 2, 1.6f, {255, 255, 255, 140});
            PaintLine(t, 4, 2, 13, 2, 0.8f, {255, 255, 255, 255});
        },
        {0.5f, 0.5f}, kRonovaPixelsPerUnit);
    return streak->texture();
}

sky::SpritePtr RonovaArenaBackdrop() {
    // At 4 texels a unit, not the figure's 16, the backdrop spans 50 x 25 units.
    static const sky::SpritePtr sprite = PaintedSprite("Ronova.ArenaBackdrop", 200, 100, PaintBackdrop, {0.5f, 0.5f}, 4);
    return sprite;
}

}  // namespace content
