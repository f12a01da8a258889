// RonovaEffect: the painters of the shapes that stand on or above the
// ground: the ground spikes and their fracture, the judgment pillar, the cast
// sigil, the ground sigil and the sword storm.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "game/enemies/ronova/ronova_effect.h"
#include "game/enemies/ronova/ronova_hand_drawn_layer.h"
#include "game/enemies/ronova/ronova_paint_frame.h"

using sky::Color;
using sky::Vec2;
using sky::Mathf::Clamp01;
using namespace ronova_paint;

namespace {



// The scorch, ring and twirl under a ground spike.
void SpikeMarks(const RonovaPaintFrame& p) {
    const float sx = p.size.x, f = p.f, age = p.age;
    const bool c = p.charging;
    const float scorchFade = c ? 0 : p.fx.Fade(0.18f);
    // The lower limit of 0.16 keeps the scorch readable under narrow spikes, those less than about
    // 0.38 wide. It darkens with p.f in the charge, then fades from 0.45.
    p.Mask(S::Scorch, {0, p.gY}, {0.98f * sx, std::max(0.42f * sx, 0.16f)}, 0,
           {0.15f, 0.008f, 0.038f, c ? 0.38f + 0.35f * f : 0.45f * scorchFade},
           c ? 0.35f + 0.25f * f : 0.35f + 0.35f * (1 - scorchFade), false, 8);
    // The ring opens from 35% of the width to the full width as p.f goes from 0 to 1, then holds
    // at 90% once the spike is out.
    const float k = c ? 0.35f + 0.65f * f : 0.9f;
    p.Mask(S::Circle, {0, p.gY + 0.02f}, {k * sx, 0.34f * k * sx}, 7 * age,
           Tint(Fx::Red, c ? 0.22f + 0.26f * f : 0.3f * p.fx.Fade(0.2f)), c ? 0.1f : 0.15f, true, 9);
    p.Mask(S::Twirl, {0, p.gY + 0.02f}, {0.9f * sx, 0.3f * sx}, (c ? 18 : 40) * age,
           Tint(Fx::Wine, c ? 0.18f + 0.22f * f : 0.2f * p.fx.Fade(0.2f)), 0.25f, true, 7);
}

void SpikeCracks(const RonovaPaintFrame& p, bool beam) {
    const int count = beam ? 9 : 7;
    const float q = beam ? 0.92f : 0.82f;
    const float strength = p.charging ? 0.28f + 0.35f * p.f : 0.2f * p.fx.Fade(0.12f);
    for (int i = 0; i < count; ++i) {
        const float u = 21 + 3.71f * static_cast<float>(i);
        const float x = q * (H(u) - 0.5f);
        // p.f lifts the far end, so the cracks start flat and open upward: with H at 0.5 the end
        // reaches -0.5 + 0.0345 at p.f = 1.
        const Vec2 a{x, -0.496f}, b{x + 0.16f * (H(u + 2) - 0.5f), -0.5f + p.f * (0.012f + 0.045f * H(u + 1))};
        const Color c = i % 3 == 0 ? Fx::Red : Fx::Wine;
        p.fx.TaperedLine(0, a, b, 0.004f + 0.004f * H(u + 3), Tint(c, strength));
    }
}

// The sprite pieces of the spike, toppling away from the middle in a fade.
void SpikePieces(const RonovaPaintFrame& p, bool beam, float rise, float hold) {
    // Spikes taller than 3.8 get four pieces, smaller ones two, a beam three. The count may not
    // exceed the four entries of sprites.
    const int count = beam ? 3 : (p.size.y > 3.8f ? 4 : 2);
    const S sprites[4] = {S::Flame, S::SlashAlt, S::Slash, S::Flame};
    for (int j = 0; j < count; ++j) {
        // A piece uses the seeds m to m + 8, and the step of 9.17 keeps those runs apart. A
        // further H(m + n) with n above 9 would run into the next piece's seeds.
        const float m = 31 + 9.17f * static_cast<float>(j);
        const float wide = beam ? 0.82f + 0.18f * H(m + 1) : 0.55f + 0.25f * H(m + 2);
        const float tall = beam ? rise : rise * (0.58f + 0.34f * H(m + 3));
        // Pieces let go one after another, within the first 22% or so of the fade. The max holds b
        // at 0 until a piece's own delay is over.
        const float b =
            p.fading ? 1 - std::exp(-4.5f * std::max(p.age - 0.22f * p.fx.fadeDuration * H(m + 4), 0.0f)) : 0;
        // Spaces the pieces evenly before the scatter: four of them stand at -0.375, -0.125, 0.125
        // and 0.375 of the width.
        const float x0 = (static_cast<float>(j) + 0.5f) / static_cast<float>(count) - 0.5f + 0.12f * (H(m) - 0.5f);
        // Gives the fall its side: left pieces go left, right ones right. The small nudge sends a
        // piece standing in the middle to the right, whatever the rounding of x0.
        const float s = x0 + 0.0001f >= 0 ? b : -b;
        // Half the piece's height above the ground puts its foot on the ground while it stands; b
        // then carries it outward and slightly up.
        const Vec2 centre{x0 * p.size.x + (0.22f + 0.35f * H(m + 5)) * s * p.size.x,
                          p.gY + tall * p.size.y / 2 + (0.02f + 0.08f * H(m + 6)) * b * p.size.y};
        const float angle = (18 + 46 * H(m + 7)) * s;
        const float w = 0.75f + 0.2f * H(m + 8);
        const Color c = Tint(j % 2 == 0 ? Fx::Wine : Fx::Red, hold * w * (j % 2 == 0 ? 0.8f : 0.55f));
        // Stays low so that the pieces keep their shape: 0.066 while the spike stands, 0.41 when
        // hold is 0 and b is 1.
        const float dissolve = 0.55f * Clamp01(0.12f + 0.28f * (1 - hold) + 0.35f * b);
        p.Mask(sprites[j], centre, {1.4f * wide * p.size.x, 1.35f * tall * p.size.y}, angle, c, dissolve, false, 12);
        // One piece near the middle, index 1 of two or three and 2 of four, gets a red inner
        // flame. It dims with 1 - b, so it is out once the piece has toppled.
        if (j == count / 2)
            p.Mask(S::Flame, centre, {0.9f * wide * p.size.x, 1.02f * tall * p.size.y}, angle + 2,
                   Tint(Fx::Red, 0.55f * hold * w * Clamp01(1 - b)), 0.25f, true, 13);
    }
}

// Smoke on both flanks, at 0.3 of the width from the middle; in the fade it moves out towards 0.6,
// rises and tilts away from the spike.
void SpikeSideSmoke(const RonovaPaintFrame& p, float hold) {
    const float spread = p.fading ? 1 - std::exp(-3.5f * p.age) : 0;
    const struct {
        float side, seed;
        S sprite;
    } sides[2] = {{-1, 71, S::SmokeAlt}, {1, 76.3f, S::Smoke}};
    for (const auto& s : sides)
        p.Mask(s.sprite, {s.side * 0.3f * p.size.x * (1 + spread), p.gY + (0.1f + 0.16f * spread) * p.size.y},
               {(0.9f + 0.2f * H(s.seed)) * p.size.x, (0.42f + 0.2f * H(s.seed + 1)) * p.size.y},
               s.side * 35 * spread, Tint(Fx::Ink, 0.4f * hold), 0.45f, false, 10);
}

// Turns a body's points as it topples and moves it aside.
std::vector<Vec2> Toppled(const std::vector<Vec2>& points, float base, Vec2 pivot, float degrees, Vec2 move) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    // The order matters: base shifts the outline to its place first, so pivot has to be given in
    // those shifted coordinates, and move is added after the turn so that it isn't rotated. The
    // input points stay as they are.
    for (Vec2 q : points) out.push_back(RonovaEffect::RotateAbout({base + q.x, q.y}, pivot, degrees) + move);
    return out;
}

