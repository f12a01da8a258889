/*
 * Rebuilds the wave's mesh on each Draw: Ring turns a circle into unique grid cells, Quad puts
 * them into the shared quad buffer, and the buffer goes to the mesh once at the end. Progress
 * drives both the fade and the wobble, so the caller alone sets the pace.
 */
#include "game/robin/robin_drum_wave_visual.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"

namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr sky::Color kSmallRingColor{0.72f, 0.99f, 0.98f, 1};
constexpr float kSmallRingRadius = 0.35f;

sky::Color WithAlpha(sky::Color c, float factor) {
    c.a *= factor;
    return c;
}
}  // namespace

int RobinDrumWaveVisual::SegmentCount(float radius, float cell) {
    // Samples lie half a cell apart: radius 1 with cells of 0.125 gives 100.5, rounded up to 101.
    // The upper bound is tested on the float, before the cast, because a huge radius would not fit
    // an int.
    const float n = std::ceil(radius * kTau / cell * 2);
    if (!(n > kMinSegments)) return kMinSegments;  // also a NaN radius
    return n >= kMaxSegments ? kMaxSegments : static_cast<int>(n);
}

// A copy of a drawn wave would share its mesh: the copy makes its own.
void RobinDrumWaveVisual::CreationStep() {
    mesh.reset();
    m_filter = {};
}

void RobinDrumWaveVisual::Draw(float radius, float progress) {
    if (!m_filter) m_filter = gameObject()->GetOrAddComponent<sky::MeshFilter>();
    sky::MeshFilter* filter = m_filter.Get();
    if (!mesh) {
        mesh = std::make_shared<sky::Mesh>();
        mesh->name = kMeshName;
        mesh->MarkDynamic();
    }
    if (filter->mesh != mesh) filter->mesh = mesh;
    quads.Clear();
    Ring(radius, 2, WithAlpha(outerColor, 1 - progress * progress), progress);
    const float ratio = sky::Mathf::Clamp(innerRadiusRatio, 0.1f, 0.95f);
    Ring(ratio * radius, 1, WithAlpha(innerColor, 0.8f * (1 - progress)), progress);
    // At progress 0.11 this ring has radius 0.46 and half its alpha; the alpha reaches zero just
    // at 0.22, so dropping the ring there shows no jump.
    if (progress < kSmallRingUntil)
        Ring(kSmallRingRadius + progress, 1, WithAlpha(kSmallRingColor, 1 - progress / kSmallRingUntil), progress);
    quads.ApplyTo(*mesh);
}

void RobinDrumWaveVisual::Ring(float radius, int thickness, sky::Color color, float progress) {
    pixels.Clear();
    const float p = std::max(pixelSize, kMinPixelSize);
    const int n = SegmentCount(radius, p);
    for (int k = 0; k < n; ++k) {
        const float theta = kTau * static_cast<float>(k) / static_cast<float>(n);
        const float wobble = (1 - progress) * p * std::sin(24 * theta) * 0.65f;
        for (int i = 0; i < thickness; ++i) {
            // Clamped at zero: near the centre the second layer or the wobble could go negative
            // and land on the opposite side.
            const float rho = std::max(radius + wobble - static_cast<float>(i) * p, 0.0f);
            const int cx = RobinPixelCells::N(std::cos(theta) * rho / p);
            const int cy = RobinPixelCells::N(std::sin(theta) * rho / p);
            // Neighbouring samples often round to the same cell; a repeat would stack translucent
            // squares.
            if (pixels.Add(cx, cy)) Quad(static_cast<float>(cx) * p, static_cast<float>(cy) * p, p, color);
        }
    }
}

void RobinDrumWaveVisual::Quad(float x, float y, float size, sky::Color color) { quads.Square(x, y, size, color); }

// The mesh is the wave's own: it leaves the filter and goes with its last reference.
void RobinDrumWaveVisual::DestroyedStep() {
    if (sky::MeshFilter* filter = m_filter.GetEvenIfDestroyed())
        if (filter->mesh == mesh) filter->mesh.reset();
    mesh.reset();
}
