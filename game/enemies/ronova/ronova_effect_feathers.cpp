// RonovaEffect: the painters of feathers, wings and birds: the feather
// hazard with its trail, the cast wings, and the flock (with the teleport
// cloud's smoke).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "game/enemies/ronova/ronova_effect.h"
#include "game/enemies/ronova/ronova_paint_frame.h"

using sky::Color;
using sky::Vec2;
using sky::Mathf::Clamp01;
using namespace ronova_paint;

namespace {


// Takes the part above the floor, so a negative v wraps upward too: -0.25 gives 0.75, where a
// plain truncation would give -0.25.
float Frac(float v) { return v - std::floor(v); }

// The burst at the point of the hit, over half a second.
void FeatherImpact(const RonovaPaintFrame& p) {
    // v is the burst's linear fade: 1 at the hit, 0.5 at age 0.25 and 0 at age 0.5, from which
    // point nothing is drawn.
    const float age = p.age, v = 1 - 2 * age;
    if (v <= 0) return;
    const float e = RonovaEffect::Ease(age / 0.06f);
    // The glow has its own, much shorter fade than v: its alpha is 0.475 at age 0.045 and 0 from
    // age 0.09 on, while the ring and debris last the full burst.
    p.Mask(S::Glow, {0, 0}, {0.26f + 0.42f * e, 0.2f + 0.32f * e}, 0, {2.6f, 1.9f, 1.7f, 0.95f * Clamp01(1 - age / 0.09f)},
           0, true, 21);
    p.Mask(S::Circle, {0, 0}, {0.3f + 0.5f * e, 0.12f + 0.2f * e}, 0, Tint(Fx::Red, 0.5f * v), 0.1f, true, 20);
    for (int i = 0; i < 6; ++i) {
        // Gives each piece its own run of H seeds. The step has a fractional part, so f + 1 of one
        // piece never equals a seed of another and the pieces don't repeat each other's shape.
        const float f = 501 + 3.7f * static_cast<float>(i);
        const float a = (static_cast<float>(i) - 0.5f) * 0.55f + (H(f) - 0.5f) * 0.8f;
        // Thrown out fast, then settling: at age 0.1 a piece has covered about 59% of its
        // distance. The next line adds a fall that grows with age squared, reaching 0.055 at age
        // 0.5.
        const float dist = (0.18f + 0.12f * H(f + 1)) * (1 - std::exp(-9 * age));
        const Vec2 at = Vec2{std::cos(a), std::sin(a)} * dist + Vec2{0, -0.22f * age * age};
        const bool even = i % 2 == 0;
        p.ChipAt(2, at, 0.025f + 0.018f * H(f + 2), a + (3 + 4 * H(f + 3)) * age, 0.008f + 0.006f * H(f + 4),
                 Tint(even ? Fx::Red : Fx::Ink, 0.8f * v));
        // The first four chips carry a slash sprite at the same spot, so both move as one piece.
        // Its dissolve goes from 0.2 to 0.6 as v runs out.
        if (i < 4)
            p.Mask(even ? S::Slash : S::SlashAlt, at, {0.1f + 0.09f * H(f + 5), 0.04f + 0.025f * H(f + 6)},
                   a * kDeg + 160 * age, Tint(even ? Fx::Red : Fx::Wine, 0.75f * v), 0.2f + 0.4f * (1 - v), false, 15);
    }
    for (int i = 0; i < 3; ++i) {
        const float f = 531 + 4.1f * static_cast<float>(i);
        p.Mask(i % 2 == 0 ? S::Smoke : S::SmokeAlt, {(H(f) - 0.5f) * 0.35f, 0.02f + 0.1f * age},
               Vec2{0.16f + 0.08f * H(f + 1), 0.1f + 0.06f * H(f + 2)} * (0.6f + 1.4f * age), 360 * H(f + 3),
               {0.12f, 0.008f, 0.03f, 0.28f * v}, 0.35f + 0.3f * (1 - v), false, 9);
    }
}

// Motes spiralling in from the edge as the charge rises.
struct MoteStyle {
    // The H seed of mote i is seed + seedStep * i. turn is in radians per unit of age, reach is a
    // share of the effect's width, squash flattens the orbit, and margin is the radius left at
    // full charge.
    float seed, seedStep, turn, reach, squash, margin;
    Vec2 size, sizeRange;
    // Opacity is alpha at no charge plus alphaGain at full charge, so the two should add up to no
    // more than 1.
    float alpha, alphaGain, dissolve;
    // Plain function pointers, which lambdas without a capture convert to. That lets the styles
    // below be constexpr, so a style can't depend on captured state.
    S (*sprite)(int i);
    Color (*colour)(int i);
};

// With a width of 1 these motes start at radius 0.55 + 0.06 = 0.61 and close to 0.06, while their
// alpha climbs from 0.45 to 0.9. Sprite and colour follow different remainders of i, so the
// pairings vary.
constexpr MoteStyle kFeatherMotes{561, 4.7f, 2, 0.55f, 0.75f, 0.06f, {0.1f, 0.045f}, {0.06f, 0.03f}, 0.45f, 0.45f, 0.15f,
                                  [](int i) { return i % 2 == 0 ? S::Slash : S::Spark; },
                                  [](int i) { return i % 3 == 0 ? Fx::Red : Fx::Wine; }};
// Here sprite and colour both follow the parity of i: even motes are red sparks, odd ones wine
// slashes.
constexpr MoteStyle kWingMotes{231, 3.1f, 0.7f, 0.5f, 0.5f, 0.05f, {0.12f, 0.05f}, {0.06f, 0.03f}, 0.28f, 0.42f, 0.2f,
                               [](int i) { return i % 2 == 0 ? S::Spark : S::Slash; },
                               [](int i) { return i % 2 == 0 ? Fx::Red : Fx::Wine; }};

// Expects charge between 0 and 1: the radius shrinks with 1 - charge, so a larger value would pull
// the motes inside the margin and out the other side.
void GatheringMotes(const RonovaPaintFrame& p, const MoteStyle& style) {
    const float charge = p.fx.charge;
    for (int i = 0; i < 8; ++i) {
        const float f = style.seed + style.seedStep * static_cast<float>(i);
        // Neighbouring motes lie 2.399 radians apart, about 137 degrees, which spreads eight of
        // them round the centre without lining up.
        const float a = 2.399f * static_cast<float>(i) + style.turn * p.age;
        // The floor of 0.2 keeps the spiral visible on a narrow effect: with a reach of 0.55 it
        // takes over below a width of about 0.36.
        const float r = (1 - charge) * std::max(0.2f, style.reach * p.size.x) + style.margin;
        const Vec2 size{style.size.x + style.sizeRange.x * H(f), style.size.y + style.sizeRange.y * H(f + 1)};
        p.Mask(style.sprite(i), {r * std::cos(a), style.squash * r * std::sin(a)}, size, a * kDeg,
               Tint(style.colour(i), style.alpha + style.alphaGain * charge), style.dissolve, true, 13);
    }
}

// s is the break-up, 0 until the fade, and grow is the size during the charge. The polygons and
// lines take coordinates in the effect's unit box, while the masks take offsets and sizes already
// multiplied by size. Mixing the two up misplaces a piece on any effect whose size isn't 1.
void FeatherBody(const RonovaPaintFrame& p, float fade, float s, float grow) {
    RonovaEffect& fx = p.fx;
    const Vec2 at{-0.08f * s, 0.04f * s};
    const float spin = 16 * s, shrink = 1 - 0.14f * s;
    fx.FeatherPoly(1, at, 0.95f * grow * shrink, spin, Tint(Fx::Ink, 0.95f * fade));
    fx.FeatherPoly(1, at + Vec2{-0.08f * grow, 0}, 0.62f * grow * shrink, spin + 0.04f * s, Tint(Fx::Wine, 0.85f * fade));
    fx.TaperedLine(1, {at.x - 0.46f * grow, at.y}, {at.x + 0.48f * grow, at.y}, 0.014f, Tint(Fx::Red, 0.9f * fade));
    // The white tip scales its length with grow but keeps a fixed half height of 0.05, so it looks
    // blunt early in the charge and sharpens as the feather lengthens.
    fx.Poly(3, Tint(Fx::White, 0.9f * fade),
            {{at.x + 0.3f * grow, at.y - 0.05f}, {at.x + 0.53f * grow, at.y}, {at.x + 0.3f * grow, at.y + 0.05f}});
    // s is above 0 only in the fade, so the splinters belong to the break-up alone.
    if (s > 0)
        for (int i = 0; i < 3; ++i) {
            const float f = 611 + 3.9f * static_cast<float>(i);
            // All three share one angle.
            fx.Chip(2, {0.2f * (H(f) - 0.5f) * p.size.x, s * (0.08f + 0.12f * H(f + 1))}, 0.05f + 0.03f * H(f + 2),
                    2 * s + 0.32f * s, 0.01f, Tint(i == 0 ? Fx::Red : Fx::Ink, fade));
        }
    const Vec2 sz = p.size;
    p.Mask(S::Flame, at, {1.3f * sz.x, 3.1f * sz.y}, 16 * s, Tint(Fx::Ink, 0.5f * fade), 0.3f, false, 12);
    p.Mask(S::Slash, {at.x - 0.08f * sz.x, at.y}, {1.08f * sz.x, 2.2f * sz.y}, 16 * s - 4, Tint(Fx::Wine, 0.42f * fade),
           0.35f, false, 13);
    // The lower limits stop the tip's glow from vanishing on small feathers: widths under about
    // 0.44 use 0.08.
    p.Mask(S::Glow, {at.x + 0.37f * sz.x, at.y}, {std::max(0.08f, 0.18f * sz.x), std::max(0.06f, 1.1f * sz.y)}, 0,
           {2.4f, 1.5f, 1.3f, 0.7f * fade}, 0, true, 20);
}

// The trail through the history, in the effect's own frame, and the loose feathers behind.
void FeatherTrail(const RonovaPaintFrame& p, float fade) {
    RonovaEffect& fx = p.fx;
    // History holds world positions. Bringing them into the effect's frame on each draw leaves the
    // trail where the feather has been, although the effect itself moves and turns.
    const sky::Transform* frame = fx.transform();
    // Starts at 1 because a segment joins a point to the one before it; with fewer than two points
    // no segment is drawn.
    for (int i = 1; i < fx.historyCount; ++i) {
        const sky::Vec3 wa = fx.history[static_cast<size_t>(i - 1)], wb = fx.history[static_cast<size_t>(i)];
        const Vec2 a{frame->InverseTransformPoint(wa)}, b{frame->InverseTransformPoint(wb)};
        // Low indices are the strong end: 0.96 at i = 1, 0.5 at i = 12. It reaches 0 at i = 24, so
        // a longer history needs a larger divisor or widths turn negative.
        const float strength = 1 - static_cast<float>(i) / 24;
        fx.TaperedLine(0, a, b, 0.11f * strength, 0.0385f * strength, {0.65f, 0.025f, 0.1f, 0.6f * fade * strength});
        if (i % 2 != 0) continue;
        // Masks want scaled offsets, so the local points are multiplied by size before the middle
        // and the direction are taken.
        const Vec2 ma = Vec2::Scale(a, p.size), mb = Vec2::Scale(b, p.size), d = mb - ma;
        const float length = Vec2(wb - wa).Length();
        // Strokes run 1.2 times the segment's length so that they overlap. The minimum of 0.12
        // still leaves a mark when the feather has hardly moved.
        p.Mask(S::Slash, (ma + mb) * 0.5f, {std::max(0.12f, 1.2f * length), 1.3f * p.size.y},
               std::atan2(d.y, d.x) * kDeg, Tint(Fx::Ink, 0.38f * fade), 0.3f, false, 10);
    }
    for (int i = 0; i < 4; ++i) {
        // w loops from 0 to 1 every 1.25 of age, offset per feather. For i = 1 at age 0.5 it is
        // 0.31 + 0.4 = 0.71, which puts the feather at x = -0.97 on its way from -0.4 to -1.2.
        const float fi = static_cast<float>(i), w = Frac(0.31f * fi + 0.8f * p.age);
        fx.FeatherPoly(2, {-0.4f - 0.8f * w, 0.4f * w * std::sin(w + 3 * fi)}, 0.12f, w + fi, Tint(Fx::Ink, 0.55f * fade));
        p.Mask(S::Slash, {-(0.2f + 0.45f * w) * p.size.x, (H(591 + 5.3f * fi) - 0.5f) * p.size.y},
               {0.12f + 0.06f * H(592 + 5.3f * fi), 0.04f}, 70 * fi + 80 * w, Tint(Fx::Wine, 0.25f * fade), 0.3f,
               false, 9);
    }
}

}  // namespace