// Three drawn bodies stand behind the sprites. The middle one has the full height and carries the
// white glint, the outer two are shorter and darker. All heights scale with rise, so at 0 they lie
// flat on the ground line.
void SpikeBodies(const RonovaPaintFrame& p, bool beam, float rise, float hold) {
    const float spread = beam ? 0.42f : 0.6f, tip = beam ? 0.98f : 0.94f;
    for (int k = 0; k < 3; ++k) {
        const float seed = 51 + 4.9f * static_cast<float>(k);
        const float w = spread * (0.22f + 0.15f * H(seed + 1));
        const float tall = k == 1 ? rise : rise * (0.68f + 0.24f * H(seed + 2));
        // Places the outer bodies at about 0.4 to either side for a spike and 0.28 for a beam,
        // plus scatter.
        const float u = 0.66f * spread * static_cast<float>(k - 1) + 0.2f * spread * (H(seed) - 0.5f);
        const float a = p.fading ? 1 - std::exp(-4 * std::max(p.age - 0.12f * H(seed + 3), 0.0f)) : 0;
        const float v = u + 0.0001f >= 0 ? a : -a;
        // The body turns about a point 35% up its height, y = -0.15 for a full one, so its foot
        // swings out one way while the tip falls the other.
        const Vec2 pivot{u, 0.35f * tall - 0.5f}, move{0.09f * v, 0.035f * a};
        const float degrees = (12 + 18 * H(seed + 4)) * v;
        // The outline goes up the left side from the foot, over the tip and down the right side.
        // Keep that order when adding points, or the edges cross.
        const std::vector<Vec2> body = {{-w, -0.5f},
                                        {-0.7f * w, 0.45f * tall - 0.5f},
                                        {-0.95f * w, 0.72f * tall - 0.5f},
                                        {0.6f * w * (H(seed + 5) - 0.5f), tip * tall - 0.5f},
                                        {0.7f * w, 0.6f * tall - 0.5f},
                                        {w, -0.5f}};
        p.fx.Poly(1, k == 1 ? Tint(Fx::Wine, 0.4f * hold) : Tint(Fx::Ink, 0.38f * hold),
                  Toppled(body, u, pivot, degrees, move));
        if (k != 1) continue;
        // The glint ends 0.01 below the body's tip so that it stays inside. It takes the same
        // pivot, angle and move as the body, otherwise it would come off as the body topples.
        const std::vector<Vec2> glint = {{-0.2f * w, -0.5f},          {0.18f * w, 0.36f * tall - 0.5f},
                                         {-0.08f * w, 0.63f * tall - 0.5f}, {0.15f * w, tip * tall - 0.51f},
                                         {0.24f * w, 0.65f * tall - 0.5f},  {0.42f * w, 0.34f * tall - 0.5f},
                                         {0.12f * w, -0.5f}};
        p.fx.Poly(3, Tint(Fx::White, 0.38f * hold), Toppled(glint, u, pivot, degrees, move));
    }
}

