/*
 * Rebuilds one mesh of coloured quads on each Draw, purely from the time and the two edges passed
 * in, so no animation state is carried between frames. Configure must come first, since Draw does
 * nothing without a mesh. The shapes are worked out by separate helpers, which add to shared quad
 * lists through Rect, GradientRect or Quad, and Draw then copies the lists to the mesh. A second,
 * optional mesh with its own shader fills the ellipse behind them and is only moved, scaled and
 * switched.
 */
#include "game/robin/robin_aura_ornaments.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace {

using sky::Mathf::Clamp01;
using sky::Mathf::SmoothStep;
constexpr float kAuraTau = 2 * sky::kPi;

float AuraFrac(float v) { return v - std::floor(v); }
float AuraNearest(float v) { return sky::Mathf::Round(v); }
// Mixes the colour channels only; the alphas of a and b are ignored in favour of the one given.
sky::Color AuraBlend(sky::Color a, sky::Color b, float t, float alpha) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, alpha};
}
sky::Color AuraWithAlpha(sky::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

}  // namespace

void RobinAuraOrnaments::Configure(sky::MaterialPtr material, const std::string& layer, int order,
                                   std::function<sky::Vec2(float)> curve) {
    edgeCurve = std::move(curve);
    mesh = std::make_shared<sky::Mesh>();
    mesh->name = kMeshName;
    mesh->MarkDynamic();
    gameObject()->GetOrAddComponent<sky::MeshFilter>()->mesh = mesh;
    // The engine's renderers cast and receive no shadows: nothing to switch off.
    auto* r = gameObject()->AddComponent<sky::MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    r->SetSortingLayerName(layer);
    r->sortingOrder = order;
    r->SetEnabled(false);
    meshRenderer = r;
    sky::ShaderPtr shader = sky::Shader::Find(kFillShaderName);
    if (!shader) return;  // no fill; the rest still draws
    sky::SceneObject* o = sky::SceneObject::Create(kFillChildName, transform());
    o->SetLayer(gameObject()->layer());
    fillMesh = std::make_shared<sky::Mesh>();
    fillMesh->name = kFillMeshName;
    // Spans -1 to 1, so the local scale set later is directly the half width and half height.
    fillMesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    fillMesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    fillMesh->triangles = {0, 2, 1, 0, 3, 2};
    fillMesh->RecalculateBounds();
    o->AddComponent<sky::MeshFilter>()->mesh = fillMesh;
    fillMaterial = sky::Material::Create(shader, kFillShaderName);
    auto* fr = o->AddComponent<sky::MeshRenderer>();
    fr->SetSharedMaterial(fillMaterial);
    fr->SetSortingLayerName(layer);
    fr->sortingOrder = order - 1;
    fr->SetEnabled(false);
    fillRenderer = fr;
}

void RobinAuraOrnaments::SetVisible(bool value) {
    // Showing turns on this renderer alone. The fill waits for DrawPurpleBoundary, which enables
    // it once its own unfolding has begun; hiding turns off both.
    if (sky::MeshRenderer* r = meshRenderer.Get()) r->SetEnabled(value);
    if (!value)
        if (sky::MeshRenderer* f = fillRenderer.Get()) f->SetEnabled(false);
}

void RobinAuraOrnaments::Draw(float time, float left, float right, sky::Vec2 pixel) {
    if (!mesh) return;
    quads.Clear();
    const float t = time;
    const float o = SmoothStep(Clamp01(t / kUnfoldSeconds));
    const float c = (left + right) / 2;
    // The edges open from the centre: with left = -2, right = 2 and o = 0.5 they stand at -1 and
    // 1.
    const float l = c + (left - c) * o, r = c + (right - c) * o, w = r - l;
    // A beat every 0.75 s. The sixth power makes it a short flash: 1 on the beat, but only about
    // 0.016 a quarter period later.
    const float b = std::pow((1 + std::cos(kAuraTau * t / 0.75f)) / 2, 6.0f);
    // The call order is also the triangle order within the single mesh, so moving a call changes
    // how the translucent shapes are layered.
    DrawPurpleBoundary(t, l, r, pixel);
    DrawWaveCurtain(l, r, pixel, o);
    DrawColumns(t, l, w, o, b, pixel);
    DrawRibbons(t, c, l, w, pixel);
    DrawMotes(t, l, w, o, pixel);
    DrawNotes(t, l, w, o, pixel);
    DrawDashes(t, c, w, o, pixel);
    DrawLanterns(t, l, r, o, b, pixel);
    mesh->Clear();
    mesh->vertices = quads.vertices;
    mesh->colors = quads.colors;
    mesh->triangles = quads.triangles;
    mesh->RecalculateBounds();
}