// An impact replaces the whole feather. Otherwise the charge gathers motes and grows the body, the
// active phase adds a short flash, and the trail appears once the feather is no longer charging.
void RonovaEffect::DrawFeather() {
    const RonovaPaintFrame p(*this);
    if (p.impact) {
        FeatherImpact(p);
        return;
    }
    const float fade = FadeFast(0), s = p.fading ? 1 - std::exp(-4 * p.age) : 0;
    // Growth is held back to the last part of the charge: Ease gets 0 at charge 0.4, 0.5 at 0.7
    // and 1 at full charge. The body is skipped while grow isn't above 0.
    const float grow = p.charging ? Ease((charge - 0.4f) / 0.6f) : 1;
    const float flash = p.active ? Clamp01(1 - p.age / 0.08f) : 0;
    if (p.charging) GatheringMotes(p, kFeatherMotes);
    if (grow > 0) FeatherBody(p, fade, s, grow);
    if (flash > 0) {
        const float e = Ease(p.age / 0.05f);
        p.Mask(S::Glow, {0.34f * size.x, 0}, {0.18f + 0.28f * e, 0.14f + 0.2f * e}, 0, {2.6f, 1.9f, 1.7f, 0.9f * flash}, 0,
               true, 21);
        p.Mask(S::Spark, {0.3f * size.x, 0}, {0.1f, 0.1f}, 70 * p.age, {2.6f, 2, 1.7f, 0.8f * flash}, 0, true, 22);
    }
    if (p.active || p.fading) FeatherTrail(p, fade);
}

