// RonovaEffect: the painters of the crow (ordinary and giant) and of the two
// eye-like shapes, the eye and the wheel, which callers may create although
// the fight itself never does.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "game/enemies/ronova/ronova_effect.h"
#include "game/enemies/ronova/ronova_paint_frame.h"

using sky::Color;
using sky::Vec2;
using sky::Mathf::Clamp01;
using namespace ronova_paint;

// The giant is a crow-shaped effect at least 4 wide; it rides its flight direction, while smaller
// crows only mirror left or right. Multiplying the normal by facing keeps the body's up side up
// when flying left: flight (-1, 0) gives (0, -1) times -1, so (0, 1) again. A zero flight.x counts
// as facing right.
RonovaEffect::CrowFrame RonovaEffect::MakeCrowFrame() const {
    CrowFrame c;
    c.giant = shape == Shape::Crow && size.x >= 4;
    c.grow = CurrentPhase() == Phase::Charging ? 0.12f + 0.88f * Ease(charge) : 1;
    c.facing = flight.x < 0 ? -1.0f : 1.0f;
    c.normal = Vec2{-flight.y, flight.x} * c.facing;
    return c;
}

// Maps a pose point, x forward and y up, to mesh units. The ordinary crow is mirrored by facing
// and never tilts. The giant is laid out in world units along flight and normal, then brought back
// through Local. That branch leaves out facing for x because flight already carries the sign. At
// size.x 4 and full growth, x 0.24 lies 0.96 ahead of the origin for a unit flight.
Vec2 RonovaEffect::Offset(const CrowFrame& c, float x, float y) const {
    if (!c.giant) return {c.facing * x * c.grow, y * c.grow};
    const Vec2 world = flight * (size.x * x * c.grow) + c.normal * (size.y * y * c.grow);
    return Local(world);
}

Vec2 RonovaEffect::P(const CrowFrame& c, float x, float y) const { return Offset(c, x, y); }

// The front pose looks at the viewer, so it takes only the growth and ignores facing and flight.
Vec2 RonovaEffect::Upright(const CrowFrame& c, float x, float y) const { return {c.grow * x, c.grow * y}; }

float RonovaEffect::CrowPoseBlend(const CrowFrame& c) const {
    if (!c.giant) return 0;
    if (CurrentPhase() == Phase::Charging) return 1;
    const float v = 1 - Clamp01(travel / 0.16f);
    return v * v * v;
}

void RonovaEffect::DrawCrowFront(const CrowFrame& c, float alpha, float lift) {
    auto up = [&](std::initializer_list<Vec2> points) {
        std::vector<Vec2> out;
        for (Vec2 q : points) out.push_back(Upright(c, q.x, q.y));
        return out;
    };
    Poly(1, Tint(Ink, alpha),
         up({{-0.13f, 0.12f}, {-0.1f, 0.3f}, {0, 0.41f}, {0.1f, 0.3f}, {0.13f, 0.12f}, {0.08f, -0.18f}, {0.14f, -0.42f},
             {0, -0.34f}, {-0.14f, -0.42f}, {-0.08f, -0.18f}}));
    Poly(3, Tint(Wine, alpha), up({{-0.07f, 0.24f}, {0.07f, 0.24f}, {0, 0.14f}}));
    for (float s : {-1.0f, 1.0f}) {
        Poly(1, Tint(Wine, alpha),
             up({{0.075f * s, 0.02f}, {0.19f * s, 0.21f}, {0.35f * s, lift + 0.26f}, {0.53f * s, lift + 0.34f},
                 {0.45f * s, 0.04f}, {0.24f * s, -0.1f}}));
        // Six feathers step inwards by 0.05 and down by 0.09, from o = 0.53 to 0.28. Both q and
        // the outer wing points above contain lift, so a raised wing carries its feathers along;
        // change them together.
        for (int j = 0; j < 6; ++j) {
            const float o = 0.53f - 0.05f * static_cast<float>(j), q = lift + 0.32f - 0.09f * static_cast<float>(j);
            const Color ink = j % 2 == 0 ? Ink : Color{0.14f, 0.014f, 0.031f, 1};
            Poly(2, Tint(ink, alpha),
                 up({{s * (o - 0.2f), q + 0.04f}, {s * (o - 0.065f), q + 0.08f}, {s * o, q + 0.015f},
                     {s * (o - 0.075f), q - 0.115f}, {s * (o - 0.19f), q - 0.065f}}));
        }
        // The width is scaled by grow by hand, because only points pass through Upright. Without
        // it a barely charged crow would have oversized eyes.
        TaperedLine(3, Upright(c, 0.035f * s, 0.29f), Upright(c, 0.075f * s, 0.28f), 0.014f * c.grow, Tint(Hot, alpha));
    }
}

