// World-space shapes of the colliders, and their conversion to Box2D.
#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/world_state.h"

namespace sky {

namespace {

using detail::ShapePiece;

// Turns each collider's fields and transform into world-space convex pieces, then turns pieces
// into Box2D shapes, distance proxies or bounds. Each BuildWorldShape maps local points through a
// Frame2, so offset, rotation, scale and mirroring are already in the pieces. The builders append
// to the caller's vector without clearing it and may emit nothing or pieces too small to use.
// PieceIsSound is the separate size test, and MakeB2Shape then moves a piece into the frame of the
// body that will carry it.
struct Frame2 {
    Vec2 origin, ax, ay;  // the transform's x and y axes, scale included
    Vec2 Point(Vec2 p) const { return origin + ax * p.x + ay * p.y; }
};

Frame2 FrameOf(const Transform& t) {
    const Mat4& m = t.localToWorldMatrix();
    Vec3 o = m.MultiplyPoint({0, 0, 0});
    Vec3 x = m.MultiplyVector({1, 0, 0});
    Vec3 y = m.MultiplyVector({0, 1, 0});
    return {{o.x, o.y}, {x.x, x.y}, {y.x, y.y}};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, with the modulo closing the outline: positive when counter-clockwise, negative
// when clockwise, 0 for an empty list. The default polygon's four corners each add 0.5, giving 2 *
// 0.5 = 1.
float SignedArea(const std::vector<Vec2>& pts) {
    float a = 0;
    for (size_t i = 0; i < pts.size(); ++i) a += Cross(pts[i], pts[(i + 1) % pts.size()]);
    return a * 0.5f;
}

bool IsConvex(const std::vector<Vec2>& pts) {
    float sign = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % pts.size()], c = pts[(i + 2) % pts.size()];
        float z = Cross(b - a, c - b);
        // Near-straight corners have no reliable turn direction, so they neither set the sign nor
        // break it.
        if (std::fabs(z) < 1e-12f) continue;
        if (sign == 0) sign = z;
        else if ((z > 0) != (sign > 0)) return false;
    }
    return true;
}

// The points array holds b2_maxPolygonVertices entries and nothing is checked here, so callers
// must not pass more.
ShapePiece PolygonPiece(const std::vector<Vec2>& pts) {
    ShapePiece p;
    p.kind = ShapePiece::Polygon;
    p.count = static_cast<int>(pts.size());
    for (int i = 0; i < p.count; ++i) p.points[i] = pts[i];
    return p;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping of a simple outline into triangles (counter-clockwise input).
void Triangulate(std::vector<Vec2> pts, std::vector<ShapePiece>& out) {
    // Bounds the search at n * n tries, so an outline that offers no ear still ends the loop.
    int guard = static_cast<int>(pts.size()) * static_cast<int>(pts.size());
    size_t i = 0;
    while (pts.size() > 3 && guard-- > 0) {
        size_t n = pts.size();
        Vec2 a = pts[(i + n - 1) % n], b = pts[i % n], c = pts[(i + 1) % n];
        bool ear = Cross(b - a, c - b) > 0;
        for (size_t k = 0; ear && k < n; ++k) {
            Vec2 p = pts[k];
            // Compared by value because InTriangle includes the boundary: the ear's own corners
            // would otherwise always block it.
            if (p == a || p == b || p == c) continue;
            if (InTriangle(p, a, b, c)) ear = false;
        }
        if (ear) {
            out.push_back(PolygonPiece({a, b, c}));
            // Cutting the tip leaves one vertex fewer, so an outline of 6 points ends as 4
            // triangles. The neighbours' angles have changed, hence the restart from 0.
            pts.erase(pts.begin() + static_cast<long>(i % n));
            i = 0;
        } else {
            ++i;
        }
    }
    if (pts.size() == 3) out.push_back(PolygonPiece(pts));
}

}  // namespace

namespace detail {

ShapePiece BoxPiece(Vec2 c, Vec2 hx, Vec2 hy) {
    return PolygonPiece({c - hx - hy, c + hx - hy, c + hx + hy, c - hx + hy});
}

void CapsulePieces(Vec2 c, Vec2 ux, Vec2 uy, float w, float h, CapsuleDirection2D dir, std::vector<ShapePiece>& out) {
    // Swapping both axes and sizes lets the rest treat uy and h as the long direction.
    if (dir == CapsuleDirection2D::Horizontal) {
        std::swap(ux, uy);
        std::swap(w, h);
    }
    float r = w * 0.5f;
    float half = h * 0.5f - r;
    // With no meaningful straight part left, one circle of the larger size stands in. Width 2 and
    // height 1 give half = -0.5 and a circle of radius 1; width 1 and height 3 give r = 0.5, half
    // = 1, so a 1 by 2 box with circles 1 either side of the centre.
    if (half <= kMinEdge * 0.5f) {
        ShapePiece circle;
        circle.center = c;
        circle.radius = std::max(w, h) * 0.5f;
        out.push_back(circle);
        return;
    }
    out.push_back(BoxPiece(c, ux * r, uy * half));
    for (float s : {-1.0f, 1.0f}) {
        ShapePiece circle;
        circle.center = c + uy * (half * s);
        circle.radius = r;
        out.push_back(circle);
    }
}

// Rejects non-finite coordinates explicitly, since a NaN would slip through the `<=` comparison.
// Polygon area is taken absolute, so either winding passes.
bool PieceIsSound(const ShapePiece& p) {
    if (p.kind == ShapePiece::Circle)
        return std::isfinite(p.radius) && p.radius > kMinRadius && std::isfinite(p.center.x) && std::isfinite(p.center.y);
    int n = p.count;
    if (p.kind == ShapePiece::Edge) {
        float d = n == 2 ? Vec2::Distance(p.points[0], p.points[1]) : 0;
        return std::isfinite(d) && d > kMinEdge;
    }
    if (n < 3 || n > b2_maxPolygonVertices) return false;
    float area = 0;
    for (int i = 0; i < n; ++i) {
        Vec2 a = p.points[i], b = p.points[(i + 1) % n];
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || Vec2::Distance(a, b) <= kMinEdge) return false;
        area += Cross(a, b);
    }
    return std::fabs(area) * 0.5f > kMinEdge * kMinEdge;
}

// The result points at one of the caller's three shape objects, so it is valid only while that
// object lives and is not refilled.
b2Shape* MakeB2Shape(const ShapePiece& p, const b2Transform& frame, b2PolygonShape& poly, b2CircleShape& circle,
                     b2EdgeShape& edge) {
    auto local = [&](Vec2 v) { return b2MulT(frame, ToB2(v)); };
    if (p.kind == ShapePiece::Circle) {
        circle.m_p = local(p.center);
        circle.m_radius = p.radius;
        return &circle;
    }
    if (p.kind == ShapePiece::Edge) {
        edge.SetTwoSided(local(p.points[0]), local(p.points[1]));
        return &edge;
    }
    b2Vec2 pts[b2_maxPolygonVertices];
    for (int i = 0; i < p.count; ++i) pts[i] = local(p.points[i]);
    poly.Set(pts, p.count);
    return &poly;
}

void ProxyFromPiece(const ShapePiece& p, Proxy& out) {
    if (p.kind == ShapePiece::Circle) {
        out.storage[0] = ToB2(p.center);
        out.proxy.m_count = 1;
        out.proxy.m_radius = p.radius;
    } else {
        for (int i = 0; i < p.count; ++i) out.storage[i] = ToB2(p.points[i]);
        out.proxy.m_count = p.count;
        out.proxy.m_radius = 0;
    }
    // The proxy points into its own Proxy's storage; a plain copy of the struct would still point
    // at the original's.
    out.proxy.m_vertices = out.storage;
}

// Vertices stay in the fixture's body-local space, unlike ProxyFromPiece, whose points are in
// world space. They are copied so that the proxy does not refer to the shape's memory.
void ProxyFromFixture(const b2Fixture& f, Proxy& out) {
    const b2Shape* s = f.GetShape();
    out.proxy.Set(s, 0);
    int n = out.proxy.m_count;
    for (int i = 0; i < n; ++i) out.storage[i] = out.proxy.m_vertices[i];
    out.proxy.m_vertices = out.storage;
    // Our polygons carry no rounding; Box2D's skin stays out of exact tests.
    out.proxy.m_radius = s->GetType() == b2Shape::e_circle ? s->m_radius : 0.0f;
}

b2AABB PieceBounds(const ShapePiece& p) {
    b2AABB box;
    if (p.kind == ShapePiece::Circle) {
        box.lowerBound = {p.center.x - p.radius, p.center.y - p.radius};
        box.upperBound = {p.center.x + p.radius, p.center.y + p.radius};
        return box;
    }
    // Seeded from the first point, so a polygon or edge piece needs at least one.
    box.lowerBound = box.upperBound = ToB2(p.points[0]);
    for (int i = 1; i < p.count; ++i) {
        box.lowerBound = b2Min(box.lowerBound, ToB2(p.points[i]));
        box.upperBound = b2Max(box.upperBound, ToB2(p.points[i]));
    }
    return box;
}

}  // namespace detail