sky::Vec3 RobinAuraOrnaments::BoundaryPoint(float c, float rx, float ry, float theta, float rho, sky::Vec2 pixel) {
    return {AuraNearest((std::cos(theta) * rx * rho + c) / pixel.x) * pixel.x,
            AuraNearest((std::sin(theta) * ry * rho + 0.06f) / pixel.y) * pixel.y, 0};
}

void RobinAuraOrnaments::DrawPurpleBoundary(float t, float left, float right, sky::Vec2 pixel) {
    // Starts at 0.18 s and is complete at 0.83 s. The edges passed in are already opening, so the
    // two unfoldings multiply.
    const float e = SmoothStep(Clamp01((t - 0.18f) / 0.65f));
    sky::MeshRenderer* fill = fillRenderer.Get();
    const sky::MeshRenderer* self = meshRenderer.Get();
    // Set before the early return, so that a restart at time 0 also switches the fill off.
    if (fill) fill->SetEnabled(e > 0 && self && self->enabled());
    if (e <= 0) return;
    // ry makes the ellipse a circle in the world under uneven scale: at scale (2, 1) pixel.y is
    // twice pixel.x, so ry is 2 rx locally and both radii come out equal.
    const float rx = e * (right - left) / 2, ry = rx * pixel.y / pixel.x, c = (left + right) / 2;
    if (fill) {
        fill->transform()->SetLocalPosition({c, 0.06f, 0});
        fill->transform()->SetLocalScale({rx, ry, 1});
        fillMaterial->SetFloat("_Opacity", e);
        // The diameter counted in art pixels, held at 2 or more while the ellipse is still tiny.
        fillMaterial->SetFloat("_PixelDiameter", std::max(2 * rx / pixel.x, 2.0f));
    }
    constexpr sky::Color pale{0.93f, 0.72f, 1, 1}, violet{0.52f, 0.34f, 0.95f, 1};
    constexpr int segments = 160;
    for (int ring = 0; ring < 4; ++ring) {
        const sky::Color inner = ring == 1 ? pale : violet, outer = ring == 2 ? pale : violet;
        const float ri = BoundaryRadii[ring], ro = BoundaryRadii[ring + 1];
        for (int k = 0; k < segments; ++k) {
            const float a0 = kAuraTau * k / segments, a1 = kAuraTau * (k + 1) / segments;
            // The first factor is a highlight travelling round the ring, between 0.7 and 1. The
            // second is 1 at the left and right tips and falls to about 0.002 at 45 degrees, so
            // the top and bottom stay dark.
            const float v = (0.7f + 0.3f * std::pow((1 + std::cos(a0 - 1.1f * t)) / 2, 5.0f)) *
                            std::pow(1 - std::abs(std::sin(a0)), 5.0f);
            // A ring's outer alpha uses the same entry as the next ring's inner alpha, so
            // brightness does not jump where they meet.
            const float ai = v * e * BoundaryAlpha[ring], ao = v * e * BoundaryAlpha[ring + 1];
            Quad(BoundaryPoint(c, rx, ry, a0, ri, pixel), BoundaryPoint(c, rx, ry, a1, ri, pixel),
                 BoundaryPoint(c, rx, ry, a1, ro, pixel), BoundaryPoint(c, rx, ry, a0, ro, pixel),
                 AuraWithAlpha(inner, ai), AuraWithAlpha(inner, ai), AuraWithAlpha(outer, ao), AuraWithAlpha(outer, ao));
        }
    }
}

void RobinAuraOrnaments::DrawWaveCurtain(float left, float right, sky::Vec2 pixel, float unfold) {
    // Nothing is drawn while the opening is narrower than one pixel, as at time 0.
    if (!edgeCurve || right - left < pixel.x) return;
    // One column per pixel: a width of 2 with pixels of 1/24 gives 48. Past the cap the columns
    // keep their width and stand further apart.
    const int n = std::clamp(static_cast<int>(std::ceil((right - left) / pixel.x)), 2, kMaxCurtainColumns);
    const sky::Color bottom{0.28f, 0.36f, 0.8f, 0}, top{0.66f, 0.48f, 1, 0.18f * unfold};
    const float base = -4 * pixel.y;
    for (int i = 0; i < n; ++i) {
        const float x = AuraNearest((left + (right - left) * Clamp01(static_cast<float>(i) / n)) / pixel.x) * pixel.x;
        // The curve is read over its whole range whatever the present width, so the arches are
        // squeezed together at first and spread as the curtain opens.
        const float y = AuraNearest(edgeCurve((i + 0.5f) / n).y / pixel.y) * pixel.y;
        GradientRect(x, base, pixel.x, y - base, bottom, top);
    }
    // Three beams over each other at each edge, the narrowest the brightest, all fading to nothing
    // at the base.
    const float widths[3] = {5, 3, 1}, alphas[3] = {0.04f, 0.13f, 0.7f};
    const sky::Color colours[3] = {Lavender, Lavender, Pearl};
    for (const auto& [edge, u] : {std::pair{left, 0.0f}, std::pair{right, 1.0f}}) {
        const float x = AuraNearest(edge / pixel.x) * pixel.x, height = edgeCurve(u).y - base;
        for (int k = 0; k < 3; ++k)
            GradientRect(x - widths[k] * pixel.x / 2, base, widths[k] * pixel.x, height,
                         AuraWithAlpha(colours[k], 0), AuraWithAlpha(colours[k], alphas[k] * unfold));
    }
}