void RonovaEffect::DrawCrowSide(const CrowFrame& c, float alpha, float flap, float flash) {
    auto side = [&](std::initializer_list<Vec2> points) {
        std::vector<Vec2> out;
        for (Vec2 q : points) out.push_back(P(c, q.x, q.y));
        return out;
    };
    // The rear wing subtracts flap while the feathers further down add it, so the two wings beat
    // in opposition.
    Poly(1, Tint(Wine, alpha),
         side({{-0.06f, 0.01f}, {-0.27f, 0.23f - 0.12f * flap}, {-0.46f, 0.26f - 0.13f * flap}, {-0.31f, 0.03f},
               {-0.39f, -0.09f}, {-0.11f, -0.12f}}));
    Poly(1, Tint(Ink, alpha),
         side({{-0.32f, -0.1f}, {-0.18f, 0.11f}, {0.13f, 0.12f}, {0.23f, 0.18f}, {0.33f, 0.13f}, {0.42f, 0.06f},
               {0.29f, 0.04f}, {0.17f, -0.09f}, {-0.08f, -0.14f}, {-0.4f, -0.21f}}));
    // Height of the first feather tip. With flap from -1 to 1 and flash from 0 to 1 it ranges from
    // -0.02 to 0.52, so the release flash throws the wing up whatever the beat.
    const float reach = 0.13f + 0.24f * flash + 0.15f * flap;
    for (int j = 0; j < 5; ++j) {
        const float fj = static_cast<float>(j);
        const Vec2 root = P(c, 0.08f - 0.034f * fj, 0.05f), tip = P(c, -0.15f - 0.065f * fj, reach - 0.018f * fj);
        // P is also used here for small offsets added to a point. That works only as long as
        // Offset scales and turns without adding a constant; a translation in it would be counted
        // twice.
        Poly(2, Tint(j % 2 == 0 ? Ink : Wine, alpha),
             {root, tip + P(c, -0.07f, 0.03f), tip, tip + P(c, 0.025f, -0.07f), root + P(c, -0.03f, -0.065f)});
    }
    TaperedLine(3, P(c, 0.235f, 0.125f), P(c, 0.28f, 0.115f), 0.018f * c.grow, Tint(Hot, alpha));
}