// The burst as the spike breaks out: a wide glow at the foot and a tall one up the shaft, both
// swelling over 0.07 of age while g dims them. The spark rides on the rising tip, which a beam
// goes without.
void SpikeFlash(const RonovaPaintFrame& p, bool beam, float rise, float g) {
    const float o = RonovaEffect::Ease(p.age / 0.07f), sx = p.size.x;
    p.Mask(S::Glow, {0, p.gY + 0.02f}, {(1.15f + 1.35f * o) * sx, (0.5f + 0.35f * o) * sx}, 0, {2.8f, 1.9f, 1.6f, 0.9f * g},
           0, true, 20);
    p.Mask(S::Glow, {0, p.gY + 0.45f * rise * p.size.y}, {0.26f * sx, 0.62f * o * p.size.y}, 0,
           {3, 2.5f, 2.2f, 0.75f * g}, 0, true, 21);
    if (!beam)
        p.Mask(S::Spark, {0, p.gY + rise * p.size.y}, {0.35f * sx, 0.35f * sx}, 60 * p.age, {2.6f, 2, 1.8f, g}, 0, true,
               22);
}

}  // namespace

// While charging, just the ground marks and cracks are painted as a warning. After that the spike
// shoots up, holds and falls apart.
void RonovaEffect::DrawCrystal(bool beam) {
    const RonovaPaintFrame p(*this);
    SpikeMarks(p);
    SpikeCracks(p, beam);
    if (p.charging) return;
    // A beam rises in about half the time of a spike. The fade takes the spike as fully risen
    // instead of working the height out from age again.
    const float rise = p.fading ? 1 : Ease(p.age / (beam ? 0.08f : 0.17f));
    const float hold = p.fading ? FadeFast(0) : 1;
    SpikePieces(p, beam, rise, hold);
    if (!beam && size.y > 3.8f) SpikeSideSmoke(p, hold);
    SpikeBodies(p, beam, rise, hold);
    const float g = p.active ? Clamp01(1 - p.age / 0.14f) : 0;
    if (g > 0) SpikeFlash(p, beam, rise, g);
    DrawPillarFracture(beam, rise, {0, p.gY});
}