void RobinAuraOrnaments::DrawColumns(float t, float left, float width, float o, float b, sky::Vec2 pixel) {
    for (int k = 0; k < 56; ++k) {
        // s is 0 at both ends, so Rect drops the outermost columns. In the middle the height runs
        // from 3 pixels to 9, the latter when wave and beat peak together.
        const float u = k / 55.0f, g = (1 + std::sin(0.83f * k - 5 * t)) / 2, s = std::sin(sky::kPi * u);
        const float x = left + width * u, height = (1 + s * (2 + 4 * g + 2 * b)) * pixel.y;
        const float alpha = o * s * (0.16f + 0.18f * g);
        Rect(x, pixel.y, pixel.x, height, AuraBlend(Lavender, Ice, g, alpha), pixel);
        Rect(x, pixel.y + height, pixel.x, pixel.y, AuraWithAlpha(Pearl, 1.5f * alpha), pixel);
    }
}

void RobinAuraOrnaments::DrawRibbons(float t, float c, float left, float width, sky::Vec2 pixel) {
    for (int r = 0; r < 2; ++r) {
        const float h = SmoothStep(Clamp01((t - 0.16f - 0.12f * r) / 0.55f));
        const float speed = r == 0 ? 0.12f : -0.09f;
        const sky::Color colour = r == 0 ? Ice : Lavender;
        for (int j = 0; j < 80; ++j) {
            // A phase along the ribbon, of which the first 62 % is lit, fading in and out by the
            // sine below. With a positive speed the lit part drifts left, with a negative one
            // right.
            const float q = AuraFrac(speed * t + j / 79.0f);
            if (q > 0.62f) continue;
            const float x = c + (left + width * j / 79.0f - c) * h;
            const float y = (3 + 3 * r) * pixel.y + (0.14f + 0.05f * r) * std::sin(sky::kPi * j / 79.0f);
            // One pixel wider than the spacing, so neighbouring pieces overlap and rounding leaves
            // no gaps.
            Rect(x, y, pixel.x + h * width / 79, pixel.y, AuraWithAlpha(colour, h * 0.3f * std::sin(sky::kPi * q / 0.62f)), pixel);
        }
    }
}

void RobinAuraOrnaments::DrawMotes(float t, float left, float width, float o, sky::Vec2 pixel) {
    for (int m = 0; m < 32; ++m) {
        // Multiples of the golden ratio's fraction scatter the motes without clumping: 0, 0.618,
        // 0.236, 0.854. The same a also sets a mote's speed, climb and brightness, while f is its
        // progress through one rise.
        const float a = AuraFrac(0.618034f * m), f = AuraFrac(0.317f * m + (0.3f + 0.18f * a) * t);
        const float x = left + width * a + 2 * pixel.x * std::sin(t + m), y = 3 * pixel.y + (0.4f + 0.4f * a) * f;
        // Zero at the start and end of a rise, which hides the jump back to the bottom.
        const float s = std::sin(sky::kPi * f);
        const float alpha = o * s * (0.3f + 0.35f * a);
        const sky::Color colour = AuraBlend(Ice, Pearl, a, alpha);
        Rect(x, y, pixel.x, pixel.y, colour, pixel);
        if (m % 4 != 0) continue;
        // Four more factors of s keep the plus shape to the middle of the rise: at s = 0.5 it has
        // a sixteenth of the mote's alpha.
        const sky::Color plus = AuraWithAlpha(colour, alpha * s * s * s * s);
        Rect(x - pixel.x, y, 3 * pixel.x, pixel.y, plus, pixel);
        Rect(x, y - pixel.y, pixel.x, 3 * pixel.y, plus, pixel);
    }
}