namespace {

// The giant's launch: eighteen shards and a large glow at the release point.
void CrowLaunch(const RonovaPaintFrame& p, float flash) {
    RonovaEffect& fx = p.fx;
    // The burst is anchored at the first history entry, expressed relative to the effect's present
    // position, so it stays behind as the crow flies off.
    const Vec2 d = Vec2(fx.history[0]) - Vec2(fx.transform()->position());
    const float e = RonovaEffect::Ease(p.age / 0.48f);
    // The fade runs from 0.07 to 0.07 + 0.41 = 0.48 seconds, the same limit at which DrawCrow
    // stops calling this. Change one and the burst either pops out early or is called with nothing
    // visible.
    const float k = 1 - RonovaPaintFrame::SmoothStep((p.age - 0.07f) / 0.41f);
    for (int i = 0; i < 18; ++i) {
        // The hash seed and the angle depend on the index alone, so every redraw finds the same
        // shard again. Steps of 2.399 radians, about 137 degrees, place successive shards far
        // apart: 0, 137, 275 and so on.
        const float f = 731 + 4.71f * static_cast<float>(i), a = 2.399f * static_cast<float>(i);
        const Vec2 at = d + Vec2{std::cos(a), std::sin(a)} * (0.4f + e * (2.5f + 2.8f * H(f)));
        p.ChipAt(3, at, 0.035f + 0.04f * H(f + 1), a + 1.2f * e, 0.013f, Tint(i % 3 == 0 ? Fx::White : Fx::Red, k));
        // Only even shards carry a sprite: five additive red slashes (0, 4, 8, 12, 16) and four
        // plain dark smoke puffs between them.
        if (i % 2 != 0) continue;
        const bool streak = i % 4 == 0;
        p.Mask(streak ? S::SlashAlt : S::SmokeAlt, at, {1.25f, 0.48f}, a * kDeg + 65 * e,
               Tint(streak ? Fx::Red : Fx::Ink, 0.9f * k), 0.15f + 0.6f * e, streak, 15);
    }
    p.Mask(S::Glow, d, {5, 3}, 0, {2.7f, 0.85f, 0.63f, flash}, 0, true, 23);
}

void CrowSmoke(const RonovaPaintFrame& p, bool giant, float facing, float fade) {
    const RonovaEffect& fx = p.fx;
    const int count = giant ? 8 : 3;
    for (int i = 0; i < count; ++i) {
        const float fi = static_cast<float>(i);
        const float a = (p.charging ? 3 : 1.3f) * p.t + 2.399f * fi;
        // Radius factor of the giant's smoke ring. It tightens from 1.3 to 0.72 as the charge
        // fills, with the charge capped so that overcharging cannot shrink it further, then opens
        // from 1 to 2.1 over 0.55 seconds. The ordinary crow does not use it.
        const float ring = p.charging ? 1.3f - 0.58f * std::min(fx.charge, 1.0f) : 1 + 2 * std::min(p.age, 0.55f);
        Vec2 at;
        float w = 1;
        if (giant) {
            at = Vec2{0.4f * p.size.x * std::cos(a), 0.36f * p.size.y * std::sin(a)} * ring;
            if (!p.charging) w = 1 - Clamp01(p.t / 0.55f);
        } else {
            // The ordinary crow's three puffs trail behind it at 0.27, 0.44 and 0.61 of its width,
            // on the side opposite to facing, and only bob up and down.
            at = {(0.27f + 0.17f * fi) * p.size.x * -facing, 0.17f * std::sin(a) * p.size.y};
        }
        const bool even = i % 2 == 0;
        p.Mask(even ? S::Smoke : S::SlashAlt, at, {0.42f * p.size.x, 0.23f * p.size.y}, a * kDeg,
               Tint(even ? Fx::Ink : Fx::Red, 0.64f * fade * w), 0.18f + 0.42f * (1 - fade), !even, 12);
        if (giant && w > 0)
            p.ChipAt(3, at, 0.026f, a + 0.5f, 0.007f, Tint(even ? Fx::Red : Fx::Hot, 0.8f * fade * w));
    }
}

}  // namespace

void RonovaEffect::DrawCrow() {
    const RonovaPaintFrame p(*this);
    const CrowFrame c = MakeCrowFrame();
    // The flash is 1 at the start of the active phase and gone after 0.16 seconds; it drives the
    // wing reach, the lift and the glows together.
    const float fade = FadeFast(0), flash = p.active ? std::max(0.0f, 1 - p.age / 0.16f) : 0;
    const float flap = std::sin(p.t * (c.giant ? 11.0f : 19.0f));
    const float u = CrowPoseBlend(c);
    if (u > 0) DrawCrowFront(c, Clamp01(fade * u), p.charging ? 0.06f * charge : 0.1f * flash);
    // The two poses share one fade, so their weights add up to it: at u = 0.125 the front gets an
    // eighth and the side the rest. A pose with no weight is skipped.
    const float side = fade * (1 - u);
    if (side > 0) DrawCrowSide(c, Clamp01(side), flap, flash);
    if (!p.HasMasks()) return;
    // Without a recorded position history[0] would still be its zero default and the burst would
    // sit at the world origin, hence the count check.
    if (c.giant && p.active && p.age < 0.48f && historyCount >= 1) CrowLaunch(p, flash);
    CrowSmoke(p, c.giant, c.facing, fade);
    const Vec2 head = Offset(c, 0.24f, 0.1f);
    // The glow slides between the side pose's head and the front pose's, at height 0.25, with the
    // same weight as the crossfade. Both ends are in mesh units; scaling by size turns the result
    // into the mask units the sprite call needs.
    const Vec2 eye = head + (Vec2{0, 0.25f * c.grow} - head) * Clamp01(u);
    p.Mask(S::Glow, Vec2::Scale(eye, size), size * (0.24f + 0.14f * flash), 0,
           {2.4f, 0.75f, 0.65f, fade * (0.24f + 0.65f * flash)}, 0, true, 22);
}

