// RonovaDomainBurst: the debris mesh (charging streaks; after the release
// peeling ribbons, shards, ash flecks and ground cracks) and its primitives.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/mathf.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemies/ronova/ronova_domain_burst.h"

using sky::Color;
using sky::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Radians, about 137.5 degrees. Stepping by this angle spreads any number of points around a
// circle without visible spokes or repeats.
constexpr float kGoldenAngle = 2.399f;

// Unit normal to the left of d: (3, 4) gives (-0.8, 0.6). For a segment of almost no length it
// returns zero, so the shape collapses instead of filling the mesh with invalid numbers.
Vec2 UnitLeftOrZero(Vec2 d) {
    const float length = d.Length();
    if (length <= 0.00001f) return {0, 0};
    return Vec2{-d.y, d.x} / length;
}

}  // namespace

// Rebuilds the whole mesh from the stored timeline. Clearing keeps the reserved capacity. The
// order of the calls is also the order of the triangles within the mesh.
void RonovaDomainBurst::DrawDebris() {
    vertices.clear();
    colors.clear();
    uvs.clear();
    triangles.clear();
    if (IsCharging()) {
        DrawChargingStreaks();
    } else {
        DrawRibbons();
        DrawShards();
        DrawAsh();
        DrawCracks();
    }
    // The buffers are filled even without a mesh, so DebrisVertexCount still answers.
    if (!debrisMesh) return;
    debrisMesh->vertices.assign(vertices.begin(), vertices.end());
    debrisMesh->colors.assign(colors.begin(), colors.end());
    debrisMesh->SetUVs(uvs);
    debrisMesh->triangles.assign(triangles.begin(), triangles.end());
    // The debris moves on each redraw, so the bounds have to follow the new vertices.
    debrisMesh->RecalculateBounds();
}

void RonovaDomainBurst::DrawChargingStreaks() {
    const float p = progress;
    // The ring of streaks closes in with the square of charge: radius 0.43 at the start, about
    // 0.33 at half charge, 0.025 at full.
    const float r = 0.43f - 0.405f * std::min(p * p, 1.0f);
    for (int i = 0; i < 18; ++i) {
        const float theta = kGoldenAngle * static_cast<float>(i);
        const Vec2 a{r * std::cos(theta), -0.44f + 0.16f * r * std::sin(theta)};
        // The tip is the tail pulled 30 percent towards the point (0, -0.433), so each streak
        // points inwards.
        const Vec2 b{0.7f * a.x, 0.7f * a.y - 0.13f};
        Streak(a, b, 0.0025f, Tint(Red, 0.45f + 0.4f * p));
    }
}

void RonovaDomainBurst::DrawRibbons() {
    const float t = time;
    for (int i = 0; i < 5; ++i) {
        // Seeds lie 13.7 apart, so the offsets n to n + 7 used below never overlap between
        // ribbons.
        const float n = 13.7f * static_cast<float>(i) + 17;
        const float age = std::max(t - 0.025f * Hash(n), 0.0f);
        const float e = Out(age, 0.045f + 0.055f * Hash(n + 1));
        // The same cubic ease-out as Ease, built from the remaining fraction e. A ribbon reaches
        // full length within 0.045 to 0.1 s.
        const float grow = 1 - e * e * e;
        const float side = i < 3 ? -1.0f : 1.0f;
        const Vec2 start{side * (0.015f + 0.05f * Hash(n + 2)), -0.45f};
        const Vec2 control{side * (0.1f + 0.3f * Hash(n + 5)), -0.45f + 0.16f * Hash(n + 6)};
        const Vec2 end{side * (0.18f + 0.31f * Hash(n + 3)) * grow, -0.45f + (0.25f + 0.65f * Hash(n + 4)) * grow};
        const float width = 0.022f + 0.026f * Hash(n + 7);
        Ribbon(start, control, end, width, Tint(i % 3 == 0 ? Wine : Black, Out(age, 0.8f)), n, age);
        // A red core 35 percent as wide, appended second so that it comes after the dark body in
        // the mesh. It uses the same seed and age, so both tear and drift alike, but it fades at
        // 0.48 s instead of 0.8 s.
        Ribbon(start, control, end, 0.35f * width, Tint(Red, 0.8f * Out(age, 0.48f)), n, age);
    }
}

