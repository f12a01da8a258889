#pragma once
// A ring-shaped five-line staff with note glyphs on a blue band, drawn as a
// mesh of cells 1/12 unit wide: it grows to its full radius in 0.3 s, fades in
// and out and is gone after 0.65 s of scaled time. Stands still in a pause and
// behind an open panel; sorts one order in front of its source sprite and
// joins the entity pixelation from its first frame.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/robin/pixel_cells.h"
#include "game/robin/pixel_quads.h"

namespace sky {
class SpriteRenderer;
}

class RobinWaterScorePulse : public sky::Behaviour {
    SKY_COMPONENT(RobinWaterScorePulse)

public:
    static constexpr float Pixel = 1.0f / 12;
    static constexpr float Lifetime = 0.65f;
    static constexpr float ExpansionDuration = 0.3f;
    static constexpr sky::Color Gold{1, 0.76f, 0.34f, 1};
    static constexpr sky::Color Pearl{1, 0.94f, 0.77f, 1};
    static constexpr sky::Color StaffBlue{0.06f, 0.25f, 0.85f, 0.55f};
    static constexpr const char* kRootName = "知更鸟·范围乐谱水波";
    static constexpr const char* kMeshName = "像素环形五线谱";
    static constexpr const char* kShaderResource = "RobinPixelScore";
    static constexpr const char* kShaderName = "Robin/PixelScore";
    static constexpr int kMinStaffCells = 64;
    static constexpr int kMaxStaffCells = 1024;

    RobinPixelQuads quads{5000, 7500};
    RobinPixelCells cells;
    sky::MeshPtr mesh;
    sky::MaterialPtr material;
    float age = 0;
    float radius = 0.5f;

    // Spawns one pulse centred on `position` whose staff ends at `radius`
    // (at least 0.5); `source` (may be null) gives the sorting.
    static void Play(sky::Vec3 position, sky::SpriteRenderer* source, float radius);
    void Draw();
    void DrawBlueBackground(float r, float alpha);
    static sky::Color Tint(float angle, float alpha);
    void Cell(float x, float y, sky::Color color);
    void Block(float x, float y, int width, int height, sky::Color color);
    // The ring's radius and the pulse's alpha at `age`.
    float CurrentRadius() const;
    float Alpha() const;
    // Cells of a staff line of radius g: ceil(g x 2 pi / cell x 1.5), within 64 .. 1024.
    static int StaffCellCount(float g);

    void FrameStep() override;
    void DestroyedStep() override;

private:
    void DrawStaffLines(float d, float a);
    void DrawGlyph(int j, float d, float a, float p);
    sky::Ref<sky::MeshFilter> m_filter;
    sky::Ref<sky::MeshRenderer> m_renderer;
};