void BoxCollider2D::BuildWorldShape(std::vector<ShapePiece>& out) const {
    Frame2 f = FrameOf(*transform());
    Vec2 c = f.Point(offset());
    Vec2 hx = f.ax * (m_size.x * 0.5f), hy = f.ay * (m_size.y * 0.5f);
    if (m_edgeRadius <= 0) {
        out.push_back(detail::BoxPiece(c, hx, hy));
        return;
    }
    // The radius takes the larger axis scale so corners stay round under uneven scale. A unit box
    // with edge radius 0.1 at scale 1 becomes a 1.2 by 1 box, a 1 by 1.2 box and four circles of
    // radius 0.1.
    float r = m_edgeRadius * std::max(f.ax.Length(), f.ay.Length());
    Vec2 ux = f.ax.Normalized(), uy = f.ay.Normalized();
    out.push_back(detail::BoxPiece(c, hx + ux * r, hy));
    out.push_back(detail::BoxPiece(c, hx, hy + uy * r));
    for (Vec2 corner : {c - hx - hy, c + hx - hy, c + hx + hy, c - hx + hy}) {
        ShapePiece circle;
        circle.center = corner;
        circle.radius = r;
        out.push_back(circle);
    }
}

void CircleCollider2D::BuildWorldShape(std::vector<ShapePiece>& out) const {
    Frame2 f = FrameOf(*transform());
    ShapePiece p;
    p.center = f.Point(offset());
    // A circle cannot become an ellipse: radius 0.5 at scale (2, 3) gives 1.5.
    p.radius = m_radius * std::max(f.ax.Length(), f.ay.Length());
    out.push_back(p);
}

