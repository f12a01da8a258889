// RonovaEffect: the painters of the orb skill (the motes, the released wave
// of birds with its embers, the growing orb core) and of the sphere, the
// breaking trail and the veil; and the orb-trail quad they feed the
// "RonovaOrbTrail" program with.
#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "game/enemies/ronova/ronova_effect.h"
#include "game/enemies/ronova/ronova_paint_frame.h"

using sky::Color;
using sky::Vec2;
using sky::Mathf::Clamp01;
using namespace ronova_paint;

namespace {


float N(float x, float y) { return sky::Mathf::PerlinNoise(x, y); }

}  // namespace

// The remainder keeps the seed small: id 50 gives 4, and ids 23 apart share a seed. A negative id
// gives a negative seed, since the remainder keeps its sign.
float RonovaEffect::OrbTrailSeed(int instanceId) { return static_cast<float>(instanceId % 23); }

// Adds one quad to layer 0. Centre and dimensions are in world units relative to the object. The
// direction is normalised here, so its length doesn't matter; a zero direction collapses the quad
// to a point. u runs from the tail (0) to the head (1), v across the width.
void RonovaEffect::OrbTrail(Vec2 center, Vec2 direction, Vec2 dimensions, float seed, float age, Color color) {
    if (color.a <= 0.005f || !orbTrailMaterial) return;
    Layer& layer = layers[0];
    const float length = direction.Length();
    const Vec2 d = length > 1e-5f ? direction / length : Vec2{0, 0};
    const Vec2 n{-d.y, d.x};
    const Vec2 along = d * (dimensions.x / 2), across = n * (dimensions.y / 2);
    const struct {
        Vec2 at;
        float u, v;
    } corners[4] = {{center - along - across, 0, 0},
                    {center - along + across, 0, 1},
                    {center + along + across, 1, 1},
                    {center + along - across, 1, 0}};
    // The layer's texture coordinates stay one per vertex.
    layer.uv.resize(layer.vertices.size());
    // Poly adds vertices without texture coordinates, so the padding above has to come before the
    // four pushes. Otherwise this quad's coordinates would land on earlier vertices.
    const auto base = static_cast<uint32_t>(layer.vertices.size());
    for (const auto& c : corners) {
        // Layer vertices are fractions of the object's size, hence the division by Local. Unlike
        // in Poly, nothing is rounded to the pixel grid here.
        const Vec2 local = Local(c.at);
        layer.vertices.push_back({local.x, local.y, 0});
        layer.colors.push_back({color.r, color.g, color.b, color.a * opacity});
        // The last two components carry the seed and the age, the same for all four corners,
        // beside the usual u and v.
        layer.uv.push_back({c.u, c.v, seed, age});
    }
    // Two triangles share the diagonal from the first corner to the third. The indices count from
    // base because the layer may already hold other shapes.
    layer.triangles.insert(layer.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void RonovaEffect::DrawOrbMote() {
    const RonovaPaintFrame p(*this);
    // While charging, the centre dims from 0.85 at charge 0 to 0.35 at charge 1. It dims only the
    // blob and the glow; the trail takes fade alone.
    const float core = p.charging ? 0.85f - 0.5f * Clamp01(charge) : 1;
    // The floor of 0.05 keeps the division valid when the fade duration is zero.
    const float fade = p.fading ? 1 - Clamp01(p.age / std::max(fadeDuration, 0.05f)) : 1;
    const float length = 1.3f + 1.15f * charge;
    // The centre is set back by 0.48 of the length and the quad reaches 0.5 of it forward, so with
    // a unit flight vector the head ends 0.02 of the length ahead of the object. The offset uses
    // flight unnormalised.
    OrbTrail(flight * (-0.48f * length), flight, {length, 0.46f}, OrbTrailSeed(gameObject()->GetInstanceID()), p.t,
             Tint(Hot, fade));
    Blob(3, {0, 0}, {0.085f, 0.085f}, 6, 0.22f, 9, Tint(White, fade * core));
    p.Mask(S::Glow, {0, 0}, size * 0.72f, 0, {2.5f, 0.65f, 0.48f, fade * core}, 0, true, 20);
}

namespace {

// The place of one wave bird and its size, for the bird mapping.
struct WaveBird {
    // Relative to the object, in world units; BirdPoint turns it into fractions of the object's
    // size.
    Vec2 offset;
    float size;
    // Either 1 or -1; it mirrors the bird's x coordinates before they are scaled.
    float facing;
};

Vec2 BirdPoint(const RonovaEffect& fx, const WaveBird& b, float bx, float by) {
    return fx.Local(b.offset + Vec2{b.facing * bx, by} * b.size);
}

// Draws up to 13 birds without storing any state for them: each place is worked out anew from the
// bird's index, the time and the origin and velocity of the wave. The same inputs therefore give
// the same flock on every call.
void WaveBirds(const RonovaPaintFrame& p, float fade, float facing, Vec2 at, float groundY) {
    RonovaEffect& fx = p.fx;
    const Vec2 origin = fx.orbOrigin, v = fx.orbVelocity;
    for (int i = 0; i < 13; ++i) {
        const float fi = static_cast<float>(i), g = 117 + 7.13f * fi;
        // Each bird starts 0.012 after the one before it, so the last one (i = 12) lags by 0.144.
        // A bird whose start hasn't come yet is skipped.
        const float f = p.t - 0.012f * fi;
        if (f < 0) continue;
        // The scatter grows from 0 to full over 0.46, so the birds leave from one point, the orb's
        // origin, and spread out only afterwards.
        const float o = RonovaEffect::Ease(f / 0.46f);
        const float x = origin.x + (0.36f + 0.79f * H(g)) * f * v.x +
                        o * (1.5f * (H(g + 4) - 0.5f) + 1.4f * (N(g, 3.2f * f) - 0.5f));
        float y = origin.y + (0.43f + 0.47f * H(g + 1)) * f * v.y;
        // The ground limit applies before the flutter below is added, so a bird on the limit still
        // bobs instead of sticking to a flat line. With noise between 0 and 1, that flutter takes
        // off at most 0.425, less than the 0.48 of clearance.
        if (fx.travel > 0.5f) y = std::max(y, groundY + 0.48f + 1.25f * H(g + 2));
        y += 0.85f * o * (N(g + 31, 3.8f * f) - 0.5f);
        const WaveBird b{{x - at.x, y - at.y}, 0.46f + 0.48f * H(g + 3), facing};
        fx.Poly(1, Tint(Fx::Ink, fade),
                {BirdPoint(fx, b, -0.47f, -0.14f), BirdPoint(fx, b, -0.12f, 0.04f), BirdPoint(fx, b, 0.23f, 0.12f),
                 BirdPoint(fx, b, 0.47f, 0.04f), BirdPoint(fx, b, 0.18f, -0.09f), BirdPoint(fx, b, -0.17f, -0.1f)});
        // The wing tip height swings between -0.06 and 0.32. The beat quickens with the index,
        // from 21 for the first bird to 27.12 for the last, and g shifts the phase, so the wings
        // don't beat in step.
        const float w = 0.13f + 0.19f * std::sin(g + f * (21 + 0.51f * fi));
        fx.Poly(2, Tint(i % 3 == 0 ? Fx::Wine : Fx::Ink, fade),
                {BirdPoint(fx, b, 0.04f, -0.02f), BirdPoint(fx, b, -0.1f, w), BirdPoint(fx, b, -0.42f, w + 0.18f),
                 BirdPoint(fx, b, -0.31f, w - 0.09f), BirdPoint(fx, b, -0.13f, -0.13f)});
    }
}

// Embers under every other sample, falling 9 units a second and, once the
// wave rides the ground, bouncing up from it.
void WaveEmbers(const RonovaPaintFrame& p, float fade, float facing, Vec2 at, float groundY) {
    RonovaEffect& fx = p.fx;
    const bool grounded = fx.travel > 0.5f;
    for (int i = 0; i < fx.historyCount; i += 2) {
        const float sampled = fx.historyTimes[static_cast<size_t>(i)];
        // The ember's age, counted from the moment its sample was taken. Samples that are too old
        // are skipped rather than ending the loop, so nothing here depends on the order of the
        // history.
        const float e = p.t - sampled;
        if (e > 0.86f) continue;
        // Seeding from the sample's time rather than its index ties the ember's drift and bounce
        // to the sample itself.
        const float s = 91 * sampled;
        const float n = N(s, 2.9f * e) - 0.5f, drift = 1.6f + 2.2f * H(s);
        const sky::Vec3 entry = fx.history[static_cast<size_t>(i)];
        const float y0 = entry.y - 0.36f * p.size.y;
        // The inner division is the time the ember needs to fall to 0.12 above the ground. The
        // bounce starts 0.14 after that and takes 0.42. An ember starting 1.02 above the ground
        // lands at 0.1, starts to rise at 0.24 and is fully up at 0.66. In the air the value is
        // negative and the clamp turns it into no lift.
        float lift = grounded ? (std::max(0.0f, e - std::max(0.0f, (y0 - groundY - 0.12f) / 9)) - 0.14f) / 0.42f
                              : -1.0f / 3;
        lift = RonovaEffect::Ease(Clamp01(lift));
        float y = y0 - 9 * e;
        // The fall is stopped at the ground first and the lift added afterwards; in the other
        // order the bounce would be swallowed by the continuing fall.
        if (grounded) y = std::max(y, groundY + 0.12f);
        y += (0.55f + 1.1f * H(s + 11)) * lift + 0.3f * n * lift;
        const Vec2 spot{entry.x + facing * (e * drift + 0.55f * n * lift) - at.x, y - at.y};
        // Reaches zero at 0.86, the same age at which the loop drops the ember, so it doesn't pop
        // out of sight.
        const float k = fade * (1 - RonovaPaintFrame::SmoothStep(e / 0.86f));
        fx.OrbTrail(spot, {facing, 0.67f * lift + 0.24f * n * lift}, {2.05f + 0.75f * e, 0.62f + 0.79f * lift}, s, e,
                        Tint(Fx::Red, k));
        p.ChipAt(2, spot, 0.025f + 0.026f * H(s + 4), 2 * n * lift, 0.008f, Tint(i % 3 == 0 ? Fx::Hot : Fx::Wine, 0.84f * k));
        // As i is always even, i % 6 == 0 picks the same embers as i % 3 == 0 above: the glow goes
        // with the Hot chips.
        if (i % 6 == 0) p.Mask(S::Glow, spot, {0.28f, 0.18f}, 0, Tint(Fx::Hot, 0.52f * k), 0.28f, true, 20);
    }
}

}  // namespace

// While charging, only the mote is drawn. After that the wave needs at least one history sample;
// with none, the birds and the opening flash are left out as well as the embers.
void RonovaEffect::DrawOrbWave() {
    if (CurrentPhase() == Phase::Charging) {
        DrawOrbMote();
        return;
    }
    if (historyCount == 0) return;
    const RonovaPaintFrame p(*this);
    // A flight with no horizontal part counts as facing right.
    const float fade = Fade(0.1f), facing = flight.x < 0 ? -1.0f : 1.0f;
    const Vec2 at{transform()->position()};
    // The ground is taken as the lower edge of the object's box, in world coordinates like the
    // bird and ember heights compared with it.
    const float groundY = at.y - size.y / 2;
    WaveBirds(p, fade, facing, at, groundY);
    WaveEmbers(p, fade, facing, at, groundY);
    // A flash at the orb's origin whose alpha falls evenly to zero: at age 0.08 it stands at 0.5.
    if (p.active && p.age < 0.16f)
        p.Mask(S::Glow, orbOrigin - at, {2.6f, 1.6f}, 0, {2.4f, 0.9f, 0.65f, 1 - p.age / 0.16f}, 0, true, 22);
}

namespace {

void SphereShards(const RonovaPaintFrame& p, float fade) {
    const float sx = p.size.x;
    for (int i = 0; i < 7; ++i) {
        const float l = 501 + 4.9f * static_cast<float>(i);
        const float ring = 0.28f + 0.1f * H(l);
        // Successive shards sit about 137 degrees apart, which spreads them around the ring
        // without regular spokes. They turn at 0.5, 0.7 or 0.9 by i % 3, so their spacing keeps
        // changing.
        const float beta = 2.399f * static_cast<float>(i) + (0.5f + 0.2f * static_cast<float>(i % 3)) * p.age;
        // Zero until fading begins and a delay of the shard's own has passed, then it climbs
        // towards 1, fast at first, and pushes the shard outwards by up to 0.22 of the width.
        const float d = p.fading ? 1 - std::exp(-4 * std::max(0.0f, p.age - 0.12f * H(l + 1))) : 0;
        const Vec2 dir{std::cos(beta), std::sin(beta)};
        // Both axes scale with the width; the factor 0.62 flattens the ring into an ellipse, while
        // the outward push stays round.
        const Vec2 at{ring * sx * dir.x + 0.22f * d * sx * dir.x, 0.62f * ring * sx * dir.y + 0.22f * d * sx * dir.y};
        p.ChipAt(2, at, 0.035f + 0.02f * H(l + 2), beta + 2 * p.age, 0.012f,
                 Tint(i % 2 == 0 ? Fx::Wine : Fx::Ink, 0.7f * fade));
        if (i % 2 == 0)
            p.Mask(S::Spark, at, {0.1f + 0.05f * H(l + 3), 0.05f}, beta * kDeg, Tint(Fx::Red, 0.45f * fade), 0.2f, true, 13);
    }
}

void SphereSmoke(const RonovaPaintFrame& p) {
    for (int j = 0; j < 3; ++j) {
        const float l = 531 + 5.1f * static_cast<float>(j);
        const float c = p.DelayedFade(0.12f + 0.18f * H(l));
        // Puffs that are too faint to see are not sent to the mask deck.
        if (c <= 0.01f) continue;
        p.Mask(j % 2 == 0 ? S::Smoke : S::SmokeAlt, {0.7f * (H(l + 1) - 0.5f) * p.size.x, (0.3f * H(l + 2) - 0.2f) * p.size.y},
               {(0.4f + 0.2f * H(l + 3)) * p.size.x, (0.28f + 0.12f * H(l + 4)) * p.size.y}, 360 * H(l + 5),
               {0.12f, 0.008f, 0.03f, 0.3f * c}, 0.4f, false, 9);
    }
}

}  // namespace

// Paints both the plain sphere and the orb being charged. The orb adds three nested blobs and
// grows with the charge; the plain sphere has full scale and an eye mark instead.
void RonovaEffect::DrawSphere() {
    const RonovaPaintFrame p(*this);
    const bool orb = shape == Shape::OrbCharge;
    // The orb starts at 0.3 of its scale and grows quickly at first: a charge of 0.5 eases to
    // 0.875 and gives k = 0.9125.
    const float fade = FadeFast(0), k = orb ? 0.3f + 0.7f * Ease(charge) : 1;
    // A pulse of 4 percent either way, applied to the two turning masks but not to the blobs or
    // the glow.
    const float q = k * (1 + 0.04f * std::sin(3 * p.age));
    const float flash = (p.active || (orb && p.impact)) ? Clamp01(1 - p.age / 0.12f) : 0;
    if (orb) {
        // Blob extents are fractions of the object's size, which Poly works in, while masks take
        // world units; that is why only the masks below multiply by size.
        Blob(1, {0, 0}, {0.29f * k, 0.29f * k}, 18, 0.18f, 39, Tint(Ink, fade));
        Blob(2, {0, 0}, {0.18f * k, 0.18f * k}, 14, 0.25f, 43, Tint(Red, fade * (0.45f + 0.45f * charge)));
        Blob(3, {0, 0}, {0.08f * k, 0.08f * k}, 10, 0.25f, 47, Tint(White, fade * (0.25f + 0.7f * charge)));
    }
    p.Mask(S::Twirl, {0, 0}, size * (1.1f * q), 40 * p.age, Tint(Wine, 0.3f * fade), 0.25f, true, 10);
    p.Mask(S::Circle, {0, 0}, size * (0.9f * q), -22 * p.age, Tint(Red, 0.25f * fade), 0.3f, true, 11);
    p.Mask(S::Glow, {0, 0}, size * (0.45f * k), 0, {2.4f, 1.4f, 1.2f, 0.55f * fade * k}, 0, true, 12);
    if (!orb) EyeMark({0, 0}, 0.1f, 0.07f, fade);
    // The flash starts at 1.8 times the width and narrows to 0.9 as it dims; its height stays
    // fixed.
    if (flash > 0)
        p.Mask(S::Glow, {0, 0}, {(1 + flash) * 0.9f * size.x, 0.9f * size.y}, 0, {2.4f, 1.5f, 1.3f, 0.7f * flash}, 0, true, 20);
    SphereShards(p, fade);
    if (p.fading) SphereSmoke(p);
}

namespace {

// Replaces the trail with three drifting pieces and five wisps of smoke while it fades.
void TrailPieces(const RonovaPaintFrame& p, float fade) {
    const Vec2 shape[4] = {{-0.17f, -0.06f}, {-0.12f, 0.06f}, {0.17f, 0.03f}, {0.19f, -0.03f}};
    for (int i = 0; i < 3; ++i) {
        const float fi = static_cast<float>(i);
        // m stays at 1 until the piece's own delay has passed and then decays towards 0, so 1 - m
        // measures how far the piece has broken away.
        const float m = std::exp(-4 * std::max(0.0f, p.age - 0.08f * H(601 + 3.9f * fi)));
        const Vec2 centre{0.3f * fi - 0.3f, (0.08f + 0.06f * fi) * (1 - m)};
        // The outer pieces turn towards -38 and 38 degrees; the middle one (i = 1) doesn't turn.
        const float turn = 38 * (fi - 1) * (1 - m);
        std::vector<Vec2> piece;
        for (Vec2 o : shape) piece.push_back(centre + RonovaEffect::RotateAbout(o, {0, 0}, turn));
        p.fx.Poly(1, Tint(i == 1 ? Fx::Ink : Fx::Wine, 0.8f * fade), piece);
        // The slash follows its piece: the centre is scaled from fractions to world units and the
        // turn is the same.
        p.Mask(S::Slash, Vec2::Scale(centre, p.size) + Vec2{0, 0.02f * p.size.y}, {0.22f * p.size.x, 1.6f * p.size.y},
               turn, Tint(i == 1 ? Fx::Ink : Fx::Red, 0.45f * fade), 0.3f, false, 11);
    }
    for (int i = 0; i < 5; ++i) {
        const float d = 631 + 3.3f * static_cast<float>(i);
        const float c = p.DelayedFade(0.1f + 0.2f * H(d));
        if (c <= 0.01f) continue;
        p.Mask(i % 2 == 0 ? S::Smoke : S::SmokeAlt, {(H(d + 1) - 0.5f) * p.size.x, 0.02f + 0.12f * p.age},
               {0.14f + 0.08f * H(d + 2), 0.08f + 0.05f * H(d + 3)}, 360 * H(d + 4), {0.12f, 0.008f, 0.03f, 0.28f * c},
               0.35f, false, 9);
    }
}

}  // namespace

// Once fading, the broken pieces stand in for the whole trail, so the two looks are never drawn
// together.
void RonovaEffect::DrawTrail() {
    const RonovaPaintFrame p(*this);
    if (p.fading) {
        TrailPieces(p, FadeFast(0));
        return;
    }
    Poly(1, Tint(Wine, 0.85f),
         {{-0.5f, -0.055f}, {-0.34f, -0.09f}, {-0.1f, -0.045f}, {0.18f, -0.075f}, {0.5f, -0.012f}, {0.48f, 0.03f},
          {0.16f, 0.055f}, {-0.14f, 0.042f}, {-0.38f, 0.08f}, {-0.5f, 0.045f}});
    TaperedLine(1, {-0.5f, 0}, {0.5f, 0}, 0.018f, Tint(Red, 0.8f));
    p.Mask(S::Flame, {0, 0}, {1.02f * size.x, 2.2f * size.y}, 0, Tint(Ink, 0.55f), 0.28f, false, 11);
    p.Mask(S::Slash, {-0.12f * size.x, 0}, {0.9f * size.x, 1.4f * size.y}, -2, Tint(Wine, 0.4f), 0.3f, false, 12);
    p.Mask(S::Spark, {0.44f * size.x, 0}, {0.1f, 0.1f}, 30 * p.age,
           {2.2f, 1.4f, 1.2f, p.active ? Clamp01(1 - p.age / 0.1f) : 0}, 0, true, 20);
}

void RonovaEffect::DrawVeil() {
    const RonovaPaintFrame p(*this);
    // The charge strengthens only the filled rectangle; the two smoke masks follow fade alone and
    // show at full strength from the start.
    const float strength = p.charging ? 0.25f + 0.75f * Ease(charge) : 1;
    const float fade = p.fading ? 1 - Clamp01(p.age / std::max(fadeDuration, 0.05f)) : 1;
    // The corners at 0.5 either way cover the object's whole box, whatever its size.
    Poly(0, {0.15f, 0, 0.025f, 0.25f * strength * fade}, {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}});
    p.Mask(S::Smoke, {-0.2f * size.x, 0}, {0.9f * size.x, 1.1f * size.y}, 7 * p.age, {0.1f, 0.004f, 0.025f, 0.07f * fade},
           0.45f, false, -25);
    p.Mask(S::SmokeAlt, {0.22f * size.x, 0.1f * size.y}, {0.8f * size.x, 1.2f * size.y}, -5 * p.age,
           {0.12f, 0.004f, 0.03f, 0.06f * fade}, 0.5f, false, -24);
}