namespace {

// Paints one wing of six feathers; k is the side, -1 for left and 1 for right. It also enters the
// seed, so the wings aren't mirror images.
void WingFan(const RonovaPaintFrame& p, float k, float grow, float fade) {
    // Makes the right wing longer: before the random part its first feather is 0.50 of the width,
    // the left one's 0.38.
    const float bias = k < 0 ? -0.04f : 0.08f;
    const S sprites[6] = {S::Slash, S::Flame, S::SlashAlt, S::Slash, S::SlashAlt, S::Flame};
    for (int j = 0; j < 6; ++j) {
        const float fj = static_cast<float>(j), g = 3.3f * k + 7.1f * fj + 201;
        // The fan opens from 28 degrees at j = 0 to 83 at j = 5, plus a little scatter. The left
        // wing mirrors the finished angle, so 28 becomes 152.
        float angle = 28 + 11 * fj + 8 * (H(g + 1) - 0.5f);
        if (k < 0) angle = 180 - angle;
        const Vec2 u{std::cos(angle / kDeg), std::sin(angle / kDeg)};
        // Each feather starts to fall apart after its own delay. Without the max, an age below the
        // delay would make the exponent positive and c negative, pulling the feather inward first.
        const float c = p.fading ? 1 - std::exp(-4 * std::max(0.0f, p.age - 0.12f * H(g + 2))) : 0;
        const Vec2 root{0.28f * k * p.size.x, (0.02f - 0.02f * fj) * p.size.y};
        const float length = grow * (bias + 0.42f - 0.035f * fj + 0.08f * (H(g) - 0.5f)) * p.size.x;
        // The centre lies half a length from the root, so the feather seems to grow out of it. In
        // the fade it slides outward along u and sinks.
        const Vec2 centre = root + u * (0.5f * length + 0.35f * length * c) + Vec2{0, -0.08f * c * p.size.y};
        const float a = fade * (0.65f + 0.25f * H(g + 3));
        const Color colour = j == 0 || j == 3 ? Fx::Wine : Fx::Ink;
        p.Mask(sprites[j], centre, {1.05f * length, (1 - 0.4f * c) * (0.07f + 0.035f * H(g + 4)) * p.size.x},
               angle + 38 * c * k, Tint(colour, a), 0.18f + 0.35f * (1 - fade) + 0.25f * c, false, 12);
        if (j == 4)
            p.Mask(S::Flame, centre, {0.7f * length, 0.08f * p.size.x}, angle, Tint(Fx::Red, 0.45f * a), 0.25f, true, 13);
        // Root and end are in scaled units here, so Local must convert them for TaperedLine. The
        // quill covers 85% of the length while the wing is whole.
        p.fx.TaperedLine(2, p.fx.Local(root), p.fx.Local(centre + u * (0.35f * length)), 0.004f,
                         Tint(Fx::Wine, 0.5f * a));
    }
}

}  // namespace