void CapsuleCollider2D::BuildWorldShape(std::vector<ShapePiece>& out) const {
    Frame2 f = FrameOf(*transform());
    float sx = f.ax.Length(), sy = f.ay.Length();
    // A collapsed axis has no direction to divide out, so no piece is emitted.
    if (sx <= 0 || sy <= 0) return;
    detail::CapsulePieces(f.Point(offset()), f.ax / sx, f.ay / sy, std::fabs(m_size.x) * sx,
                          std::fabs(m_size.y) * sy, m_direction, out);
}

void PolygonCollider2D::BuildWorldShape(std::vector<ShapePiece>& out) const {
    if (m_points.size() < 3) return;
    Frame2 f = FrameOf(*transform());
    std::vector<Vec2> pts;
    pts.reserve(m_points.size());
    for (Vec2 p : m_points) pts.push_back(f.Point(p + offset()));
    float area = SignedArea(pts);
    if (std::fabs(area) <= detail::kMinEdge * detail::kMinEdge) return;
    // A mirroring scale such as (-1, 1) flips the winding, and Triangulate recognises ears only in
    // counter-clockwise order.
    if (area < 0) std::reverse(pts.begin(), pts.end());
    if (pts.size() <= static_cast<size_t>(b2_maxPolygonVertices) && IsConvex(pts)) {
        out.push_back(PolygonPiece(pts));
        return;
    }
    Triangulate(std::move(pts), out);
}

void EdgeCollider2D::BuildWorldShape(std::vector<ShapePiece>& out) const {
    Frame2 f = FrameOf(*transform());
    // Written as i + 1 < size so that an empty list does not wrap the unsigned count; fewer than
    // two points yield no pieces.
    for (size_t i = 0; i + 1 < m_points.size(); ++i) {
        ShapePiece p;
        p.kind = ShapePiece::Edge;
        p.count = 2;
        p.points[0] = f.Point(m_points[i] + offset());
        p.points[1] = f.Point(m_points[i + 1] + offset());
        out.push_back(p);
    }
}

}  // namespace sky
