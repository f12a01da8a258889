/*
 * Draws a growing ring of staff lines and notes as a mesh that is rebuilt from age on every
 * running frame. Play creates the object with its own mesh and material and fills the mesh once
 * before registering the renderer. FrameStep then advances age, redraws, and destroys the object
 * at the end of its life. Draw gathers band, lines and glyphs in quads, in that order from back to
 * front, and copies them to the mesh in one go. Coordinates are local to the root and lie on a
 * grid of Pixel.
 */
#include "game/robin/robin_water_score_pulse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/render/entity_render_texture_pixelator.h"
#include "game/robin/effect_gate.h"

namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;
using sky::Mathf::Clamp01;
using sky::Mathf::SmoothStep;

// The resource path is tried first and the shader's name second; if both fail, the pulse gets no
// material.
sky::ShaderPtr FindScoreShader() {
    sky::ShaderPtr shader = sky::Resources::Load<sky::Shader>(RobinWaterScorePulse::kShaderResource);
    if (!shader) shader = sky::Shader::Find(RobinWaterScorePulse::kShaderName);
    return shader;
}
}  // namespace

void RobinWaterScorePulse::Play(sky::Vec3 position, sky::SpriteRenderer* source, float radius) {
    if (!sky::Time::IsPlaying()) return;
    // The engine saves no scene, so the root needs no never-save flag.
    sky::SceneObject* root = sky::SceneObject::Create(kRootName);
    root->transform()->SetPosition(position);
    auto* pulse = root->AddComponent<RobinWaterScorePulse>();
    pulse->radius = std::max(radius, 0.5f);
    pulse->mesh = std::make_shared<sky::Mesh>();
    pulse->mesh->name = kMeshName;
    pulse->mesh->MarkDynamic();
    auto* filter = root->AddComponent<sky::MeshFilter>();
    filter->mesh = pulse->mesh;
    pulse->m_filter = filter;
    // The engine's renderer casts and receives no shadows, so there is nothing to switch off.
    auto* renderer = root->AddComponent<sky::MeshRenderer>();
    pulse->m_renderer = renderer;
    if (sky::ShaderPtr shader = FindScoreShader()) {
        pulse->material = sky::Material::Create(shader, kShaderName);
        renderer->SetSharedMaterial(pulse->material);
    }
    if (source) {
        renderer->SetSortingLayerID(source->sortingLayerID());
        renderer->sortingOrder = source->sortingOrder + 1;
    }
    // Alpha is 0 at age 0, so this first drawing is invisible, but the renderer already has its
    // geometry when it is registered.
    pulse->Draw();
    EntityRenderTexturePixelator::RegisterEntityRenderer(renderer);
}

// Fast at first, then slowing: grown is the share still to go. For radius 4 the ring starts at
// 0.88, reaches 3.22 after 0.15 s and stays at 4 from 0.3 s on.
float RobinWaterScorePulse::CurrentRadius() const {
    const float grown = 1 - Clamp01(age / ExpansionDuration);
    return radius * (0.22f + 0.78f * (1 - grown * grown));
}

// Fades in over the first 6% of the life (0.039 s), holds at 1 up to 65% (about 0.42 s) and falls
// to 0 at the end.
float RobinWaterScorePulse::Alpha() const {
    const float p = Clamp01(age / Lifetime);
    return SmoothStep(Clamp01(p / 0.06f)) * (1 - SmoothStep(Clamp01((p - 0.65f) / 0.35f)));
}

// The factor 1.5 puts samples two thirds of a cell apart along the line; radius 4 gives 453. The
// negated comparison also sends NaN to the minimum, and the upper limit is tested before the cast
// so that a huge value cannot overflow the int.
int RobinWaterScorePulse::StaffCellCount(float g) {
    const float n = std::ceil(g * kTau / Pixel * 1.5f);
    if (!(n > kMinStaffCells)) return kMinStaffCells;
    return n >= kMaxStaffCells ? kMaxStaffCells : static_cast<int>(n);
}

void RobinWaterScorePulse::Draw() {
    quads.Clear();
    const float p = Clamp01(age / Lifetime);
    const float d = CurrentRadius(), a = Alpha();
    DrawBlueBackground(d, a);
    DrawStaffLines(d, a);
    for (int j = 0; j < 12; ++j) DrawGlyph(j, d, a, p);
    if (mesh) quads.ApplyTo(*mesh);
}

void RobinWaterScorePulse::DrawStaffLines(float d, float a) {
    for (int i = 0; i < 5; ++i) {
        // Lines lie two cells apart, leaving one cell free between them. While the ring is small
        // the inner ones would get a negative radius, so they are held at one cell: with d = 0.11
        // the first two both end up at 1/12.
        const float g = std::max(d + 2 * static_cast<float>(i - 2) * Pixel, Pixel);
        // Cleared for each line, so repeated cells are dropped only within that line.
        cells.Clear();
        const int n = StaffCellCount(g);
        for (int k = 0; k < n; ++k) {
            const float theta = kTau * static_cast<float>(k) / static_cast<float>(n);
            Cell(g * std::cos(theta), g * std::sin(theta), Tint(theta, 0.85f * a));
        }
    }
}

