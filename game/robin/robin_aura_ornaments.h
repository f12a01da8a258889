#pragma once
// The ornament layer beneath Robin's procedural aura lines: a circular violet
// boundary with a radial-gradient fill, a light curtain hanging under the
// aura curve, light columns, two travelling ribbons, rising motes, floating
// note glyphs, a ring of dashes and two lanterns. Rebuilt each frame as one
// mesh on the 1/24-unit art grid; driven by RobinAuraLines only.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/robin/pixel_quads.h"

class RobinAuraOrnaments : public sky::Behaviour {
    SKY_COMPONENT(RobinAuraOrnaments)

public:
    static constexpr const char* kMeshName = "知更鸟光环装饰网格";
    static constexpr const char* kFillMeshName = "正圆填色四边形";
    static constexpr const char* kFillChildName = "正圆径向纵向渐变填色";
    static constexpr const char* kFillShaderName = "Robin/CircularAuraFill";
    static constexpr float kUnfoldSeconds = 0.55f;
    static constexpr int kMaxCurtainColumns = 1024;
    static constexpr sky::Color Lavender{0.64f, 0.48f, 1, 0.32f};
    static constexpr sky::Color Ice{0.5f, 0.72f, 1, 0.55f};
    static constexpr sky::Color Pearl{1, 0.88f, 1, 0.9f};
    static constexpr float BoundaryRadii[5] = {0.94f, 0.975f, 1, 1.025f, 1.065f};
    static constexpr float BoundaryAlpha[5] = {0, 0.12f, 0.62f, 0.14f, 0};

    RobinPixelQuads quads{4096, 6144};
    sky::MeshPtr mesh, fillMesh;
    sky::MaterialPtr fillMaterial;
    sky::Ref<sky::MeshRenderer> meshRenderer, fillRenderer;
    std::function<sky::Vec2(float)> edgeCurve;

    void Configure(sky::MaterialPtr material, const std::string& layer, int order, std::function<sky::Vec2(float)> curve);
    void SetVisible(bool value);
    void Draw(float time, float left, float right, sky::Vec2 pixel);
    void DrawPurpleBoundary(float t, float left, float right, sky::Vec2 pixel);
    void DrawWaveCurtain(float left, float right, sky::Vec2 pixel, float unfold);
    static sky::Vec3 BoundaryPoint(float c, float rx, float ry, float theta, float rho, sky::Vec2 pixel);
    // A snapped one-colour block, at least one pixel each way; nothing below alpha 0.005.
    void Rect(float x, float y, float width, float height, sky::Color color, sky::Vec2 pixel);
    // An unsnapped block, the bottom colour below and the top colour above.
    void GradientRect(float x, float y, float width, float height, sky::Color bottom, sky::Color top);

    void DestroyedStep() override;

private:
    void Quad(sky::Vec3 a, sky::Vec3 b, sky::Vec3 c, sky::Vec3 d, sky::Color ca, sky::Color cb, sky::Color cc, sky::Color cd);
    void DrawColumns(float t, float left, float width, float o, float b, sky::Vec2 pixel);
    void DrawRibbons(float t, float c, float left, float width, sky::Vec2 pixel);
    void DrawMotes(float t, float left, float width, float o, sky::Vec2 pixel);
    void DrawNotes(float t, float left, float width, float o, sky::Vec2 pixel);
    void DrawDashes(float t, float c, float width, float o, sky::Vec2 pixel);
    void DrawLanterns(float t, float left, float right, float o, float b, sky::Vec2 pixel);
};