void RonovaDomainBurst::DrawShards() {
    const float t = time;
    const float u = 1 - std::exp(-5 * t), alpha = Out(t, 1.1f);
    for (int i = 0; i < 24; ++i) {
        // Spreads the shards over an upward fan, from 14.4 degrees for the first to 165.6 for the
        // last.
        const float theta = (0.08f + 0.84f * static_cast<float>(i) / 23) * kPi;
        const float r = i % 2 == 0 ? theta + t * 3 : theta - 4 * t;
        const float s = 0.015f + 0.006f * static_cast<float>(i % 4);
        const float dist = u * (0.25f + 0.07f * static_cast<float>(i % 5));
        // Outward speed decays exponentially while the squared term pulls down, so shards burst
        // out, slow and fall. Even ones spin at 3 radians per second, odd ones at -4 the other
        // way.
        const Vec2 c{dist * std::cos(theta), 1.4f * dist * std::sin(theta) - 0.43f - 0.55f * t * t};
        const Vec2 along{std::cos(r), std::sin(r)}, across{-std::sin(r), std::cos(r)};
        Poly(Tint(i % 3 == 0 ? Red : Black, alpha),
             {c - along * s, c + across * (0.35f * s), c + along * s, c - across * (0.35f * s)});
    }
}

void RonovaDomainBurst::DrawAsh() {
    const float t = time;
    // The flecks share one radius, which opens from 0.1 to 0.45 over 0.6 s; only their angles
    // differ.
    const float radius = 0.1f + 0.35f * Ease(t / 0.6f), alpha = Out(t, 1.3f);
    for (int i = 0; i < 16; ++i) {
        const float a = kGoldenAngle * static_cast<float>(i);
        const Vec2 c{radius * std::cos(a), -0.32f + 0.26f * Ease(t / 0.4f) * std::sin(a) - 0.2f * t * t};
        const float r = t + a;
        const Vec2 along{std::cos(r), std::sin(r)}, across{-std::sin(r), std::cos(r)};
        Poly(Tint(Black, alpha), {c - along * 0.025f, c + across * 0.005f, c + along * 0.025f, c - across * 0.005f});
    }
}

void RonovaDomainBurst::DrawCracks() {
    const Color red = Tint(Red, Out(time, 1.1f));
    for (int i = 0; i < 14; ++i) {
        const float theta = kGoldenAngle * static_cast<float>(i);
        const Vec2 end{0.48f * std::cos(theta), -0.45f + 0.065f * std::sin(theta)};
        // The elbow lies at 60 percent of the way (0.288 of 0.48), pushed up or down by 0.012 to
        // give a kink. The crack geometry is fixed and only its alpha changes over time.
        const Vec2 elbow{0.288f * std::cos(theta), -0.45f + 0.039f * std::sin(theta) + (i % 2 == 0 ? 0.012f : -0.012f)};
        Streak({0, -0.45f}, elbow, 0.003f, red);
        Streak(elbow, end, 0.0015f, red);
    }
}