void RonovaEffect::DrawWings() {
    const RonovaPaintFrame p(*this);
    // Unlike the feather, the wings show from the start of the charge, at 45% of their length.
    const float grow = p.charging ? 0.45f + 0.55f * Ease(charge) : 1, fade = FadeFast(0);
    const float flash = p.active ? Clamp01(1 - p.age / 0.12f) : 0;
    WingFan(p, -1, grow, fade);
    WingFan(p, 1, grow, fade);
    EyeMark({-0.36f, 0.06f}, 0.09f, 0.055f, fade);
    EyeMark({0.36f, 0.05f}, 0.085f, 0.05f, fade);
    if (p.charging) GatheringMotes(p, kWingMotes);
    // The flash narrows from 1.4 to 0.7 widths while it dies away over 0.12 of age.
    if (flash > 0)
        p.Mask(S::Glow, {0, -0.02f * size.y}, {(1 + flash) * 0.7f * size.x, 0.5f * size.y}, 0,
               {2.2f, 1.4f, 1.2f, 0.75f * flash}, 0, true, 20);
    if (!p.fading) return;
    for (int j = 0; j < 5; ++j) {
        const float l = 3.3f * static_cast<float>(j) + 251;
        const float q = p.DelayedFade(0.12f + 0.2f * H(l));
        // Skips masks too faint to see: at this limit the alpha would be 0.006.
        if (q <= 0.01f) continue;
        p.Mask(j % 2 == 0 ? S::Slash : S::SmokeAlt,
               {(H(l + 1) - 0.5f) * size.x, (0.5f * H(l + 2) - 0.35f - 0.2f * p.age) * size.y},
               {(0.18f + 0.1f * H(l + 3)) * size.x, 0.06f * size.x}, 360 * H(l + 4), Tint(Ink, 0.6f * q), 0.35f, false, 9);
    }
}