// Throws off shards, leaves a glowing mark and lets smoke rise. riseN scales the height the shards
// start from, and ground is in mask units, not in the unit box. It builds its own paint frame, so
// it needs nothing from the caller but these arguments.
void RonovaEffect::DrawPillarFracture(bool beam, float riseN, Vec2 ground) {
    const RonovaPaintFrame p(*this);
    const float t = p.t, sx = size.x;
    for (int i = 0, n = beam ? 7 : 6; i < n; ++i) {
        const float e = 91 + 6.13f * static_cast<float>(i);
        // The delays are a share of fadeDuration, so the shards go out one by one whether the fade
        // is long or short.
        const float q = p.DelayedFade(0.18f * fadeDuration * H(e));
        if (q <= 0.01f) continue;
        const float side = i % 2 == 1 ? 1.0f : -1.0f;
        const float l = std::exp(-(2.2f + 2 * H(e + 1)) * t);
        // Shards fly out sideways and slow down, and arc in height. With H(e + 4) at 0.5 the arc
        // is 0.6t - 0.9t², which peaks 0.1 up at t = 0.33 and is back at its start at t = 0.67.
        const Vec2 centre{(1 - l) * side * (0.08f + 0.5f * H(e + 2)) * sx,
                          ground.y + (0.32f + 0.55f * H(e + 3)) * size.y * riseN + (0.35f + 0.5f * H(e + 4)) * t -
                              0.9f * t * t};
        const float degrees = side * (90 * t + 180 * H(e + 5));
        const bool red = i % 3 == 0;
        // Chips take their angle in radians and masks in degrees; 0.017 is the rounded conversion,
        // so 90 degrees becomes 1.53.
        p.ChipAt(2, centre, 0.025f + 0.025f * H(e + 6), degrees * 0.017f, 0.012f + 0.012f * H(e + 7),
                 Tint(red ? Red : Ink, 0.75f * q));
        if (i < 4)
            p.Mask(i % 2 == 1 ? S::Spark : S::SlashAlt, centre,
                   {(0.14f + 0.12f * H(e + 8)) * sx, (0.05f + 0.04f * H(e + 9)) * sx}, degrees,
                   Tint(red ? Red : Ink, 0.7f * q), 0.2f + 0.4f * (1 - q), false, 14);
    }
    // The mark on the ground and its spark share one fade and are left out together when it
    // reaches 0.
    const float glow = Fade(0.22f);
    if (glow > 0) {
        p.Mask(S::Scorch, ground + Vec2{0, 0.01f}, {1.05f * sx, 0.5f * sx}, 3 * p.age, Tint(Wine, 0.35f * glow), 0.55f,
               true, 8);
        p.Mask(S::Spark, ground + Vec2{0.2f * sx, 0.02f * sx}, {0.16f * sx, 0.16f * sx}, 40 * p.age,
               Tint(Red, 0.55f * glow), 0, true, 15);
    }
    for (int j = 0; j < 4; ++j) {
        const float s = 121 + 7.7f * static_cast<float>(j);
        const float fade = p.DelayedFade(0.12f + 0.2f * H(s));
        if (fade <= 0.01f) continue;
        // The smoke spreads over 90% of the width and climbs with age. All its offsets scale with
        // the width, so it stays low even under a tall pillar.
        p.Mask(j % 2 == 0 ? S::Smoke : S::SmokeAlt,
               ground + Vec2{(H(s + 1) - 0.5f) * 0.9f * sx, (0.08f + 0.12f * H(s + 2) + 0.06f * p.age) * sx},
               {(0.6f + 0.3f * H(s + 3)) * sx, (0.38f + 0.25f * H(s + 4)) * sx}, 360 * H(s + 5) + 18 * p.age,
               {0.11f, 0.008f, 0.03f, 0.34f * fade}, 0.4f + 0.3f * (1 - fade), false, 9);
    }
}

