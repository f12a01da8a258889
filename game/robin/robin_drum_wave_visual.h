#pragma once
// The expanding pixel ring of a drum wave: an outer ring two cells thick, an
// inner ring at a share of its radius and, early on, a small bright ring near
// the centre, each a ring of square cells with a 24-lobe wobble that fades as
// the wave grows. It has no clock and never ends itself: the projectile that
// carries it draws it every step and takes it down with its object.
//
// Needs a mesh filter and a mesh renderer on its object; the renderer's
// material comes with the object template.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "game/robin/pixel_cells.h"
#include "game/robin/pixel_quads.h"

class RobinDrumWaveVisual : public sky::Behaviour {
    SKY_COMPONENT(RobinDrumWaveVisual)

public:
    static constexpr const char* kMeshName = "Pixel drum wave";
    static constexpr float kMinPixelSize = 0.04f;
    static constexpr int kMinSegments = 32;
    static constexpr int kMaxSegments = 4096;
    static constexpr float kSmallRingUntil = 0.22f;

    float pixelSize = 0.125f;  // cell size in local units (at least 0.04)
    sky::Color outerColor{117 / 255.0f, 236 / 255.0f, 241 / 255.0f, 1};
    sky::Color innerColor{240 / 255.0f, 186 / 255.0f, 1, 1};
    float innerRadiusRatio = 0.78f;  // 0.1 to 0.95 of the outer radius

    sky::MeshPtr mesh;  // made by the first Draw
    RobinPixelQuads quads{4096, 6144};
    RobinPixelCells pixels;  // cells already emitted by the current ring

    // Rebuilds the mesh for a wave whose outer ring has `radius` local units
    // at `progress` 0 to 1.
    void Draw(float radius, float progress);
    void Ring(float radius, int thickness, sky::Color color, float progress);
    void Quad(float x, float y, float size, sky::Color color);
    // Segments of a ring: ceil(radius x 2 pi / cell x 2), within 32 .. 4096.
    static int SegmentCount(float radius, float cell);

    void CreationStep() override;
    void DestroyedStep() override;

private:
    sky::Ref<sky::MeshFilter> m_filter;  // where Draw put the mesh
};
