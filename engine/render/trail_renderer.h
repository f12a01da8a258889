#pragma once
// Leaves a fading strip behind its moving object: points are added once the
// object has moved minVertexDistance and expire after `time` seconds.
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/gradient.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"

namespace sky {

class TrailRenderer : public Renderer {
public:
    SKY_COMPONENT(TrailRenderer)
    float time = 5;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false;
    AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1);
    float widthMultiplier = 1;
    ColorGradient colorGradient;
    int numCapVertices = 0;
    // The strip is always drawn stretched and facing the view; these are kept
    // for the callers that write them.
    LineTextureMode textureMode = LineTextureMode::Stretch;
    LineAlignment alignment = LineAlignment::View;

    void Clear() { m_points.clear(); }
    int positionCount() const { return static_cast<int>(m_points.size()); }
    Vec3 GetPosition(int i) const;

    void PrepareFrame(float delta, float unscaledDelta) override;
    Bounds bounds() const override;
    void Draw(DrawContext& ctx) override;

private:
    struct Point {
        Vec2 position;
        float age;
    };
    std::vector<Point> m_points;  // oldest first
};

}  // namespace sky
