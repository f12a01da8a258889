/*
 * Records where the object has been and draws those points as a strip. PrepareFrame ages points,
 * drops the expired ones and may add the current position; bounds and Draw then read the same
 * list. Only x and y are recorded, so the trail is flat.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painter.h"

namespace sky {

Vec3 TrailRenderer::GetPosition(int i) const {
    // Index 0 is the oldest point. PrepareFrame removes expired points, so an index may name
    // another point a frame later.
    SKY_FAIL_IF(i < 0 || i >= positionCount(), Vec3{});
    return m_points[static_cast<size_t>(i)].position;
}

void TrailRenderer::PrepareFrame(float delta, float unscaledDelta) {
    for (Point& p : m_points) p.age += delta;
    const float life = std::max(time, 0.0f);
    std::erase_if(m_points, [&](const Point& p) { return p.age > life; });
    // Tested after ageing and removal, so a trail that stops emitting still fades out.
    if (!emitting) return;
    const Vec3 pos = transform()->position();
    const Vec2 here{pos.x, pos.y};
    // Measured from the last stored point, not the last frame, so slow movement adds up until it
    // reaches the threshold.
    if (m_points.empty() || Vec2::Distance(m_points.back().position, here) >= std::max(minVertexDistance, 0.0f))
        m_points.push_back({here, 0});
}

Bounds TrailRenderer::bounds() const {
    if (m_points.empty()) return Renderer::bounds();
    Bounds b{{m_points[0].position.x, m_points[0].position.y, 0}, {}};
    for (const Point& p : m_points) b.Encapsulate({p.position.x, p.position.y, 0});
    float w = 0;
    for (const auto& k : widthCurve.keys()) w = std::max(w, k.value);
    b.extents = b.extents + Vec3{w * widthMultiplier * 0.5f, w * widthMultiplier * 0.5f, 0};
    return b;
}

// The head (the object now) is t = 0, the oldest point t = 1.
void TrailRenderer::Draw(DrawContext& ctx) {
    std::vector<Vec2> pts;
    pts.reserve(m_points.size() + 1);
    const Vec3 pos = transform()->position();
    // The live position joins the strip to the object between stored points.
    if (emitting) pts.push_back({pos.x, pos.y});
    // Walks newest to oldest and skips nearly coincident points, which would give segments without
    // a usable direction.
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it)
        if (pts.empty() || Vec2::Distance(pts.back(), it->position) > 1e-5f) pts.push_back(it->position);
    if (pts.size() < 2) return;
    // The small floor keeps the division below defined when time is zero or negative.
    const float life = std::max(time, 1e-4f);
    std::vector<float> widths(pts.size());
    std::vector<Color> colors(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        float age = 0;
        const size_t k = emitting ? i : i + 1;
        if (k > 0) age = m_points[m_points.size() - k].age;
        // With time = 5, an age of 2.5 gives t = 0.5, the middle of the width curve and gradient.
        const float t = std::clamp(age / life, 0.0f, 1.0f);
        widths[i] = widthCurve.Evaluate(t) * widthMultiplier;
        colors[i] = colorGradient.Evaluate(t);
    }
    std::vector<DrawVertex> v;
    std::vector<uint32_t> idx;
    BuildStrip(pts, widths, colors, false, numCapVertices, v, idx);
    ctx.painter.DrawTriangles(v.data(), v.size(), idx.data(), idx.size(), BaseState(ctx));
}

}  // namespace sky
