#pragma once
// A polyline with a width curve and a colour gradient along its length.
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/gradient.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace sky {

enum class LineAlignment { View, TransformZ };
enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public Renderer {
public:
    SKY_COMPONENT(LineRenderer)
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1, endWidth = 1;  // set both through SetWidth, or use widthCurve
    AnimationCurve widthCurve;           // no keys: start to end width; else times widthMultiplier
    float widthMultiplier = 1;
    Color startColor = Color::White(), endColor = Color::White();
    ColorGradient colorGradient;         // used when useGradient
    bool useGradient = false;
    int numCapVertices = 0;
    int numCornerVertices = 0;
    LineAlignment alignment = LineAlignment::View;
    // Multiplies the texture coordinates: x along the line (0 at the start, 1 at
    // the end before scaling), y across it; a repeating texture tiles past 1.
    Vec2 textureScale{1, 1};

    int positionCount() const { return static_cast<int>(m_positions.size()); }
    void SetPositionCount(int n);
    void SetPosition(int index, const Vec3& p);
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& points) { m_positions = points; }
    const std::vector<Vec3>& positions() const { return m_positions; }
    void SetWidth(float start, float end) { startWidth = start; endWidth = end; widthCurve = AnimationCurve(); }
    float WidthAt(float t) const;
    Color ColorAt(float t) const;

    Bounds bounds() const override;
    void Draw(DrawContext& ctx) override;

private:
    std::vector<Vec3> m_positions;
};

// Builds a strip of triangles along world points (shared by lines and trails).
// widths and colours are per point; uv.x runs 0..1 along the length.
void BuildStrip(const std::vector<Vec2>& points, const std::vector<float>& widths,
                const std::vector<Color>& colors, bool loop, int capVertices,
                std::vector<DrawVertex>& outVertices, std::vector<uint32_t>& outIndices);

}  // namespace sky