namespace {

void CloudPuffs(const RonovaPaintFrame& p) {
    // The clamp keeps the charge's end in step with what follows: at 1 the radius is 0.85 - 0.61 =
    // 0.24 and the strength 0.95, just the values the active phase starts with, so the cloud
    // doesn't jump.
    const float charge = Clamp01(p.fx.charge);
    const float s = p.fading ? 1 - std::exp(-3.8f * p.age) : 0;
    const float strength = p.charging ? 0.25f + 0.7f * charge : 0.95f;
    const float r = p.charging ? 0.85f - 0.61f * charge : 0.24f + 0.65f * s;
    for (int i = 0; i < 7; ++i) {
        const float fi = static_cast<float>(i), m = 619 + 5.73f * fi;
        const float a = 2.399f * fi + 0.3f * (1 + H(m)) * p.age;
        const float y1 = 1.1f + 0.9f * H(m + 1), y2 = 1.1f + 0.5f * H(m + 2);
        const bool even = i % 2 == 0;
        // The puffs ring the centre on a flattened circle. As s rises they drift up, swell and
        // dissolve; even and odd ones turn in opposite directions.
        p.Mask(even ? S::Smoke : S::SmokeAlt, {r * std::cos(a), s * (H(m) + 0.3f) + 0.7f * r * std::sin(a) + 0.12f},
               {(1 + 0.6f * s) * y1, y1 * y2}, 47 * fi + (even ? 18 : -14) * p.age,
               Tint(Fx::Ink, strength * (0.65f + 0.25f * H(m + 3)) * p.fx.Fade(0.1f)), 0.08f + 0.62f * s, false,
               10 + i % 3);
    }
}

// Returns the bird's place in the unit box and hands back its ring angle, which Bird needs to turn
// the smear.
Vec2 BirdSpot(const RonovaPaintFrame& p, int i, float& ringAngle) {
    const RonovaEffect& fx = p.fx;
    const float fi = static_cast<float>(i), m = 401 + 4.31f * fi;
    float r;
    if (p.charging) {
        ringAngle = 2.399f * fi + 5 * fx.charge * fx.charge;
        // Closes in slowly at first, as the square of the charge, from 0.9 to 0.16. The flight
        // branch also starts from 0.16, so change both together.
        r = 0.9f - 0.74f * std::min(fx.charge * fx.charge, 1.0f);
    } else {
        ringAngle = 2.399f * fi + 4 * p.age;
        r = 0.16f - 0.08f * RonovaEffect::Ease((fx.travel - 0.6f) / 0.4f);
    }
    Vec2 at{0.08f * (H(m) - 0.5f) + r * std::cos(ringAngle), 0.06f * (H(m + 1) - 0.5f) + 0.7f * r * std::sin(ringAngle)};
    // Strings the flock out along the flight. Bird 0 lags by 0.7 of it and bird 9 leads by as much
    // at travel 0.5; the sine brings the offset back to 0 at both ends. The divisor 9 is the last
    // bird's index.
    if (!p.charging) at += fx.flight * (1.4f * (fi / 9 - 0.5f) * std::sin(kPi * fx.travel));
    if (p.fading) {
        const float w = std::exp(-4 * p.age), k = 0.15f + 0.2f * H(m + 2);
        at += Vec2{std::cos(ringAngle), std::sin(ringAngle)} * ((1 - w) * k) + Vec2{0, -0.3f * p.age * p.age};
    }
    return at;
}

void Bird(const RonovaPaintFrame& p, int i, float fade) {
    RonovaEffect& fx = p.fx;
    // Must be the same seed as in BirdSpot, which uses m to m + 2; the body's own variation goes
    // on from m + 3.
    const float fi = static_cast<float>(i), m = 401 + 4.31f * fi;
    float ring = 0;
    const Vec2 at = BirdSpot(p, i, ring);
    // h is the height of the wing tips and beats between -0.02 and 0.10. Adding fi puts the birds
    // out of step with each other.
    const float v = 0.12f + 0.04f * H(m + 3), h = 0.04f + 0.06f * std::sin(18 * p.age + fi);
    const Color ink = Tint(Fx::Ink, fade);
    fx.Poly(1, ink, {at + Vec2{0, -0.012f}, at + Vec2{-v, h}, at + Vec2{-0.58f * v, 0.25f * h - 0.03f},
                     at + Vec2{-0.035f, -0.03f}, at + Vec2{0, -0.07f}});
    fx.Poly(1, ink, {at + Vec2{0, -0.012f}, at + Vec2{v, 0.85f * h}, at + Vec2{0.52f * v, 0.2f * h - 0.025f},
                     at + Vec2{0.04f, -0.028f}, at + Vec2{0, -0.075f}});
    fx.Blob(1, at + Vec2{0, 0.015f}, {0.018f, 0.026f}, 6, 0.25f, m, ink);
    if (i % 3 == 0) fx.TaperedLine(2, at + Vec2{-0.025f, 0}, at + Vec2{0.025f, 0}, 0.009f, Tint(Fx::Red, 0.85f * fade));
    // The bird's spot is in the unit box, so the smear's mask needs it multiplied by size.
    if (i % 2 == 0 && !p.charging)
        p.Mask(S::Slash, Vec2::Scale(at, p.size), {0.16f + 0.06f * H(m + 4), 0.05f}, ring * kDeg + 45,
               Tint(Fx::Ink, 0.32f * fade), 0.3f, false, 9);
}

void LooseFeathers(const RonovaPaintFrame& p, float late) {
    for (int j = 0; j < 9; ++j) {
        const float fj = static_cast<float>(j);
        // Three heights, 0.15, 0.24 and 0.33, chosen by j % 3, from which the feathers sink by 0.2
        // per unit of age while swaying sideways.
        p.fx.FeatherPoly(2, {0.4f * std::sin(2.4f * fj) + 0.04f * std::sin(p.age + fj), 0.09f * static_cast<float>(j % 3) + 0.15f - 0.2f * p.age},
                         0.06f, 0.5f * fj + 0.7f * p.age, Tint(Fx::Ink, 0.7f * late));
        if (j >= 5) continue;
        const float n = 3.7f * fj + 451;
        p.Mask(j % 2 == 0 ? S::Slash : S::SmokeAlt,
               {0.8f * (H(n) - 0.5f) * p.size.x, 0.5f * (H(n + 1) - 0.5f) * p.size.y + 0.1f},
               {0.14f + 0.08f * H(n + 2), 0.05f}, 360 * H(n + 3) + 40 * p.age, Tint(Fx::Wine, 0.3f * late), 0.3f, false, 9);
    }
}

}  // namespace

// Serves the plain flock and the teleport cloud, which differs by the puffs drawn first. The count
// of ten goes with the divisor in BirdSpot.
void RonovaEffect::DrawBirds() {
    const RonovaPaintFrame p(*this);
    const float fade = FadeFast(0), late = Fade(0.08f), flash = p.active ? Clamp01(1 - p.age / 0.12f) : 0;
    if (shape == Shape::TeleportCloud) CloudPuffs(p);
    for (int i = 0; i < 10; ++i) Bird(p, i, fade);
    if (flash > 0)
        p.Mask(S::Glow, {0, 0}, {(1 + flash) * 0.42f * size.x, 0.3f * size.y}, 0, {2.2f, 1.4f, 1.2f, 0.7f * flash}, 0, true,
               20);
    // Feathers come loose in the fade, and already over the last fifth of the flight.
    if (p.fading || (!p.charging && travel > 0.8f)) LooseFeathers(p, late);
}