void RonovaEffect::DrawEyeOrganic(float open, float fade) {
    // The floor keeps a thin slit when the eye is shut, so the outline never collapses to zero
    // height.
    const float o = std::max(0.245f * open, 0.004f);
    std::vector<Vec2> outline;
    outline.reserve(22);
    // Half-ellipse profile: 1 in the middle and 0 at x = -0.5 and 0.5. The max guards the square
    // root against a slightly negative value from rounding.
    auto lid = [](float x) { return std::sqrt(std::max(0.0f, 1 - (2 * x) * (2 * x))); };
    for (int i = 0; i <= 10; ++i) {
        const float fi = static_cast<float>(i), x = fi / 10 - 0.5f;
        outline.push_back({x, (1 + 0.11f * std::sin(2.9f * fi) + 0.05f * std::sin(5.3f * fi)) * o * lid(x) + 0.006f});
    }
    // The lower lid runs back from right to left, closing one loop of 22 points with the upper
    // lid. Running it forwards would make the outline cross itself. The small constants keep the
    // lids 0.01 apart at the corners.
    for (int i = 10; i >= 0; --i) {
        const float fi = static_cast<float>(i), x = fi / 10 - 0.5f;
        outline.push_back({x, -(0.82f + 0.1f * std::sin(1.7f * fi)) * o * lid(x) - 0.004f});
    }
    Poly(1, Tint(Ink, 0.95f * fade), outline);
    std::vector<Vec2> inner;
    for (Vec2 q : outline) inner.push_back({0.94f * q.x, 0.82f * q.y});
    Poly(1, Tint(Wine, 0.85f * fade), inner);
    Blob(1, {0, 0}, {0.17f, 0.55f * o}, 10, 0.25f, 7, Tint(Red, 0.6f * fade));
    // The pupil's height is a multiple of o, so it closes along with the lids.
    Poly(1, Tint(Ink, 0.95f * fade), {{-0.0175f, -0.55f * o}, {-0.01f, 0.6f * o}, {0.0125f, 0.6f * o}, {0.0225f, -0.55f * o}});
    Poly(3, Tint(White, 0.8f * fade), {{-0.006f, -0.5f * o}, {-0.004f, 0.62f * o}, {0.005f, 0.62f * o}, {0.007f, -0.5f * o}});
}

