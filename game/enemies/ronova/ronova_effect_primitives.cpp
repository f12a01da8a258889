// RonovaEffect: the drawing primitives and helper functions the painters use.
// Everything is single precision, and every vertex is snapped to the pixel
// grid by round-half-to-even, which decides exactly where edges fall.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "game/enemies/ronova/ronova_effect.h"
#include "game/enemies/ronova/ronova_mask_deck.h"

using sky::Color;
using sky::Vec2;
using sky::Mathf::Clamp01;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPixelsPerUnit = 32;
// Compared with a squared length, so it rejects normals shorter than about 0.03.
constexpr float kNormalFloor = 0.001f;

Vec2 LeftNormal(Vec2 t) { return {-t.y, t.x}; }

// Rejects the not-a-number result that UnitLeft gives for a zero tangent, letting Ribbon fall back
// on another normal.
bool UsableNormal(Vec2 n) { return !std::isnan(n.x) && !std::isnan(n.y) && n.SqrLength() >= kNormalFloor; }

// The unit left perpendicular of t; not a number for a zero t (callers test).
Vec2 UnitLeft(Vec2 t) {
    const float length = t.Length();
    if (!(length > 0)) return {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
    return Vec2{-t.y, t.x} / length;
}

}  // namespace

// Appends a filled polygon to a layer, with points given as fractions of the object's size. The
// triangles fan out from the first point, so an outline is filled exactly when all of it can be
// seen from that point. Fewer than three points draw nothing.
void RonovaEffect::Poly(int index, Color color, const std::vector<Vec2>& points) {
    SKY_FAIL_IF(index < 0 || index >= kLayerCount);
    if (points.size() < 3) return;
    Layer& layer = layers[static_cast<size_t>(index)];
    const auto base = static_cast<uint32_t>(layer.vertices.size());
    // The grid is 32 steps per world unit. With a width of 2, gx is 64, so x = 0.1 becomes 6.4,
    // rounds to 6 and is stored as 0.09375.
    const float gx = size.x * kPixelsPerUnit, gy = size.y * kPixelsPerUnit;
    // The effect's opacity is multiplied in here, so callers must not apply it themselves.
    const Color shown{color.r, color.g, color.b, color.a * opacity};
    for (Vec2 p : points) {
        layer.vertices.push_back({std::nearbyint(p.x * gx) / gx, std::nearbyint(p.y * gy) / gy, 0});
        layer.colors.push_back(shown);
    }
    const auto n = static_cast<uint32_t>(points.size());
    // n points give n - 2 triangles: five points make three.
    for (uint32_t j = 1; j + 1 < n; ++j) {
        layer.triangles.push_back(base);
        layer.triangles.push_back(base + j);
        layer.triangles.push_back(base + j + 1);
    }
}

void RonovaEffect::TaperedLine(int layer, Vec2 a, Vec2 b, float widthA, float widthB, Color color) {
    const Vec2 d = b - a;
    // A line shorter than about 0.0003 has no usable direction and is dropped before the division
    // by its length.
    if (d.SqrLength() < 1e-7f) return;
    const Vec2 n = LeftNormal(d) / d.Length();
    Poly(layer, color, {a - n * (widthA / 2), a + n * (widthA / 2), b + n * (widthB / 2), b - n * (widthB / 2)});
}

void RonovaEffect::TaperedLine(int layer, Vec2 a, Vec2 b, float width, Color color) {
    TaperedLine(layer, a, b, width, width, color);
}

// Draws an uneven ellipse. The outline depends only on the arguments, so a fixed seed keeps the
// same shape from frame to frame instead of flickering.
void RonovaEffect::Blob(int layer, Vec2 p, Vec2 extent, int segments, float irregular, float seed, Color color) {
    const int k = std::max(segments, 5);
    std::vector<Vec2> points;
    points.reserve(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) {
        // The seed also turns the starting point, by 0.13 of a segment for each unit.
        const float theta = 2 * kPi * (seed * 0.13f + static_cast<float>(i)) / static_cast<float>(k);
        // An irregularity of 0.22 lets each radius vary between 0.89 and 1.11 of the extent.
        const float r = 1 + (Hash(static_cast<float>(i) * 1.37f + seed) - 0.5f) * irregular;
        points.push_back(p + Vec2{extent.x * std::cos(theta) * r, extent.y * std::sin(theta) * r});
    }
    Poly(layer, color, points);
}