namespace {

// Three wavering strands, each built of eight short segments. spread moves the outer ones from
// 0.22 to 0.42 off the middle, strengthens the waver and thins the strands to 35% of their width.
void PillarStrands(const RonovaPaintFrame& p, float rise, float flash, float spread, float fade) {
    for (int j = 0; j < 3; ++j) {
        const float fj = static_cast<float>(j);
        const float m = j == 1 ? 0.24f : 0.18f;
        // The sideways place at joint n. A segment ends at x(fk + 1), where the next one begins,
        // so the strand has no gaps.
        auto x = [&](float n) {
            return (fj - 1) * (0.22f + 0.2f * spread) + (0.025f + 0.06f * spread) * std::sin(2 * fj + 1.7f * n + 7 * p.t);
        };
        for (int k = 0; k < 8; ++k) {
            const float fk = static_cast<float>(k);
            // Joints are spaced over the risen height, from the ground at -0.5 up to 0.5 when rise
            // is 1.
            const Vec2 a{x(fk), rise * fk / 8 - 0.5f}, b{x(fk + 1), rise * (fk + 1) / 8 - 0.5f};
            const float w = (1 - 0.65f * spread) * m * (1 - 0.35f * fk / 8);
            p.fx.TaperedLine(1, a, b, w, 0.8f * w, Tint(j == 1 ? Fx::Hot : Fx::Red, fade * (0.35f + 0.5f * flash)));
            // The middle strand has a thin white core along the same two points; it depends on
            // flash far more than the red does.
            if (j == 1) p.fx.TaperedLine(3, a, b, 0.35f * w, 0.18f * w, Tint(Fx::White, fade * (0.25f + 0.7f * flash)));
        }
    }
}

// Takes two fades: c for the flames, which belong to the pillar, and b for chips and smoke, which
// are debris.
void PillarMasksAndDebris(const RonovaPaintFrame& p, float rise, float flash, float spread, float b, float c) {
    const float sx = p.size.x, sy = p.size.y;
    for (int j = 0; j < 5; ++j) {
        const float s = 851 + 4.37f * static_cast<float>(j), side = j % 2 == 1 ? 1.0f : -1.0f;
        // Flames climb the pillar in steps, from 18% to 74% of its height, on alternating sides.
        // spread pushes them outward, tilts them and dissolves them.
        p.Mask(j % 2 == 0 ? S::Flame : S::SlashAlt,
               {side * sx * (0.1f + spread * (0.2f + 0.2f * H(s))), p.gY + rise * (0.18f + 0.14f * static_cast<float>(j)) * sy},
               {(0.75f + 0.2f * H(s + 1)) * sx, (0.32f + 0.2f * H(s + 2)) * sy},
               side * (12 + 3 * static_cast<float>(j) + 35 * spread), Tint(Fx::Red, 0.85f * c), 0.15f + 0.65f * spread,
               true, 14);
    }
    p.Mask(S::Glow, {0, p.gY + sy / 2}, {(0.5f + 0.6f * flash) * sx, rise * sy}, 0, {3, 1.9f, 1.7f, 0.9f * flash}, 0,
           true, 22);
    p.Mask(S::Glow, {0, p.gY}, {(1 + 0.25f * rise) * sx, 0.65f}, 0, {3, 2.5f, 2.2f, flash}, 0, true, 23);
    // The head start of 0.18 means debris is already in the air when the fade begins: at age 0 of
    // the fade m is 1 - exp(-0.9) = 0.59 rather than 0.
    const float tau = p.age + (p.fading ? 0.18f : 0);
    const float m = 1 - std::exp(-5 * tau);
    for (int j = 0; j < 8; ++j) {
        const float s = 881 + 7.7f * static_cast<float>(j), side = j % 2 == 1 ? 1.0f : -1.0f;
        // The chips fly to 40% of the width on their side, while the squared term brings them down
        // again.
        const Vec2 centre{0.4f * side * sx * m, p.gY + (0.3f + 1.4f * H(s)) * m - 0.7f * tau * tau};
        p.ChipAt(2, centre, 0.025f + 0.02f * H(s + 1), 3 * side * tau + static_cast<float>(j), 0.009f,
                 Tint(j % 3 == 0 ? Fx::Red : Fx::Ink, b));
        if (j < 4)
            p.Mask(j % 2 == 0 ? S::Smoke : S::SmokeAlt, centre + Vec2{0, 0.2f}, {(0.7f + 0.3f * m) * sx, 0.8f + 0.6f * m},
                   22 * side * tau, Tint(Fx::Ink, 0.45f * b), 0.2f + 0.5f * spread, false, 9);
    }
}

}  // namespace