namespace {

// The eye's framing smoke and slashes, the turning rings and the centre glow
// (sizes and drifts are ours: the eye is never part of the fight).
void EyeFrameMasks(const RonovaPaintFrame& p, float open, float fade) {
    const float drift = p.fading ? 1 - std::exp(-3 * p.age) : 0, late = p.fx.Fade(0.1f);
    const Vec2 sz = p.size;
    for (float s : {-1.0f, 1.0f}) {
        p.Mask(S::Smoke, {s * (0.38f + 0.1f * drift) * sz.x, 0}, {0.45f * sz.x, 0.7f * sz.y}, 20 * s,
               {0.08f, 0.006f, 0.02f, 0.45f * late}, 0.35f, false, 7);
        p.Mask(s < 0 ? S::Slash : S::SlashAlt, {s * (0.3f + 0.12f * drift) * sz.x, 0.05f * sz.y}, {0.5f * sz.x, 0.3f * sz.y},
               12 * s, Tint(Fx::Wine, 0.6f * fade), 0.3f, false, 8);
    }
    const struct {
        S sprite;
        float rate;
        Vec2 scale;
    } rings[3] = {{S::Twirl, 16, {0.9f, 0.6f}}, {S::Circle, -28, {0.8f, 0.5f}}, {S::Slash, 8, {1.0f, 0.25f}}};
    for (int i = 0; i < 3; ++i) {
        const float spread = 1 + 0.4f * drift;
        p.Mask(rings[i].sprite, {0, 0.1f * drift * static_cast<float>(i) * sz.y}, Vec2::Scale(rings[i].scale, sz) * spread,
               rings[i].rate * p.t, Tint(i == 0 ? Fx::Red : Fx::Wine, (i == 0 ? 0.35f : 0.3f) * fade), 0.2f, true, 18);
    }
    p.Mask(S::Glow, {0, 0}, {0.34f * sz.x, std::max(open, 0.05f) * 0.5f * sz.y}, 0, {2.6f, 1.8f, 1.5f, 0.72f * fade}, 0,
           true, 22);
}

void EyeVeinsAndRays(const RonovaPaintFrame& p, float fade) {
    RonovaEffect& fx = p.fx;
    const float stretch = p.fading ? 1 - std::exp(-4 * p.age) : 0;
    for (float s : {-1.0f, 1.0f})
        for (int j = 0; j < 5; ++j) {
            const float fj = static_cast<float>(j);
            const Vec2 start{0.48f * s, 0}, control{s * (0.56f + 0.04f * fj), (fj - 2) * 0.06f + 0.02f};
            const Vec2 end{s * (0.62f + 0.06f * fj + 0.08f * stretch), (fj - 2) * 0.13f * (1 + 0.3f * stretch)};
            fx.Ribbon(1, start, control, end, 0.014f, 0.003f, Tint(Fx::Ink, 0.85f * fade), 5);
            fx.Ribbon(2, start, control, end, 0.006f, 0.0015f, Tint(Fx::Red, fade * (0.3f + 0.6f * p.f)), 5);
            if (!p.charging) continue;
            // A bead runs from the eye's corner outwards in two seconds, and the five on a side
            // are a fifth of the way apart: at age 1, bead 3 is at 0.5 + 0.6, wrapped to 0.1.
            const float u = std::fmod(0.5f * p.age + 0.2f * fj, 1.0f);
            fx.Blob(3, RonovaEffect::Bezier(start, control, end, u), {0.003f, 0.008f}, 5, 0.2f, fj + 7 * s,
                    Tint(Fx::Hot, 0.3f + 0.6f * fx.charge));
        }
    const float sway = 0.05f * std::sin(0.8f * p.t);
    for (int k = 0; k < 18; ++k) {
        const float theta = 2 * kPi * static_cast<float>(k) / 18 + sway;
        const Vec2 dir{std::cos(theta), std::sin(theta)};
        const float reach = 0.08f + 0.04f * static_cast<float>(k % 3);
        fx.TaperedLine(3, {0.56f * dir.x, 0.36f * dir.y}, {(0.56f + reach) * dir.x, (0.36f + reach) * dir.y}, 0.006f,
                       0.001f, Tint(k % 3 == 0 ? Fx::White : Fx::Hot, fade * (0.15f + 0.5f * p.f)));
    }
}

void EyeShardsAndSmoke(const RonovaPaintFrame& p, float fade) {
    const float scatter = p.fading ? 1 - std::exp(-3 * p.t) : 0;
    // The shards rise with the charge, then sink at 0.02 per unit of p.t and settle at 0 once p.t
    // reaches 3.
    const float rise = p.charging ? 0.06f * p.fx.charge : std::max(0.0f, 0.06f - 0.02f * p.t);
    for (int j = 0; j < 8; ++j) {
        const float theta = 2.4f * static_cast<float>(j), spread = 1 + 0.5f * scatter;
        const Vec2 at{0.42f * std::cos(theta) * spread, 0.3f * std::sin(theta) * spread + rise};
        p.fx.Chip(2, at, 0.03f, theta + p.t, 0.01f, Tint(j % 2 == 0 ? Fx::Wine : Fx::Ink, 0.7f * fade));
        if (j % 2 == 0)
            p.Mask(S::Spark, Vec2::Scale(at, p.size), {0.1f, 0.05f}, theta * kDeg,
                   Tint(j == 0 || j == 4 ? Fx::Red : Fx::Wine, 0.5f * fade), 0.2f, true, 19);
    }
    if (!p.fading) return;
    for (int j = 0; j < 4; ++j) {
        const float s = 961 + 3.1f * static_cast<float>(j);
        // Hashed delays let the four smoke puffs fade out one after another instead of together.
        const float c = p.DelayedFade(0.1f + 0.2f * H(s));
        if (c <= 0.01f) continue;
        p.Mask(j % 2 == 0 ? S::Smoke : S::SmokeAlt, {(H(s + 1) - 0.5f) * 0.8f * p.size.x, -(0.3f + 0.1f * p.age) * p.size.y},
               {0.35f * p.size.x, 0.2f * p.size.y}, 360 * H(s + 2), {0.12f, 0.008f, 0.03f, 0.3f * c}, 0.4f, false, 9);
    }
}

}  // namespace

void RonovaEffect::DrawEye() {
    const RonovaPaintFrame p(*this);
    // The lids stay shut up to a charge of 0.08 and the opening completes at 0.08 + 0.47 = 0.55,
    // well before full charge.
    const float open = p.charging ? Ease((charge - 0.08f) / 0.47f) : 1, fade = FadeFast(0);
    const float flash = p.active ? Clamp01(1 - p.age / 0.12f) : 0;
    EyeFrameMasks(p, open, fade);
    DrawEyeOrganic(open, fade);
    EyeVeinsAndRays(p, fade);
    p.Mask(S::Glow, {0, 0}, {0.7f * size.x, 0.5f * size.y}, 0, {3, 2.6f, 2.3f, flash}, 0, true, 23);
    p.Mask(S::Spark, {0, 0}, {0.3f * size.x, 0.3f * size.x}, 0, {2.8f, 2.2f, 2, flash}, 0, true, 24);
    EyeShardsAndSmoke(p, fade);
}