void RobinAuraOrnaments::DrawNotes(float t, float left, float width, float o, sky::Vec2 pixel) {
    struct Part {
        float x, y, w, h;
    };
    // Rectangles in pixels from the note's origin: two stems joined by a bar at the top, each with
    // a foot, the right one a pixel lower.
    static constexpr Part glyph[] = {{0, 0, 2, 1}, {1, 1, 1, 4}, {2, 4, 3, 1}, {4, 0, 1, 4}, {3, -1, 2, 1}};
    for (int n = 0; n < 6; ++n) {
        // The six notes are about a sixth of a cycle apart, and a cycle lasts about 4.5 s.
        const float f = AuraFrac(0.22f * t + 0.167f * n);
        const float x = left + width * AuraFrac(0.1f + 0.381966f * n) + 2 * pixel.x * std::sin(1.3f * t + n);
        const float y = 0.18f + 0.65f * f;
        const sky::Color colour = AuraBlend(Ice, Pearl, 0.55f, 0.6f * o * std::sin(sky::kPi * f));
        for (const Part& p : glyph) Rect(x + p.x * pixel.x, y + p.y * pixel.y, p.w * pixel.x, p.h * pixel.y, colour, pixel);
    }
}

void RobinAuraOrnaments::DrawDashes(float t, float c, float width, float o, sky::Vec2 pixel) {
    // The ring grows from 70 % to 100 % of the half width in about 2.2 s and fades to nothing on
    // the way, then starts again.
    const float q = AuraFrac(0.45f * t);
    const sky::Color colour = AuraWithAlpha(Ice, 0.14f * o * (1 - q));
    for (int k = 0; k < 96; ++k) {
        const float th = kAuraTau * k / 96;
        Rect(c + (0.7f + 0.3f * q) * width / 2 * std::cos(th), 0.08f + (0.12f + 0.1f * q) * std::sin(th), 2 * pixel.x,
             pixel.y, colour, pixel);
    }
}

void RobinAuraOrnaments::DrawLanterns(float t, float left, float right, float o, float b, sky::Vec2 pixel) {
    const float y0 = 5 * pixel.y + pixel.y * std::sin(2 * t);
    for (float edge : {left, right}) {
        const sky::Color outline = AuraWithAlpha(Lavender, o * (0.22f + 0.15f * b));
        for (int m = -3; m <= 3; ++m) {
            // Seven rows form a diamond outline: dx is 3 pixels in the middle row and 0 at the
            // tips.
            const float dx = (3 - std::abs(m)) * pixel.x, y = y0 + m * pixel.y;
            Rect(edge - dx, y, pixel.x, pixel.y, outline, pixel);
            // At the tips both sides are the same cell; drawing it twice would make the
            // translucent colour stronger there.
            if (dx > 0) Rect(edge + dx, y, pixel.x, pixel.y, outline, pixel);
        }
        Rect(edge, y0, pixel.x, pixel.y, AuraWithAlpha(Pearl, o * (0.55f + 0.3f * b)), pixel);
    }
}

void RobinAuraOrnaments::Rect(float x, float y, float width, float height, sky::Color color, sky::Vec2 pixel) {
    // Nearly invisible quads are dropped here, which spares the mesh the faded ends of the
    // animations above.
    if (color.a < 0.005f) return;
    const float x0 = AuraNearest(x / pixel.x) * pixel.x, y0 = AuraNearest(y / pixel.y) * pixel.y;
    // Size is rounded apart from position and never below one pixel, so a width of 0.3 pixels
    // still draws a full one.
    const float w = std::max(AuraNearest(width / pixel.x), 1.0f) * pixel.x;
    const float h = std::max(AuraNearest(height / pixel.y), 1.0f) * pixel.y;
    Quad({x0, y0, 0}, {x0 + w, y0, 0}, {x0 + w, y0 + h, 0}, {x0, y0 + h, 0}, color, color, color, color);
}

void RobinAuraOrnaments::GradientRect(float x, float y, float width, float height, sky::Color bottom, sky::Color top) {
    // Takes the numbers as they are; any snapping to the pixel grid is up to the caller.
    Quad({x, y, 0}, {x + width, y, 0}, {x + width, y + height, 0}, {x, y + height, 0}, bottom, bottom, top, top);
}

void RobinAuraOrnaments::Quad(sky::Vec3 a, sky::Vec3 b, sky::Vec3 c, sky::Vec3 d, sky::Color ca, sky::Color cb,
                              sky::Color cc, sky::Color cd) {
    // The base index has to be taken before the corners are added. Corners come in
    // counter-clockwise, and the indices below turn them clockwise, as in the fill mesh.
    const auto v = static_cast<uint32_t>(quads.vertices.size());
    quads.vertices.insert(quads.vertices.end(), {a, b, c, d});
    quads.colors.insert(quads.colors.end(), {ca, cb, cc, cd});
    quads.triangles.insert(quads.triangles.end(), {v, v + 2, v + 1, v, v + 3, v + 2});
}

void RobinAuraOrnaments::DestroyedStep() {
    fillMesh.reset();
    fillMaterial.reset();
    // With the mesh gone, a late Draw returns at its first check.
    mesh.reset();
}