void RonovaEffect::DrawJudgmentBeam() {
    const RonovaPaintFrame p(*this);
    const float b = Fade(0.08f), c = FadeFast(0), f = p.f;
    p.Mask(S::Scorch, {0, p.gY}, {0.95f * size.x, 0.45f}, 0, Tint(Wine, b * (0.3f + 0.4f * f)), 0.12f, false, 8);
    p.Mask(S::Circle, {0, p.gY}, {0.93f * size.x, 0.3f}, 16 * p.age, Tint(Red, b * (0.3f + 0.5f * f)), 0.12f, true, 10);
    // Two short upright ticks at the edges of the struck strip; the sine makes their tops quiver
    // by 0.015.
    for (float x : {-0.46f, 0.46f})
        TaperedLine(0, {x, -0.5f}, {x, -0.46f + 0.015f * std::sin(-11 * p.age)}, 0.012f, Tint(Hot, b * (0.4f + 0.5f * f)));
    if (p.charging) {
        for (int j = 0; j < 8; ++j) {
            const float e = 831 + 3.3f * static_cast<float>(j);
            // rising runs from 0 to 1 and starts over, with a different phase per mote. A mote
            // fades with 1 - rising, so the jump back to the ground is not seen.
            const float v = H(e) + 0.6f * p.age, rising = v - std::floor(v);
            Chip(2, {0.8f * (H(e + 1) - 0.5f), 0.18f * rising * charge - 0.5f}, 0.016f, 1.57f, 0.004f,
                 Tint(Red, 0.8f * charge * (1 - rising)));
        }
        // The charge ends here with the ground marks and motes; the pillar itself belongs to the
        // later phases.
        return;
    }
    const float rise = Ease(p.age / 0.1f), flash = Clamp01(1 - p.age / 0.2f);
    const float spread = p.fading ? 1 - std::exp(-5 * p.age) : 0;
    PillarStrands(p, rise, flash, spread, c);
    // The strands need no masks, so the pillar can still be seen when there are none. Everything
    // in this call depends on them, apart from the chips, which are left out with the rest.
    if (p.HasMasks()) PillarMasksAndDebris(p, rise, flash, spread, b, c);
}

// Two curved strokes cross over an eye. The loop mirrors one stroke: i = 1 starts at the lower
// right and ends at the upper left, i = -1 the reverse.
void RonovaEffect::DrawCross() {
    const RonovaPaintFrame p(*this);
    const float a = p.active ? Clamp01(1 - p.age / 0.1f) : 0, b = FadeFast(0);
    const float g = p.fading ? 1 - std::exp(-4 * p.age) : 0;
    for (float i : {-1.0f, 1.0f}) {
        const float e = -i;
        // g pushes both ends outward by up to 0.08 and up by 0.04 in the fade, so the cross widens
        // as it goes. The control point sits off the middle, which bows the stroke.
        const Vec2 start{0.46f * i + 0.08f * g * i, -0.46f + 0.04f * g}, control{0.2f * i + 0.1f * g * i, 0};
        const Vec2 end{0.46f * e + 0.08f * g * e, 0.46f + 0.04f * g};
        Ribbon(1, start, control, end, 0.035f, 0.006f, Tint(Ink, 0.85f * b), 6);
        // The same curve at under half the width, so the red lies within the ink stroke as its
        // core. Move both together.
        Ribbon(1, start, control, end, 0.016f, 0.003f, Tint(Red, 0.7f * b), 6);
        // The ends' x values cancel out, so this is x = 0 and y = 0.04 * g: both slash masks are
        // centred on the crossing.
        const Vec2 mid = (start + end) * 0.5f;
        p.Mask(i < 0 ? S::Slash : S::SlashAlt, Vec2::Scale(mid, size), {0.85f * size.x, 0.12f * size.y},
               45 * i + 30 * g * i, Tint(Wine, 0.4f * b), 0.3f, false, 12);
    }
    EyeMark({0, 0}, 0.1f, 0.07f, b);
    for (int j = 0; j < 5; ++j) {
        const float s = 651 + 4.3f * static_cast<float>(j), theta = 2.4f * static_cast<float>(j);
        Chip(2, {0.35f * std::cos(theta), 0.3f * std::sin(theta)}, 0.03f + 0.01f * H(s), theta + p.age,
             0.012f + 0.006f * H(s + 1), Tint(j % 2 == 1 ? Ink : Wine, 0.65f * b));
    }
    if (a > 0) p.Mask(S::Glow, {0, 0}, size * 0.7f, 0, {2.2f, 1.4f, 1.2f, 0.7f * a}, 0, true, 20);
}