// Splits a quadratic curve into five strips that later tear apart. Until a strip's delay of 0.1 to
// 0.24 s has passed, d is 0, so drift and twist are 0 as well and the strips join into one ribbon.
void RonovaDomainBurst::Ribbon(Vec2 start, Vec2 control, Vec2 end, float width, Color color, float seed, float age) {
    if (color.a <= 0.005f) return;
    auto curve = [&](float s) { return start * ((1 - s) * (1 - s)) + control * (2 * s * (1 - s)) + end * (s * s); };
    const float outward = end.x >= 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 5; ++i) {
        const float fi = static_cast<float>(i), l = fi / 5, r = (fi + 1) / 5;
        const float delay = 0.1f + 0.14f * Hash(2.1f * fi + seed);
        const float d = std::max(age - delay, 0.0f), k = std::exp(-5 * d), h = fi + seed;
        const float dx = (0.12f + 0.32f * Hash(h)) * (1 - k) * outward;
        // Lift eases towards 0.08 to 0.33, then the squared term takes over and the strip falls.
        const float lift = (0.08f + 0.25f * Hash(h + 3)) * (1 - k) - 0.3f * d * d;
        const float twist = (Hash(h + 5) - 0.5f) * d * 6;
        const Vec2 p = curve(l), q = curve(r), m = (p + q) * 0.5f;
        const Vec2 drift{dx, lift};
        // Each strip turns about its own midpoint before drifting, so it tumbles in place instead
        // of swinging around the origin.
        const Vec2 p2 = m + Rotate(p - m, twist) + drift, q2 = m + Rotate(q - m, twist) + drift;
        const float wa = (1 - 0.45f * l) * (0.45f + 0.9f * Hash(3 * fi + seed)) * width;
        // Uses the same hash input as the next strip's wa, so neighbouring widths nearly match at
        // the joint.
        const float wb = (1 - 0.45f * r) * (0.4f + 0.9f * Hash(3 * fi + 3 + seed)) * width;
        SoftStrip(p2, q2, wa, wb, Tint(color, color.a * Out(d, 0.24f + 0.3f * Hash(h + 7))), l, r);
    }
}

// Two rows of four vertices. The outer pair has alpha 0 and the inner pair, at 65 percent of the
// half-width, full alpha, which gives feathered edges. The widths wa and wb are measured from the
// centre line.
void RonovaDomainBurst::SoftStrip(Vec2 p, Vec2 q, float wa, float wb, Color color, float vStart, float vEnd) {
    const Vec2 n = UnitLeftOrZero(q - p);
    // Must be read before any vertex is added, because the indices below count from it.
    const auto base = static_cast<uint32_t>(vertices.size());
    constexpr float kAcross[4] = {-1, -0.65f, 0.65f, 1};
    for (int row = 0; row < 2; ++row) {
        const Vec2 at = row == 0 ? p : q;
        const float w = row == 0 ? wa : wb;
        for (int j = 0; j < 4; ++j) {
            const Vec2 v = at + n * (w * kAcross[j]);
            vertices.push_back({v.x, v.y, 0});
            const bool inner = j == 1 || j == 2;
            colors.push_back({color.r, color.g, color.b, inner ? color.a * opacity : 0});
            // V continues along the ribbon from strip to strip, so the texture runs through the
            // torn pieces.
            uvs.push_back({static_cast<float>(j) / 3, row == 0 ? vStart : vEnd});
        }
    }
    for (uint32_t i = 0; i < 3; ++i) {
        // Vertex i + 4 sits opposite vertex i in the second row. For i = 0 the quad is made of (0,
        // 1, 5) and (0, 5, 4).
        triangles.insert(triangles.end(), {base + i, base + i + 1, base + i + 5});
        triangles.insert(triangles.end(), {base + i, base + i + 5, base + i + 4});
    }
}

// A tapering triangle: twice width across at a, a point at b.
void RonovaDomainBurst::Streak(Vec2 a, Vec2 b, float width, Color color) {
    const Vec2 n = UnitLeftOrZero(b - a);
    Poly(color, {a - n * width, a + n * width, b});
}

void RonovaDomainBurst::Poly(Color color, const std::vector<Vec2>& points) {
    const auto base = static_cast<uint32_t>(vertices.size());
    for (Vec2 p : points) {
        vertices.push_back({p.x, p.y, 0});
        colors.push_back({color.r, color.g, color.b, color.a * opacity});
        // One fixed texture point for the whole shape, so no texture detail shows inside it.
        uvs.push_back({0.5f, 0.5f});
    }
    // Four points give (0, 1, 2) and (0, 2, 3). Fewer than three give no triangles.
    for (uint32_t k = 1; k + 1 < points.size(); ++k) triangles.insert(triangles.end(), {base, base + k, base + k + 1});
}