// The angle is in radians, unlike the degrees of RotateAbout. The uneven offsets make a splinter
// about 1.17 times the given length.
void RonovaEffect::Chip(int layer, Vec2 p, float length, float angle, float width, Color color) {
    const Vec2 d{std::cos(angle), std::sin(angle)};
    const Vec2 m{-std::sin(angle), std::cos(angle)};
    Poly(layer, color,
         {p - d * (0.55f * length) + m * (0.8f * width), p - d * (0.08f * length) - m * width,
          p + d * (0.34f * length) + m * (0.42f * width), p + d * (0.62f * length) - m * (0.55f * width)});
}

// Draws a curved band as a chain of quads along a quadratic curve. Each quad begins with the
// point, normal and width the last one ended with, so the band has no gaps.
void RonovaEffect::Ribbon(int layer, Vec2 start, Vec2 control, Vec2 end, float widthA, float widthB, Color color,
                          int segments) {
    const int k = std::max(segments, 2);
    auto width = [&](float v) { return widthA + (widthB - widthA) * Clamp01(v); };
    // The curve's first normal comes from a point slightly along it; if that coincides with the
    // start, straight up is used.
    Vec2 normal = UnitLeft(Bezier(start, control, end, 0.02f) - start);
    if (!UsableNormal(normal)) normal = {0, 1};
    Vec2 previous = start;
    for (int i = 1; i <= k; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(k);
        // The tangent spans 0.02 on either side of u, cut off at the ends of the curve: at u = 1
        // it runs from 0.98 to 1.
        const Vec2 tangent = Bezier(start, control, end, std::min(u + 0.02f, 1.0f)) -
                             Bezier(start, control, end, std::max(u - 0.02f, 0.0f));
        Vec2 next = UnitLeft(tangent);
        // Where the curve stands still, the previous normal carries on.
        if (!UsableNormal(next)) next = normal;
        const Vec2 point = Bezier(start, control, end, u);
        const float w = width(static_cast<float>(i - 1) / static_cast<float>(k)), w2 = width(u);
        Poly(layer, color,
             {previous - normal * (w / 2), previous + normal * (w / 2), point + next * (w2 / 2),
              point - next * (w2 / 2)});
        previous = point;
        normal = next;
    }
}

// Builds a twelve-point outline: the quill end, five points up one side, the tip, then five back
// down the other.
void RonovaEffect::FeatherPoly(int layer, Vec2 p, float length, float angle, Color color) {
    const Vec2 d{std::cos(angle), std::sin(angle)};
    const Vec2 m = Vec2{-std::sin(angle), std::cos(angle)} * (0.17f * length);
    std::vector<Vec2> points;
    points.reserve(12);
    points.push_back(p - d * (0.52f * length));
    for (int i = 1; i <= 5; ++i) {
        const float s = static_cast<float>(i) / 6;
        // Alternating wide and narrow points notch the edge, while the sine below tapers it
        // towards both ends.
        const float g = i % 2 == 1 ? 0.95f : 0.6f;
        points.push_back(p + d * ((1.14f * s - 0.52f) * length) + m * (g * std::sin(kPi * s)));
    }
    points.push_back(p + d * (0.64f * length));
    for (int i = 1; i <= 5; ++i) {
        const float s = static_cast<float>(i) / 6;
        const float h = i % 2 == 1 ? 0.88f : 0.52f;
        // This side runs from the tip back to the quill, so the outline goes round once without
        // crossing itself. Its first point lies at 0.43 of the length, level with the last point
        // of the other side.
        points.push_back(p + d * ((0.62f - 1.14f * s) * length) - m * (h * std::sin(kPi * s)));
    }
    Poly(layer, color, points);
}