namespace {

// The marks are sized like those of the spike, but their depth comes from the effect's height, so
// a tall area gets a deeper ring.
void DomainMarksAndRays(const RonovaPaintFrame& p) {
    const bool c = p.charging;
    const float f = p.f, sx = p.size.x, sy = p.size.y;
    p.Mask(S::Scorch, {0, p.gY}, {0.96f * sx, std::max(0.2f * sy, 0.18f)}, 0,
           {0.14f, 0.006f, 0.034f, c ? 0.3f + 0.35f * f : 0.45f * p.fx.Fade(0.2f)}, 0.35f, false, 8);
    const float k = c ? 0.35f + 0.65f * f : 0.95f;
    p.Mask(S::Circle, {0, p.gY + 0.02f}, {k * sx, 0.24f * k * sy}, 12 * p.age,
           Tint(Fx::Red, c ? 0.18f + 0.24f * f : 0.3f * p.fx.Fade(0.24f)), 0.2f, true, 10);
    p.Mask(S::Twirl, {0, p.gY + 0.03f}, {0.82f * sx, 0.3f * sy}, 22 * p.age,
           Tint(Fx::Wine, c ? 0.14f + 0.2f * f : 0.22f * p.fx.Fade(0.28f)), 0.3f, true, 9);
    const float rayStrength = c ? 0.25f + 0.3f * f : 0.2f * p.fx.Fade(0.16f);
    for (int i = 0; i < 10; ++i) {
        const float s = 701 + 3.7f * static_cast<float>(i);
        // Fans the rays over the upper side: i = 0 gives -1.45 radians, i = 5 points straight and
        // i = 9 gives 1.16. All stay within a quarter turn, so the cosine below is positive and no
        // ray ends under the ground line.
        const float theta = (static_cast<float>(i) / 10 - 0.5f) * 0.92f * kPi;
        const Vec2 bend{0.24f * std::sin(theta) + 0.18f * (H(s) - 0.5f), -0.475f};
        p.fx.TaperedLine(0, {0, -0.5f}, bend, 0.003f + 0.002f * H(s + 1),
                         Tint(i % 3 == 0 ? Fx::Red : Fx::Wine, rayStrength));
        // The outer half begins at the same bend, which makes each ray one kinked line. It is
        // thinner, and its strength comes from the fade alone, not from the charge.
        p.fx.TaperedLine(0, bend, {0.46f * std::sin(theta), 0.07f * std::cos(theta) - 0.5f}, 0.002f,
                         Tint(Fx::Wine, 0.2f * p.fx.Fade(0.16f)));
    }
}

void DomainChips(const RonovaPaintFrame& p, float hold) {
    const float age = p.age;
    for (int j = 0; j < 7; ++j) {
        const float s = 721 + 4.1f * static_cast<float>(j);
        const float l = std::exp(-(2.5f + 2 * H(s)) * age), d = H(s + 1) - 0.5f;
        // The sign of d picks the side, and 1 - l lets a chip slide out quickly and then settle.
        // With H(s + 3) at 0.5 the hop is 0.3 * age - 0.4 * age², highest at about 0.056 at age
        // 0.375.
        const Vec2 centre{0.8f * (1 - l) * d * p.size.x,
                          p.gY + (0.02f + 0.05f * H(s + 2)) * p.size.y + (0.2f + 0.2f * H(s + 3)) * age - 0.4f * age * age};
        p.ChipAt(2, centre, 0.02f + 0.018f * H(s + 4), 6.28f * H(s + 5), 0.008f + 0.006f * H(s + 6),
                 Tint(j % 2 == 0 ? Fx::Red : Fx::Ink, 0.7f * hold));
        if (j < 4)
            p.Mask(j % 2 == 0 ? S::Spark : S::SlashAlt, centre, {0.1f + 0.06f * H(s + 7), 0.05f}, 360 * H(s + 8),
                   Tint(Fx::Wine, 0.5f * hold), 0.25f, true, 13);
    }
}

}  // namespace

// The marks and rays show in all phases, the chips once the charge is over, the glow for the first
// 0.12 of the active phase and the smoke in the fade.
void RonovaEffect::DrawDomain() {
    const RonovaPaintFrame p(*this);
    const float hold = FadeFast(0), a = p.active ? Clamp01(1 - p.age / 0.12f) : 0;
    DomainMarksAndRays(p);
    if (!p.charging) DomainChips(p, hold);
    if (a > 0) p.Mask(S::Glow, {0, p.gY + 0.05f}, {0.55f * size.x, 0.4f * size.y}, 0, {2.2f, 1.4f, 1.2f, 0.6f * a}, 0, true, 20);
    if (!p.fading) return;
    for (int j = 0; j < 5; ++j) {
        const float s = 741 + 3.5f * static_cast<float>(j);
        const float fade = p.DelayedFade(0.12f + 0.2f * H(s));
        // Leaves out puffs that have not yet appeared or have nearly gone; at this limit the alpha
        // is about 0.003.
        if (fade <= 0.01f) continue;
        p.Mask(j % 2 == 0 ? S::Smoke : S::SmokeAlt,
               {(H(s + 1) - 0.5f) * 0.8f * size.x, p.gY + (0.05f + 0.1f * H(s + 2) + 0.05f * p.age) * size.y},
               {(0.3f + 0.2f * H(s + 3)) * size.x, (0.12f + 0.1f * H(s + 4)) * size.y}, 360 * H(s + 5),
               {0.11f, 0.008f, 0.03f, 0.32f * fade}, 0.4f, false, 9);
    }
}

