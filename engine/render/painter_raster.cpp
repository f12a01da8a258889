// Triangle rasterisation: edge functions over the clipped bounding box, pixel
// centres sampled, the top-left fill rule so shared edges are drawn once.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>

#include "engine/render/painter.h"

namespace sky {

namespace {

struct Edge {
    float a, b, c;  // w(x, y) = a x + b y + c
    bool inclusive;
    float At(float x, float y) const { return a * x + b * y + c; }
};

// Edge from p to q of a counter-clockwise triangle: positive inside.
Edge MakeEdge(Vec2 p, Vec2 q) {
    Edge e{-(q.y - p.y), (q.x - p.x), 0, false};
    e.c = -(e.a * p.x + e.b * p.y);
    const float dy = q.y - p.y, dx = q.x - p.x;
    e.inclusive = dy < 0 || (dy == 0 && dx < 0);
    return e;
}

inline bool Inside(const Edge& e, float w) { return w > 0 || (w == 0 && e.inclusive); }

// Bytes to floats without a division per channel.
const float* ByteToFloat() {
    static const auto table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<float>(i) / 255.0f;
        return t;
    }();
    return table.data();
}

// The texel under a texture coordinate of a point-sampled, clamped RGBA8 texture.
inline Color DirectTexel(const Texture& t, float u, float v, const float* lut) {
    const int w = t.width(), h = t.height();
    int x = PixelFloor((u * static_cast<float>(w)));
    int y = PixelFloor((v * static_cast<float>(h)));
    x = x < 0 ? 0 : x >= w ? w - 1 : x;
    y = y < 0 ? 0 : y >= h ? h - 1 : y;
    const Color32 c = t.pixels32()[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    return {lut[c.r], lut[c.g], lut[c.b], lut[c.a]};
}

inline void WritePixel(Color& d, const Color& src, bool alphaBlend, const BlendState& blend) {
    if (alphaBlend) {
        const float sa = src.a, ia = 1 - sa;
        d = {src.r * sa + d.r * ia, src.g * sa + d.g * ia, src.b * sa + d.b * ia, sa + d.a * ia};
    } else {
        d = Blend(blend, src, d);
    }
}

bool SkipsTransparent(const BlendState& b) {
    return b.src == BlendFactor::SrcAlpha && (b.dst == BlendFactor::One || b.dst == BlendFactor::OneMinusSrcAlpha);
}

}  // namespace

void Painter::Raster(const DrawVertex& va, const DrawVertex& vb0, const DrawVertex& vc0, const Prepared& p) {
    const DrawVertex* vb = &vb0;
    const DrawVertex* vc = &vc0;
    Vec2 a = WorldToPixel(va.position), b = WorldToPixel(vb->position), c = WorldToPixel(vc->position);
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (!(std::abs(area) > 1e-12f) || !std::isfinite(area)) return;
    if (area < 0) {
        std::swap(b, c);
        std::swap(vb, vc);
        area = -area;
    }
    const Edge e0 = MakeEdge(b, c), e1 = MakeEdge(c, a), e2 = MakeEdge(a, b);
    const int x0 = std::max(PixelFloor((std::min({a.x, b.x, c.x}))), PixelFloor(m_clip.x));
    const int y0 = std::max(PixelFloor((std::min({a.y, b.y, c.y}))), PixelFloor(m_clip.y));
    const int x1 = std::min(PixelCeil((std::max({a.x, b.x, c.x}))), PixelFloor(m_clip.xMax()));
    const int y1 = std::min(PixelCeil((std::max({a.y, b.y, c.y}))), PixelFloor(m_clip.yMax()));
    if (x0 >= x1 || y0 >= y1) return;
    const float inv = 1.0f / area;
    const bool skipClear = SkipsTransparent(p.blend);
    const bool alphaBlend = p.blend == BlendState::From(BlendMode::Alpha);
    auto& px = m_target.pixels();
    const int tw = m_target.width();
    Fragment f;
    const float* lut = ByteToFloat();
    for (int y = y0; y < y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        for (int x = x0; x < x1; ++x) {
            const float cx = static_cast<float>(x) + 0.5f;
            const float w0 = e0.At(cx, cy), w1 = e1.At(cx, cy), w2 = e2.At(cx, cy);
            if (!Inside(e0, w0) || !Inside(e1, w1) || !Inside(e2, w2)) continue;
            const float l0 = w0 * inv, l1 = w1 * inv, l2 = w2 * inv;
            f.uv = {va.uv.x * l0 + vb->uv.x * l1 + vc->uv.x * l2, va.uv.y * l0 + vb->uv.y * l1 + vc->uv.y * l2,
                    va.uv.z * l0 + vb->uv.z * l1 + vc->uv.z * l2, va.uv.w * l0 + vb->uv.w * l1 + vc->uv.w * l2};
            f.color = va.color * l0 + vb->color * l1 + vc->color * l2;
            Color src;
            if (!Shade(p, f, cx, cy, lut, src)) continue;
            if (skipClear && src.a <= 0) continue;
            WritePixel(px[static_cast<size_t>(y) * tw + x], src, alphaBlend, p.blend);
        }
    }
}

bool Painter::Shade(const Prepared& p, Fragment& f, float cx, float cy, const float* lut, Color& src) {
    const Vec2 world{m_inverse[0] * cx + m_inverse[1] * cy + m_inverse[2], m_inverse[3] * cx + m_inverse[4] * cy + m_inverse[5]};
    if (p.fn) {
        f.pixel = {cx, cy};
        f.world = world;
        if (!p.fn(f, src)) return false;
    } else {
        src = (p.direct ? DirectTexel(*p.direct, f.uv.x, f.uv.y, lut) : p.texture->Sample({f.uv.x, f.uv.y})) * f.color;
    }
    ++m_pixelsShaded;
    if (p.lit) {
        const Color l = p.lighting ? (*p.lighting)(world) : p.light;
        src = {src.r * l.r, src.g * l.g, src.b * l.b, src.a};
    }
    return true;
}

bool Painter::BlitQuad(const DrawVertex q[4], const Prepared& p, const Color& tint) {
    if (p.fn || p.lit || !p.direct) return false;
    const Vec2 p0 = WorldToPixel(q[0].position), p1 = WorldToPixel(q[1].position), p3 = WorldToPixel(q[3].position);
    const Vec2 e1 = p1 - p0, e2 = p3 - p0;
    constexpr float kEps = 1e-4f;
    const bool aligned = (std::abs(e1.y) < kEps && std::abs(e2.x) < kEps) || (std::abs(e1.x) < kEps && std::abs(e2.y) < kEps);
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (!aligned || !(std::abs(det) >= 1e-6f) || !std::isfinite(det)) return false;
    // Pixel to uv: uv = uv0 + s (uv1 - uv0) + t (uv3 - uv0) with (s, t) solving p = p0 + s e1 + t e2.
    const float inv = 1.0f / det;
    const float sx = e2.y * inv, sy = -e2.x * inv, tx = -e1.y * inv, ty = e1.x * inv;
    const Vec2 du{q[1].uv.x - q[0].uv.x, q[1].uv.y - q[0].uv.y}, dv{q[3].uv.x - q[0].uv.x, q[3].uv.y - q[0].uv.y};
    const float dudx = du.x * sx + dv.x * tx, dudy = du.x * sy + dv.x * ty;
    const float dvdx = du.y * sx + dv.y * tx, dvdy = du.y * sy + dv.y * ty;
    const Vec2 p2 = p0 + e1 + e2;
    const float xmin = std::min({p0.x, p1.x, p2.x, p3.x}), xmax = std::max({p0.x, p1.x, p2.x, p3.x});
    const float ymin = std::min({p0.y, p1.y, p2.y, p3.y}), ymax = std::max({p0.y, p1.y, p2.y, p3.y});
    // The triangle path's fill rule on a rectangle: left and top edges in, right and bottom out.
    const int x0 = std::max(PixelCeil((xmin - 0.5f)), PixelFloor(m_clip.x));
    const int x1 = std::min(PixelCeil((xmax - 0.5f)), PixelFloor(m_clip.xMax()));
    const int y0 = std::max(PixelFloor((ymin - 0.5f)) + 1, PixelFloor(m_clip.y));
    const int y1 = std::min(PixelFloor((ymax - 0.5f)) + 1, PixelFloor(m_clip.yMax()));
    const Color c = q[0].color * tint;
    const Texture& t = *p.direct;
    const int tw = t.width(), th = t.height();
    auto& px = m_target.pixels();
    const int w = m_target.width();
    // Texel coordinates step in 16.16 fixed point along a row; one floor per row.
    const int64_t stepU = static_cast<int64_t>(std::nearbyint(static_cast<double>(dudx) * tw * 65536.0));
    const int64_t stepV = static_cast<int64_t>(std::nearbyint(static_cast<double>(dvdx) * th * 65536.0));
    for (int y = y0; y < y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f - p0.y;
        const float cx = static_cast<float>(x0) + 0.5f - p0.x;
        // Clamped so a wild coordinate cannot overflow the fixed-point step.
        const double u = std::clamp(static_cast<double>(q[0].uv.x + dudx * cx + dudy * cy) * tw, -1e6, 1e6);
        const double v = std::clamp(static_cast<double>(q[0].uv.y + dvdx * cx + dvdy * cy) * th, -1e6, 1e6);
        int64_t fu = static_cast<int64_t>(std::floor(u * 65536.0)), fv = static_cast<int64_t>(std::floor(v * 65536.0));
        BlitRow(&px[static_cast<size_t>(y) * w], x0, x1, fu, fv, stepU, stepV, t, c, p.blend);
    }
    return true;
}

void Painter::BlitRow(Color* row, int x0, int x1, int64_t fu, int64_t fv, int64_t stepU, int64_t stepV, const Texture& t,
                      const Color& c, const BlendState& blend) {
    const int tw = t.width(), th = t.height();
    const Color32* texels = t.pixels32().data();
    const float* lut = ByteToFloat();
    const bool alpha = blend == BlendState::From(BlendMode::Alpha);
    const bool skipClear = SkipsTransparent(blend);
    for (int x = x0; x < x1; ++x, fu += stepU, fv += stepV) {
        int tx = static_cast<int>(fu >> 16), ty = static_cast<int>(fv >> 16);
        tx = tx < 0 ? 0 : tx >= tw ? tw - 1 : tx;
        ty = ty < 0 ? 0 : ty >= th ? th - 1 : ty;
        const Color32 s32 = texels[static_cast<size_t>(ty) * tw + tx];
        if (skipClear && s32.a == 0) continue;
        ++m_pixelsShaded;
        WritePixel(row[x], {lut[s32.r] * c.r, lut[s32.g] * c.g, lut[s32.b] * c.b, lut[s32.a] * c.a}, alpha, blend);
    }
}

}  // namespace sky