// A note on the second, middle or fourth line: a 3 x 2 head, a stem and up to
// two flags. Glyph blocks skip the cell set, so they may cover staff cells.
void RobinWaterScorePulse::DrawGlyph(int j, float d, float a, float p) {
    // The twelve glyphs stand 30 degrees apart and drift together by 0.12 radians over the whole
    // life.
    const float theta = 0.12f * p + kTau * static_cast<float>(j) / 12;
    const int m = j % 3;
    const float rho = d + 2 * static_cast<float>(m - 1) * Pixel;
    const int gx = RobinPixelCells::N(std::cos(theta) * rho / Pixel);
    const int gy = RobinPixelCells::N(std::sin(theta) * rho / Pixel);
    sky::Color c = Tint(theta, a);
    if (m == 0) c = {Pearl.r, Pearl.g, Pearl.b, c.a};
    auto at = [](int cell) { return static_cast<float>(cell) * Pixel; };
    // Offsets are whole cells from the anchor, so each note stays upright and keeps its shape
    // wherever it sits on the ring.
    Block(at(gx - 1), at(gy - 1), 3, 2, c);
    Block(at(gx + 1), at(gy + 1), 1, 5, c);
    if (m >= 1) Block(at(gx + 2), at(gy + 4), 2, 1, c);
    if (m == 2) Block(at(gx + 2), at(gy + 2), 2, 1, c);
}

// Horizontal runs of cells between the band's inner and outer radius, brightest
// at the left and right.
void RobinWaterScorePulse::DrawBlueBackground(float r, float alpha) {
    // The band is one unit wide. Below r = 0.5 the inner radius is 0 and the band becomes a filled
    // disc.
    const float outer = r + 0.5f, inner = std::max(r - 0.5f, 0.0f);
    const int rows = static_cast<int>(std::ceil(outer / Pixel));
    for (int c = -rows; c < rows; ++c) {
        const float y = (static_cast<float>(c) + 0.5f) * Pixel;
        // Rounding the row count up can add a row whose centre lies outside the circle; it would
        // put a negative number under the root.
        if (std::fabs(y) >= outer) continue;
        const int m = RobinPixelCells::N(std::sqrt(outer * outer - y * y) / Pixel);
        // Rows above or below the hole get l = 0, so their two runs meet in the middle. With m =
        // 18 and l = 6 the runs cover cells -18 to -7 and 6 to 17.
        const int l = std::fabs(y) < inner ? RobinPixelCells::N(std::sqrt(inner * inner - y * y) / Pixel) : 0;
        if (m <= l) continue;
        const float x0 = static_cast<float>(m + l) / 2 * Pixel;
        const float dist = std::sqrt(y * y + x0 * x0);
        sky::Color color = StaffBlue;
        // x0 / dist is the cosine at the middle of the run, so a whole run shares one brightness;
        // the lower bound of Pixel keeps the divisor above zero.
        color.a = StaffBlue.a * alpha * (0.3f + 0.7f * Clamp01(std::pow(x0 / std::max(dist, Pixel), 1.3f)));
        Block(static_cast<float>(-m) * Pixel, static_cast<float>(c) * Pixel, m - l, 1, color);
        Block(static_cast<float>(l) * Pixel, static_cast<float>(c) * Pixel, m - l, 1, color);
    }
}

sky::Color RobinWaterScorePulse::Tint(float angle, float alpha) {
    sky::Color c = Gold;
    // fabs is needed because a negative base with exponent 1.3 gives NaN. The alpha share is 1 at
    // the left and right, about 0.58 at 60 degrees and 0.3 at top and bottom.
    c.a = alpha * (0.3f + 0.7f * Clamp01(std::pow(std::fabs(std::cos(angle)), 1.3f)));
    return c;
}

void RobinWaterScorePulse::Cell(float x, float y, sky::Color color) {
    const int cx = RobinPixelCells::N(x / Pixel), cy = RobinPixelCells::N(y / Pixel);
    if (cells.Add(cx, cy)) Block(static_cast<float>(cx) * Pixel, static_cast<float>(cy) * Pixel, 1, 1, color);
}

void RobinWaterScorePulse::Block(float x, float y, int width, int height, sky::Color color) {
    quads.Block(x, y, static_cast<float>(width) * Pixel, static_cast<float>(height) * Pixel, color);
}

void RobinWaterScorePulse::FrameStep() {
    if (RobinEffectGate::IsFrozen()) return;
    age += sky::Time::DeltaTime();
    // Checked before drawing, so a frame past the end is never built.
    if (age >= Lifetime) {
        sky::Destroy(gameObject());
        return;
    }
    Draw();
}

// The mesh and the material are the pulse's own.
void RobinWaterScorePulse::DestroyedStep() {
    // The sibling components may already count as destroyed at this point, hence the special
    // getter. Each link is cut only if it still holds this pulse's own object.
    if (sky::MeshFilter* filter = m_filter.GetEvenIfDestroyed())
        if (filter->mesh == mesh) filter->mesh.reset();
    if (sky::MeshRenderer* renderer = m_renderer.GetEvenIfDestroyed())
        if (material && renderer->sharedMaterial() == material) renderer->SetSharedMaterial(nullptr);
    mesh.reset();
    material.reset();
}