namespace {

// The accents on the hand-drawn layer's live slashes, and the smoke over the trail.
void StormSlashesAndSmoke(const RonovaPaintFrame& p, float fade) {
    // Slash and history positions are in the world, while masks are placed relative to the effect,
    // so the origin is taken off both.
    const Vec2 origin{p.fx.transform()->position()};
    // The layer may be absent; then the accents are left out and the smoke below is still painted.
    if (const RonovaHandDrawnLayer* hand = p.fx.handDrawn.Get()) {
        for (int i = 0; i < hand->StormSlashCount(); ++i) {
            Vec2 at;
            float angle = 0, size = 0, life = 0;
            // False means there is nothing to accent for this index at time p.t, and the values in
            // at, angle, size and life are not used.
            if (!hand->GetStormSlash(i, p.t, at, angle, size, life)) continue;
            // The accent holds full strength until life 0.18, is at half by 0.23 and gone at 0.28.
            p.Mask(i % 2 == 0 ? S::Slash : S::SlashAlt, at - origin, {size, 0.5f * size}, angle,
                   Tint(Fx::Red, 0.5f * fade * Clamp01((0.28f - life) / 0.1f)), 0.18f, true, 14);
        }
    }
    // Takes one history point in three, since the puffs are wide enough to overlap. Further back
    // they grow and thin out: at n = 12 the width is 2.25 and half the strength is left.
    for (int n = 0; n < p.fx.historyCount; n += 3) {
        const float o = static_cast<float>(n) / 24;
        const Vec2 at = Vec2(p.fx.history[static_cast<size_t>(n)]) - origin + Vec2{0, -0.25f * p.size.y};
        p.Mask(n % 2 == 0 ? S::Smoke : S::SmokeAlt, at, {1.5f + 1.5f * o, 1.6f + 0.7f * o},
               41 * static_cast<float>(n) + 17 * p.t, Tint(Fx::Ink, 0.82f * fade * (1 - o)), 0.08f + 0.4f * o, false, 9);
    }
}

}  // namespace

void RonovaEffect::DrawSwordStorm() {
    const RonovaPaintFrame p(*this);
    // Without masks the storm paints nothing at all, not even the line and chips that don't use
    // them.
    if (!p.HasMasks()) return;
    const float a = p.active ? Clamp01(1 - p.age / 0.16f) : 0, fade = Fade(0.1f);
    if (p.charging) {
        // A dash storm gives no sign of its own while it charges.
        if (dashStorm) return;
        // The warning line tapers along the flight's direction; a flight with no sideways part
        // counts as going right.
        const float s = flight.x < 0 ? -1.0f : 1.0f;
        // The twirl winds up by one and a half turns over the charge and brightens from 0.15 to
        // 0.6.
        p.Mask(S::Twirl, {0, 0}, {2, 1.8f}, 540 * charge, Tint(Red, fade * (0.15f + 0.45f * charge)), 0.2f, true, 12);
        TaperedLine(0, {-0.4f * s, -0.45f}, {0.4f * s, -0.45f}, 0.012f, Tint(Hot, charge));
        return;
    }
    StormSlashesAndSmoke(p, fade);
    p.Mask(S::Glow, {0, 0}, {3, 2}, 0, {3, 2.3f, 2, a}, 0, true, 22);
    // Eight chips circle on p.t rather than on the phase's age, the clock that also drives the
    // slashes and the smoke.
    for (int i = 0; i < 8; ++i) {
        const float theta = 2.399f * static_cast<float>(i) + 4 * p.t;
        Chip(2, {0.4f * std::cos(theta), 0.34f * std::sin(theta)}, 0.018f, theta, 0.006f, Tint(Red, 0.65f * fade));
    }
}
