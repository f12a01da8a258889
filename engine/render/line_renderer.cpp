/*
 * Turns a list of points into a textured, coloured triangle strip and draws it. Draw brings the
 * points into world space, measures the distance along them, and asks WidthAt and ColorAt for a
 * value at each point. BuildStrip then places two vertices per point, using MiterAt for the side
 * direction and AddCap for round ends. The result goes to the painter in one call.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/painter.h"

namespace sky {

namespace {

Vec2 Perp(Vec2 v) { return {-v.y, v.x}; }

// Offset direction at point i: the miter of the two neighbouring segments, limited.
Vec2 MiterAt(const std::vector<Vec2>& p, size_t i, bool loop, float& scale) {
    const size_t n = p.size();
    Vec2 in, out;
    // The ends of an open line have one neighbour, so the missing direction stays zero and is
    // borrowed from the other side below. In a loop the indices wrap, and point 0 follows point n
    // - 1.
    if (i > 0 || loop) in = (p[i] - p[(i + n - 1) % n]).Normalized();
    if (i + 1 < n || loop) out = (p[(i + 1) % n] - p[i]).Normalized();
    if (in.SqrLength() == 0) in = out;
    if (out.SqrLength() == 0) out = in;
    Vec2 tangent = (in + out).Normalized();
    // Directions that cancel, as when the line doubles back on itself, leave no tangent; the
    // outgoing one is used, or the x axis if all the points coincide.
    if (tangent.SqrLength() == 0) tangent = out.SqrLength() > 0 ? out : Vec2{1, 0};
    const Vec2 normal = Perp(tangent);
    const float d = Vec2::Dot(normal, Perp(out.SqrLength() > 0 ? out : in));
    // d is the cosine of half the turn, so dividing by it keeps the segment's width through the
    // corner. A right-angle turn gives 0.707 and a scale of 1.414; the floor of 0.25 limits spikes
    // at sharp turns to 4 times the width.
    scale = 1.0f / std::max(std::abs(d), 0.25f);
    return normal;
}

// Adds a half disc as a fan around the centre, from 90 degrees before dir to 90 degrees after it.
// With segments 1 there are 3 rim points and 2 triangles. The whole cap has one u and takes the
// texture's middle row.
void AddCap(Vec2 centre, Vec2 dir, float halfWidth, Color c, float u, int segments, std::vector<DrawVertex>& v,
            std::vector<uint32_t>& idx) {
    const uint32_t base = static_cast<uint32_t>(v.size());
    v.push_back({{centre.x, centre.y, 0}, {u, 0.5f, 0, 0}, c});
    const float start = std::atan2(dir.y, dir.x) - kPi * 0.5f;
    for (int s = 0; s <= segments + 1; ++s) {
        const float a = start + kPi * static_cast<float>(s) / static_cast<float>(segments + 1);
        v.push_back({{centre.x + std::cos(a) * halfWidth, centre.y + std::sin(a) * halfWidth, 0}, {u, 0.5f, 0, 0}, c});
        // Rim point s sits at base + s + 1, so each triangle joins the centre, the previous rim
        // point and this one.
        if (s > 0) idx.insert(idx.end(), {base, base + s, base + s + 1});
    }
}

}  // namespace

void BuildStrip(const std::vector<Vec2>& points, const std::vector<float>& widths, const std::vector<Color>& colors,
                bool loop, int capVertices, std::vector<DrawVertex>& v, std::vector<uint32_t>& idx) {
    const size_t n = points.size();
    // Mismatched input adds nothing and leaves both output lists as they were.
    if (n < 2 || widths.size() != n || colors.size() != n) return;
    std::vector<float> dist(n, 0);
    for (size_t i = 1; i < n; ++i) dist[i] = dist[i - 1] + Vec2::Distance(points[i - 1], points[i]);
    // If all the points coincide the length is 0; dividing by 1 instead makes every u 0.
    const float total = dist.back() > 0 ? dist.back() : 1;
    // The outputs may already hold vertices, so indices count from here.
    const uint32_t base = static_cast<uint32_t>(v.size());
    for (size_t i = 0; i < n; ++i) {
        float scale = 1;
        const Vec2 normal = MiterAt(points, i, loop, scale);
        const Vec2 off = normal * (widths[i] * 0.5f * scale);
        const float u = dist[i] / total;
        v.push_back({{points[i].x + off.x, points[i].y + off.y, 0}, {u, 1, 0, 0}, colors[i]});
        v.push_back({{points[i].x - off.x, points[i].y - off.y, 0}, {u, 0, 0, 0}, colors[i]});
    }
    const size_t segments = loop ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        // Point s owns vertices 2s and 2s + 1. In a loop of 3 points the last quad joins vertices
        // 4 and 5 back to 0 and 1.
        const uint32_t a = base + static_cast<uint32_t>(2 * s), b = base + static_cast<uint32_t>(2 * ((s + 1) % n));
        idx.insert(idx.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    if (!loop && capVertices > 0) {
        AddCap(points[0], points[0] - points[1], widths[0] * 0.5f, colors[0], 0, capVertices, v, idx);
        AddCap(points[n - 1], points[n - 1] - points[n - 2], widths[n - 1] * 0.5f, colors[n - 1], 1, capVertices, v, idx);
    }
}

void LineRenderer::SetPositionCount(int n) {
    // Checked before the cast, which would turn a negative count into a huge size.
    SKY_FAIL_IF(n < 0, );
    m_positions.resize(static_cast<size_t>(n));
}

void LineRenderer::SetPosition(int index, const Vec3& p) {
    SKY_FAIL_IF(index < 0 || index >= positionCount(), );
    m_positions[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    SKY_FAIL_IF(index < 0 || index >= positionCount(), Vec3{});
    return m_positions[static_cast<size_t>(index)];
}

// Any key in widthCurve overrides startWidth and endWidth; the multiplier applies either way.
// Without keys, widths 1 to 3 at t 0.5 with multiplier 2 give 4.
float LineRenderer::WidthAt(float t) const {
    const float w = widthCurve.keys().empty() ? startWidth + (endWidth - startWidth) * t : widthCurve.Evaluate(t);
    return w * widthMultiplier;
}

Color LineRenderer::ColorAt(float t) const {
    return useGradient ? colorGradient.Evaluate(t) : Color::Lerp(startColor, endColor, t);
}

Bounds LineRenderer::bounds() const {
    if (m_positions.empty()) return Renderer::bounds();
    float maxW = std::max({WidthAt(0), WidthAt(1), 0.0f});
    // The widest key may lie between the ends, so both ends and every key are compared.
    for (const auto& k : widthCurve.keys()) maxW = std::max(maxW, k.value * widthMultiplier);
    Bounds b;
    for (size_t i = 0; i < m_positions.size(); ++i) {
        Vec3 p = useWorldSpace ? m_positions[i] : transform()->TransformPoint(m_positions[i]);
        // Starting at the first point keeps the origin out of the box unless the line reaches it.
        if (i == 0) b = {p, {}};
        else b.Encapsulate(p);
    }
    b.extents = b.extents + Vec3{maxW * 0.5f, maxW * 0.5f, 0};
    return b;
}

void LineRenderer::Draw(DrawContext& ctx) {
    const size_t n = m_positions.size();
    if (n < 2) return;
    std::vector<Vec2> pts(n);
    std::vector<float> widths(n);
    std::vector<Color> colors(n);
    std::vector<float> dist(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const Vec3 p = useWorldSpace ? m_positions[i] : transform()->TransformPoint(m_positions[i]);
        pts[i] = {p.x, p.y};
        if (i > 0) dist[i] = dist[i - 1] + Vec2::Distance(pts[i - 1], pts[i]);
    }
    const float total = dist.back() > 0 ? dist.back() : 1;
    // A second pass, because t needs the full length: points at 0, 1 and 4 along a line get t 0,
    // 0.25 and 1.
    for (size_t i = 0; i < n; ++i) {
        const float t = dist[i] / total;
        widths[i] = WidthAt(t);
        colors[i] = ColorAt(t);
    }
    std::vector<DrawVertex> v;
    std::vector<uint32_t> idx;
    BuildStrip(pts, widths, colors, loop, numCapVertices, v, idx);
    // Scales the finished vertices, caps included; an x scale of 3 makes u run from 0 to 3.
    if (textureScale.x != 1 || textureScale.y != 1)
        for (DrawVertex& vertex : v) {
            vertex.uv.x *= textureScale.x;
            vertex.uv.y *= textureScale.y;
        }
    DrawState s = BaseState(ctx);
    ctx.painter.DrawTriangles(v.data(), v.size(), idx.data(), idx.size(), s);
}

}  // namespace sky
