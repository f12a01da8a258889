// Triangle rasterisation: edge functions over the clipped bounding box, pixel
// centres sampled, the top-left fill rule so shared edges are drawn once.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>

#include "engine/render/painter.h"

namespace sky {

namespace {

// The line through one side of a triangle. w is zero on it, and its sign tells which side a point
// lies on.
struct Edge {
    float a, b, c;  // w(x, y) = a x + b y + c
    bool inclusive;
    float At(float x, float y) const { return a * x + b * y + c; }
};

// Edge from p to q of a counter-clockwise triangle: positive inside.
Edge MakeEdge(Vec2 p, Vec2 q) {
    Edge e{-(q.y - p.y), (q.x - p.x), 0, false};
    // Chosen so that w(p) = 0. For p = (0, 0) and q = (4, 0) this gives a = 0, b = 4, c = 0, and
    // w(1, 2) = 8, which is inside.
    e.c = -(e.a * p.x + e.b * p.y);
    const float dy = q.y - p.y, dx = q.x - p.x;
    // Two triangles sharing an edge walk it in opposite directions, so exactly one of them owns
    // the pixel centres lying on it: (0, 0) to (4, 0) has dx = 4 and is exclusive, the way back
    // has dx = -4 and is inclusive.
    e.inclusive = dy < 0 || (dy == 0 && dx < 0);
    return e;
}

inline bool Inside(const Edge& e, float w) { return w > 0 || (w == 0 && e.inclusive); }

// Bytes to floats without a division per channel.
const float* ByteToFloat() {
    // Built on the first call and kept for the life of the program, so the returned pointer stays
    // valid.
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
        // Colour is weighted by source alpha but alpha itself is not: 0.5 over 0.5 gives 0.75.
        d = {src.r * sa + d.r * ia, src.g * sa + d.g * ia, src.b * sa + d.b * ia, sa + d.a * ia};
    } else {
        d = Blend(blend, src, d);
    }
}

}  // namespace

void Painter::Raster(const DrawVertex& va, const DrawVertex& vb0, const DrawVertex& vc0, const Prepared& p) {
    const DrawVertex* vb = &vb0;
    const DrawVertex* vc = &vc0;
    Vec2 a = WorldToPixel(va.position), b = WorldToPixel(vb->position), c = WorldToPixel(vc->position);
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Written as a negated test so that a NaN area returns too; it also keeps 1 / area below
    // finite.
    if (!(std::abs(area) > 1e-12f) || !std::isfinite(area)) return;
    if (area < 0) {
        std::swap(b, c);
        // The vertices swap along with their points, otherwise l1 and l2 would weight the wrong
        // attributes.
        std::swap(vb, vc);
        area = -area;
    }
    // Each edge lies opposite the vertex it weights: e0 is zero along b-c and equals area at a, so
    // w0 / area is the share of va.
    const Edge e0 = MakeEdge(b, c), e1 = MakeEdge(c, a), e2 = MakeEdge(a, b);
    const int x0 = std::max(PixelFloor((std::min({a.x, b.x, c.x}))), PixelFloor(m_clip.x));
    const int y0 = std::max(PixelFloor((std::min({a.y, b.y, c.y}))), PixelFloor(m_clip.y));
    // The upper bounds are exclusive, and both clip sides round down, so clips that abut share no
    // column or row.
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
            // Tested after Shade, so a skipped transparent pixel still counts in m_pixelsShaded.
            if (skipClear && src.a <= 0) continue;
            WritePixel(px[static_cast<size_t>(y) * tw + x], src, alphaBlend, p.blend);
        }
    }
}

// Turns an interpolated fragment into a source colour, from the program when there is one, else
// from the texture times the vertex colour. False means the pixel stays as it was.
bool Painter::Shade(const Prepared& p, Fragment& f, float cx, float cy, const float* lut, Color& src) {
    const Vec2 world{m_inverse[0] * cx + m_inverse[1] * cy + m_inverse[2], m_inverse[3] * cx + m_inverse[4] * cy + m_inverse[5]};
    if (p.fn) {
        f.pixel = {cx, cy};
        f.world = world;
        // A discarded fragment leaves before the counter and the lighting.
        if (!p.fn(f, src)) return false;
    } else {
        src = (p.direct ? DirectTexel(*p.direct, f.uv.x, f.uv.y, lut) : p.texture->Sample({f.uv.x, f.uv.y})) * f.color;
    }
    ++m_pixelsShaded;
    if (p.lit) {
        const Color l = p.lighting ? (*p.lighting)(world) : p.light;
        // Light scales colour only; alpha keeps the coverage for blending.
        src = {src.r * l.r, src.g * l.g, src.b * l.b, src.a};
    }
    return true;
}

}  // namespace sky