namespace {

// One curved spoke from the hub towards the rim; its bend, delay and jitter
// are ours (the wheel is never part of the fight).
void WheelSpoke(const RonovaPaintFrame& p, int i, float spin, float fade, float radius) {
    const float fi = static_cast<float>(i);
    const float degrees = spin + 61.3f * fi + 7 * (2 * H(1001 + 5.3f * fi) - 1);
    // While fading, each spoke leaves after its own hashed delay; the max holds it still until
    // then, as a negative age would pull it inwards.
    const float fly = p.fading ? 1 - std::exp(-4 * std::max(0.0f, p.age - 0.1f * H(1002 + 5.3f * fi))) : 0;
    const float a = degrees / kDeg;
    const Vec2 dir{std::cos(a), std::sin(a)};
    const Vec2 start = dir * (0.08f + 0.3f * fly);
    const Vec2 end = RonovaEffect::RotateAbout(dir * (0.46f + 0.3f * fly), {0, 0}, 40 * fly);
    // The control point turns further than the end, 25 to 85 degrees against 0 to 40, so a spoke
    // curls more as it flies out.
    const Vec2 control = RonovaEffect::RotateAbout(dir * (0.3f + 0.3f * fly), {0, 0}, 25 + 60 * fly);
    p.fx.Ribbon(1, start, control, end, 0.05f, 0.0125f, Tint(Fx::Ink, 0.85f * fade), 6);
    p.fx.Ribbon(1, start, control, end, 0.02f, 0.005f, Tint(i % 2 == 0 ? Fx::Red : Fx::Wine, 0.7f * fade), 6);
    p.Mask(i % 2 == 0 ? S::Slash : S::SlashAlt, Vec2::Scale((start + end) * 0.5f, p.size), {0.9f * radius, 0.12f * radius},
           degrees + 10, Tint(i == 0 || i == 3 ? Fx::Red : Fx::Wine, 0.45f * fade), 0.25f, false, 12);
}

}  // namespace

void RonovaEffect::DrawWheel() {
    const RonovaPaintFrame p(*this);
    // Degrees, faster once charging is over. The circle turns the other way at 0.6 of this: after
    // one active second the spokes are at 140 and the circle at -84.
    const float spin = (p.charging ? 45 : 140) * p.age, fade = FadeFast(0);
    const float flash = p.active ? Clamp01(1 - p.age / 0.1f) : 0, r = 0.5f * size.x;
    p.Mask(S::Twirl, {0, 0}, {1.75f * r, 1.75f * r}, spin, Tint(Wine, 0.28f * fade), 0.2f, true, 9);
    p.Mask(S::Circle, {0, 0}, {2 * r, 2 * r}, -0.6f * spin, Tint(Red, 0.55f * fade), 0.08f, true, 8);
    p.Mask(S::Glow, {0, 0}, {0.8f * r, 0.8f * r}, 0, {2.2f, 1.2f, 1, 0.5f * fade}, 0, true, 11);
    for (int i = 0; i < 6; ++i) WheelSpoke(p, i, spin, fade, r);
    EyeMark({0, 0}, 0.14f * r, 0.07f * r, fade);
    p.Mask(S::Glow, {0, 0}, {1.5f * r, 1.5f * r}, 0, {2.4f, 1.5f, 1.3f, 0.7f * flash}, 0, true, 20);
    if (!p.fading) return;
    for (int j = 0; j < 4; ++j) {
        const float s = 1031 + 3.7f * static_cast<float>(j);
        const float c = p.DelayedFade(0.1f + 0.2f * H(s));
        if (c <= 0.01f) continue;
        p.Mask(j % 2 == 0 ? S::Smoke : S::SmokeAlt, {(H(s + 1) - 0.5f) * 1.2f * r, -(0.6f + 0.3f * p.age) * r},
               {0.8f * r, 0.45f * r}, 360 * H(s + 2), Tint(Wine, 0.4f * c), 0.25f, false, 9);
    }
}
