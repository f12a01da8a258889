// RonovaJudgmentStage: the painters. Every tick the back canvas gets the
// darkness, sparks, energy threads, the boss's trail, the eye, the ray fan,
// the residual spikes and the cracks; the front canvas gets the lane markers
// of the charge, the pillars and the debris. They keep no state of their own.
#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemies/ronova/ronova_judgment_spike.h"
#include "game/enemies/ronova/ronova_judgment_stage.h"

namespace {
// Paints the judgment scene from the stage clock and its phase progress values, through the
// world-to-pixel helpers and the rasteriser. DrawBack and DrawFront are the entry points, and
// within a canvas later calls cover earlier ones, so their order is the layering. Variety comes
// from arithmetic on the loop index instead of random numbers, so a ray, thread or fragment keeps
// its shape from tick to tick. The blends add to what the canvas already holds, so both canvases
// must be cleared before a new picture is painted.
constexpr float kPi = 3.14159265f;
constexpr float kDegrees = kPi / 180.0f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, in the default rounding mode. The clamp
// comes first because casting an out-of-range float to int is undefined.
int RoundEven(float v) { return static_cast<int>(std::nearbyint(std::clamp(v, -1e6f, 1e6f))); }
sky::Color Unit(sky::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// A diamond of pixels |row| + |column| <= r around a centre, coloured by side.
template <class Lit>
void PaintDiamondJudgment(RonovaJudgmentStage& s, RonovaJudgmentStage::Canvas& c, int cx, int cy, int r,
                          RonovaJudgmentStage::Px lit, RonovaJudgmentStage::Px dark, float alpha, Lit isLit) {
    // i counts rows upwards and j columns to the right, both from the centre; isLit gets them in
    // that order. A radius of 1 paints 5 pixels, 2 paints 13.
    for (int i = -r; i <= r; ++i)
        for (int j = -r; j <= r; ++j)
            if (std::abs(i) + std::abs(j) <= r) s.Plot(c, cx + j, cy + i, isLit(i, j) ? lit : dark, alpha);
}
}  // namespace

void RonovaJudgmentStage::DrawBack() {
    const float restore = RestoreP();
    // Everything on the back canvas is gone at 62.5% of the restore phase, where 1.6 * restore
    // reaches 1.
    const float fade = restore == 0 ? 1 : 1 - Smooth(1.6f * restore);
    // Taking the larger value stops the sky from cooling when the pillars start: a full charge
    // holds 0.35 until PillarP passes about 0.41.
    const float heat = std::max(0.35f * ChargeP(), 0.85f * PillarP());
    const Px skyColour = Mix(Night, Deep, heat), floorColour = Mix(Floor, Wine, 0.7f * heat);
    float level;
    if (sky::MeshRenderer* b = backdrop.Get()) {
        level = restore > 0 ? 1 - Smooth(1.6f * restore) : Smooth(1.15f * RiseP());
        b->SetEnabled(level > 0);
        if (sky::Material* m = backdropMaterial.get()) {
            m->SetVector("_Center", {eyeCenter.x, eyeCenter.y, 0, 0});
            m->SetFloat("_Progress", level);
            // Slightly beyond the farthest view corner, so that full progress leaves no corner
            // uncovered.
            m->SetFloat("_MaxRadius", viewRadius * 1.02f);
            m->SetFloat("_GroundY", groundY);
            m->SetFloat("_PixelsPerUnit", m_pixelsPerUnit);
            m->SetColor("_SkyColor", Unit(skyColour));
            m->SetColor("_FloorColor", Unit(floorColour));
            m->SetColor("_EdgeColor", Unit(Red));
        }
    } else {
        // Fallback when there is no backdrop renderer: the same darkness is painted pixel by
        // pixel, and level is set here too because the stars below depend on it.
        level = Clamp01(1.05f * Smooth(1.3f * RiseP())) * fade;
        DrawDarkness(level, heat);
    }
    if (level > 0.3f) {
        for (const sky::Vec3& star : stars) {
            const float twinkle = 0.5f + 0.5f * std::sin(5 * star.z + 3 * time);
            // Star x and y are fractions of the canvas and z shifts the twinkle, so 0.5 on a
            // canvas 640 wide lands in column 320.
            Plot(back, static_cast<int>(star.x * static_cast<float>(back.width)),
                 static_cast<int>(star.y * static_cast<float>(back.height)), twinkle > 0.6f ? Hot : Red, level * twinkle);
        }
    }
    DrawThreads(fade);
    DrawTrail(fade);
    // The eye is made of sprites sorted above this canvas, so its place among these calls does not
    // affect layering. It appears from 45% of the rise and dims to 0.4 during the flash.
    DrawEye((1 - 0.6f * Smooth(1.4f * FlashP())) * Smooth((RiseP() - 0.45f) / 0.55f) * fade);
    DrawRays(fade);
    for (const sky::Ref<RonovaJudgmentSpike>& s : spikes)
        if (const RonovaJudgmentSpike* spike = s.Get()) DrawSpike(*spike, fade);
    if (time >= ChargeStart()) DrawCracks(fade);
}

// The CPU darkness when no backdrop program is there: floor below the ground
// row, a sky that darkens towards the top above it.
void RonovaJudgmentStage::DrawDarkness(float level, float heat) {
    if (!(level > 0)) return;
    const Px skyColour = Mix(Night, Deep, heat), floorColour = Mix(Floor, Wine, 0.7f * heat);
    const int groundRow = PY(groundY);
    for (int row = 0; row < back.height; ++row) {
        const Px colour =
            row < groundRow ? floorColour
                            : Mix(skyColour, Night,
                                  Clamp01(static_cast<float>(row - groundRow) / static_cast<float>(back.height) * 1.6f));
        for (int x = 0; x < back.width; ++x) Plot(back, x, row, colour, level);
    }
}

void RonovaJudgmentStage::DrawThreads(float fade) {
    // Threads come in faintly over the second half of the rise and reach full strength halfway
    // through the opening.
    const float strength = (0.35f * Smooth(2 * RiseP() - 1) + 0.65f * Smooth(2 * OpenP())) * fade;
    if (!(strength > 0)) return;
    const float halfWidth = SafeEyeHalfWidth();
    const float right = origin.x + static_cast<float>(back.width) / m_pixelsPerUnit;
    for (int i = 0; i < 9; ++i) {
        const float fi = static_cast<float>(i);
        const float amplitude = 0.8f + 0.32f * fi, k = 0.18f + 0.05f * static_cast<float>(i % 4);
        const float slope = static_cast<float>(i % 3 - 1) * 0.12f;
        const float sweep = (0.9f + 0.25f * fi) * time;
        // Even threads travel one way and odd ones the other, each at its own speed.
        const float phase = i % 2 == 0 ? 1.7f * fi + sweep : 1.7f * fi - sweep;
        const Px colour = i % 3 == 0 && time >= ChargeStart() ? Hot : Red;
        const float alpha = i % 3 == 0 ? strength : strength * 0.6f;
        sky::Vec2 last;
        bool first = true;
        for (float x = origin.x; x <= right; x += 0.35f) {
            const float dx = x - eyeCenter.x;
            // The wave is scaled by the distance from the eye, so every thread runs through the
            // eye centre and swings fully only beyond the safe half width; at half that distance
            // it has half its amplitude.
            const sky::Vec2 p{x, eyeCenter.y + amplitude * std::sin(phase + k * dx) * Clamp01(std::fabs(dx) / halfWidth) +
                                     slope * dx};
            if (!first) WLine(back, last, p, colour, alpha, 1);
            last = p;
            first = false;
        }
    }
}

void RonovaJudgmentStage::DrawTrail(float fade) {
    const float alpha = (1 - Smooth(3 * OpenP())) * fade;
    if (!(alpha > 0)) return;
    const float count = static_cast<float>(trail.size());
    // Starting at 1 pairs each point with its predecessor, so a trail of fewer than two points
    // draws nothing and the division by count is never reached when it is empty.
    for (size_t n = 1; n < trail.size(); ++n) {
        const float f = static_cast<float>(n) / count;
        // Later points are brighter and thicker: of 10 points, the first segment is 1 pixel wide
        // and the last, at f = 0.9, is 4.
        WLine(back, trail[n - 1], trail[n], f > 0.6f ? Hot : Red, alpha * f, std::max(1, RoundEven(4 * f)));
    }
}

void RonovaJudgmentStage::DrawRays(float fade) {
    // One burst: it peaks at about 16% of the opening and has vanished by 31%.
    const float j = std::sin(kPi * Clamp01(3.2f * OpenP())) * fade;
    if (!(j > 0)) return;
    const sky::Vec2 base = boss + sky::Vec2{0, 0.3f};
    for (int i = 0; i < 22; ++i) {
        const float fi = static_cast<float>(i);
        // The 22 rays fan downwards from -160 to -20 degrees, each shifted by up to 6 so the
        // spacing looks uneven.
        const float theta = (6.6666665f * fi - 160 + 6 * std::sin(7.1f * fi)) * kDegrees;
        const float length = (0.4f + 0.6f * j) * (2.2f + 0.35f * static_cast<float>((37 * i) % 11));
        // Half a unit to each side across the ray's direction, so each triangle is one unit wide
        // at its base and narrows to a point.
        const sky::Vec2 side = sky::Vec2{-std::sin(theta), std::cos(theta)} * 0.5f;
        Triangle(back, base + side, base - side, base + sky::Vec2{std::cos(theta), std::sin(theta)} * length,
                 i % 3 == 0 ? Hot : Red, 0.85f * j);
    }
}

void RonovaJudgmentStage::DrawCracks(float fade) {
    const float growth = std::max(0.6f * ChargeP(), 0.6f + 0.4f * PillarP());
    for (const Crack& crack : cracks) {
        // Also protects the size() - 1 below, which would wrap around for an empty crack.
        if (crack.points.size() < 2) continue;
        const float p = Clamp01((growth - crack.delay) * 1.6f);
        // Only whole segments appear: a crack of 9 points at p = 0.5 shows 4 of its 8.
        const int n = static_cast<int>(std::floor(p * static_cast<float>(crack.points.size() - 1)));
        for (int s = 1; s <= n; ++s)
            WLine(back, crack.points[static_cast<size_t>(s - 1)], crack.points[static_cast<size_t>(s)],
                  s <= 2 ? Pale : Hot, fade, 1);
    }
}

void RonovaJudgmentStage::DrawSpike(const RonovaJudgmentSpike& s, float fade) {
    const float x = s.transform()->position().x;
    if (s.Broken()) {
        const float age = s.BrokenAge();
        if (age > 0.7f) return;
        const float a = (1 - Smooth((age - 0.35f) / 0.35f)) * fade;
        for (int c = 0; c < 10; ++c) {
            // Ten fragments at fixed, uneven angles; the odd ones have their cosine negated so the
            // debris flies to both sides.
            const float theta = static_cast<float>(12 * c + 30 + (53 * c) % 17) * kDegrees;
            const sky::Vec2 dir{c % 2 == 1 ? -std::cos(theta) : std::cos(theta), std::sin(theta)};
            const float speed = 2.5f + 0.5f * static_cast<float>((29 * c) % 7);
            const float cx = x + age * speed * dir.x;
            // Launch height plus upward speed minus 4 * age * age, a fall at 8 units per second
            // squared. Fragments start between 20% and 80% of the spike's height.
            const float cy = s.GroundY() + (0.2f + 0.15f * static_cast<float>(c % 5)) * s.Height() +
                             age * speed * dir.y - 4 * age * age;
            PaintDiamondJudgment(*this, back, PX(cx), PY(cy), c % 3 + 1, Pale, Wine, a,
                                 [](int i, int) { return i > 0; });
        }
        return;
    }
    if (s.Age() < s.RiseAt()) return;
    const float rise = Smooth((s.Age() - s.RiseAt()) / 0.18f);
    const float lean = s.Lean() ? 0.3f : -0.3f;
    const sky::Vec2 left{x - s.Width() / 2, s.GroundY()}, right{x + s.Width() / 2, s.GroundY()};
    // The tip climbs from the ground to full height in 0.18 s and leans sideways by 0.3 of the
    // width.
    const sky::Vec2 tip{x + s.Width() * lean, s.GroundY() + rise * s.Height()};
    const bool flash = s.HitFlash() > 0;
    Triangle(back, left, right, tip, flash ? Pale : Wine, fade);
    // Painted over the right half of the first triangle to give the spike a shaded side; both
    // halves switch to light colours while a hit flashes.
    Triangle(back, {x, s.GroundY()}, right, tip, flash ? White : Deep, fade);
    WLine(back, left, tip, Hot, fade, 1);
    for (int i = 0; i < s.HitsTaken(); ++i) {
        // Each hit adds a scar higher up, slanting upwards to the right over 60% of the width. The
        // clamp keeps scars on the spike: from the sixth hit on they all collapse onto the tip.
        const float f = Clamp01(0.25f + 0.18f * static_cast<float>(i)), g = Clamp01(0.33f + 0.18f * static_cast<float>(i));
        const sky::Vec2 start = left + (tip - left) * f, far = right + (tip - right) * g;
        WLine(back, start, start + (far - start) * 0.6f, Hot, fade, 1);
    }
    Rect(back, PX(tip.x) - 1, PY(tip.y) - 2, PX(tip.x), PY(tip.y), Pale, fade);
}

void RonovaJudgmentStage::DrawFront() {
    const int groundRow = PY(groundY), topRow = front.height - 1;
    // Markers and pillars exclude each other: the warning ends at the moment the pillars begin.
    if (time >= ChargeStart() && time < PillarStart()) DrawLaneMarkers(groundRow, topRow);
    if (time >= PillarStart()) {
        DrawPillars(groundRow, topRow);
        DrawChunks();
    }
}

void RonovaJudgmentStage::DrawLaneMarkers(int groundRow, int topRow) {
    const float charge = ChargeP();
    // The blinking speeds up as the charge builds, from a rate of 10 to 40 radians per second, and
    // never drops below 0.45.
    const float blink = std::sin(time * (30 * charge + 10)) > 0 ? 1.0f : 0.45f;
    for (const sky::Vec2& lane : pillars) {
        const int px = PX(lane.x);
        Line(front, px, groundRow, px, topRow, Hot, (0.25f + 0.5f * charge) * blink, 1);
        // lane.y is the full width in world units. The ground bar spreads from one pixel to that
        // width by the end of the charge: with a width of 2 at 16 pixels per unit, to 16 on each
        // side.
        const int hw = std::max(1, RoundEven(lane.y * 0.5f * m_pixelsPerUnit * Smooth(charge)));
        Rect(front, px - hw, groundRow - 1, px + hw, groundRow + 1, Pale, 0.4f + 0.6f * charge);
    }
}

void RonovaJudgmentStage::DrawPillars(int groundRow, int topRow) {
    // Pillars reach full strength within the first 8% of their phase and are gone two thirds into
    // the flash.
    const float strength = Clamp01(PillarP() / 0.08f) * (1 - Smooth(1.5f * FlashP()));
    const float inner = (0.85f + 0.15f * std::sin(40 * time)) * 0.85f * strength, edge = 0.45f * strength;
    // At least 1, so the division below holds when the ground lies at or above the top row.
    const int span = std::max(1, topRow - groundRow);
    for (const sky::Vec2& lane : pillars) {
        const int px = PX(lane.x);
        const float half = lane.y * 0.5f * m_pixelsPerUnit;
        for (int y = std::max(groundRow, 0); y <= topRow; ++y) {
            const float v = static_cast<float>(y - groundRow) / static_cast<float>(span);
            // Narrows quickly above the ground to 18% at the top. With half = 20 and v = 0.1 the
            // power is about 0.45, leaving 13 pixels. Rows start no lower than the ground, so v is
            // not negative and pow does not return NaN.
            const int hw = std::max(1, RoundEven(half + (0.18f * half - half) * Clamp01(std::pow(v, 0.35f))));
            const int glow = RoundEven(2 * (1 - v));
            // White core, pale body and red rim, from the inside out. For hw = 13 at v = 0.1 the
            // core reaches 4 pixels and the rim 17.
            const int outer = hw + glow + 2, core = hw >= 3 ? hw / 3 : 1;
            const int from = std::max(px - outer, 0), to = std::min(px + outer, front.width - 1);
            for (int col = from; col <= to; ++col) {
                const int d = std::abs(col - px);
                if (d <= core)
                    Plot(front, col, y, White, strength);
                else if (d <= hw)
                    Plot(front, col, y, Pale, inner);
                else
                    Plot(front, col, y, Red, edge);
            }
        }
        const int r = RoundEven(half);
        Rect(front, px - r - 3, groundRow - 2, px + r + 3, groundRow + 1, White, strength);
    }
}

void RonovaJudgmentStage::DrawChunks() {
    // Debris stays solid for the first half of the flash and fades over the second.
    const float alpha = 1 - Smooth((FlashP() - 0.5f) * 2);
    for (const Chunk& c : chunks) {
        const float t = (time - PillarStart()) - c.delay;
        // Each chunk waits for its own delay after the pillars start.
        if (t <= 0) continue;
        const int r = std::max(1, RoundEven(c.size * m_pixelsPerUnit * 0.5f));
        const int cx = PX(c.start.x + t * c.drift.x * 0.55f), cy = PY(c.start.y + t * c.drift.y * 0.55f);
        const bool topLit = std::sin(c.spin + 3 * t) > 0;
        // As the chunk turns, the light switches between its upper half and its left half, which
        // reads as tumbling without rotating any pixels.
        PaintDiamondJudgment(*this, front, cx, cy, r, Pale, Red, alpha,
                             [topLit](int i, int j) { return topLit ? i > 0 : j < 0; });
    }
}