// The blob seeds come from the centre, so an eye drawn at a different place also gets a different
// outline.
void RonovaEffect::EyeMark(Vec2 c, float hw, float hh, float f) {
    Blob(1, c, {hw, hh}, 9, 0.22f, c.x * 13, Tint(Ink, 0.95f * f));
    Blob(1, c, {0.76f * hw, 0.72f * hh}, 8, 0.22f, c.y * 17, Tint(Red, 0.78f * f));
    Poly(3, Tint(Hot, 0.9f * f),
         {{c.x - 0.06f * hw, c.y}, {c.x, c.y + 0.62f * hh}, {c.x + 0.06f * hw, c.y}, {c.x, c.y - 0.62f * hh}});
    TaperedLine(3, {c.x - 0.9f * hw, c.y}, {c.x + 0.9f * hw, c.y}, 0.004f, Tint(Red, 0.7f * f));
}

bool RonovaEffect::Mask(const sky::SpritePtr& sprite, Vec2 position, Vec2 worldSize, float angle, Color color,
                        float dissolve, bool additive, int order) {
    return MaskWindow(sprite, position, worldSize, angle, color, dissolve, additive, order, 64, {1, 1, 0, 0});
}

bool RonovaEffect::MaskWindow(const sky::SpritePtr& sprite, Vec2 position, Vec2 worldSize, float angle, Color color,
                              float dissolve, bool additive, int order, float grid, sky::Vec4 uv) {
    // With no live deck, the mask is not placed and the caller gets false.
    RonovaMaskDeck* d = deck.Get();
    return d && d->Pose(sprite, position, worldSize, angle, color, dissolve, additive, order, grid, uv);
}

// Repeatable pseudo-random value from 0 to 1: equal inputs give equal results, while nearby inputs
// give unrelated ones.
float RonovaEffect::Hash(float x) {
    const float f = std::sin(x * 12.9898f) * 43758.547f;
    return Clamp01(f - std::floor(f));
}

// Rises fast and settles slowly: 0.5 gives 0.875. Input outside 0 to 1 is clamped.
float RonovaEffect::Ease(float t) {
    const float u = 1 - Clamp01(t);
    return 1 - u * u * u;
}

// Scales the colour's own alpha rather than replacing it.
Color RonovaEffect::Tint(Color color, float alpha) { return {color.r, color.g, color.b, color.a * Clamp01(alpha)}; }

Vec2 RonovaEffect::RotateAbout(Vec2 point, Vec2 pivot, float degrees) {
    const float a = degrees * sky::kDeg2Rad, c = std::cos(a), s = std::sin(a);
    const Vec2 d = point - pivot;
    return pivot + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
}

// t is not clamped here; Ribbon keeps its samples within 0 to 1.
Vec2 RonovaEffect::Bezier(Vec2 a, Vec2 b, Vec2 c, float t) {
    const float u = 1 - t;
    return a * (u * u) + b * (2 * u * t) + c * (t * t);
}

Vec2 RonovaEffect::Local(Vec2 w) const { return {w.x / std::max(size.x, 0.001f), w.y / std::max(size.y, 0.001f)}; }

Vec2 RonovaEffect::Ground() const { return {0, -size.y / 2}; }

// Stays at 1 outside the fading phase and until the delay has passed, then falls to 0 at
// fadeDuration. With a duration of 0.5 and a delay of 0.1, a phase age of 0.3 gives 0.5.
float RonovaEffect::Fade(float delay) const {
    if (CurrentPhase() != Phase::Fading) return 1;
    return 1 - Clamp01((phaseAge - delay) / std::max(fadeDuration - delay, 0.05f));
}

// Like Fade, but finished at 55 percent of the duration: with a duration of 1 and no delay, a
// phase age of 0.275 gives 0.5.
float RonovaEffect::FadeFast(float delay) const {
    if (CurrentPhase() != Phase::Fading) return 1;
    return 1 - Clamp01((phaseAge - delay) / std::max(0.55f * fadeDuration - delay, 0.04f));
}
