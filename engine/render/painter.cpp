/*
 * Turns triangles, sprites, quads and filled rectangles into blended pixels of one render target.
 * Setting a view also replaces the clip rectangle, so a narrower clip has to be set after the
 * view. A textured draw resolves its material, texture and pixel function once into a Prepared,
 * then plain upright rectangles go to the row-by-row blit and the rest to the triangle path. Bent
 * sprites go straight to triangles, while FillRect bypasses the view and the material and writes
 * the pixels itself.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sky {

namespace {

// Colour factors read the requested channel (0 to 3 for r, g, b, a), while alpha factors give the
// same value whatever the channel. SrcAlphaSaturate is the exception: it is 1 for the alpha
// channel.
float Factor(BlendFactor f, const Color& s, const Color& d, int channel) {
    auto ch = [channel](const Color& c) { return channel == 0 ? c.r : channel == 1 ? c.g : channel == 2 ? c.b : c.a; };
    switch (f) {
        case BlendFactor::Zero: return 0;
        case BlendFactor::One: return 1;
        case BlendFactor::DstColor: return ch(d);
        case BlendFactor::SrcColor: return ch(s);
        case BlendFactor::OneMinusDstColor: return 1 - ch(d);
        case BlendFactor::SrcAlpha: return s.a;
        case BlendFactor::OneMinusSrcColor: return 1 - ch(s);
        case BlendFactor::DstAlpha: return d.a;
        case BlendFactor::OneMinusDstAlpha: return 1 - d.a;
        case BlendFactor::SrcAlphaSaturate: return channel == 3 ? 1 : std::min(s.a, 1 - d.a);
        case BlendFactor::OneMinusSrcAlpha: return 1 - s.a;
    }
    return 0;
}

// The draw's own texture wins, then the two properties in order, then white. A texture found in
// the properties is also stored in `keep`, because the raw pointer returned does not own it.
const TextureBase* ResolveTexture(const DrawState& s, const PropertyReader& props, TextureBasePtr& keep) {
    static const int mainTex = Shader::PropertyToID("_MainTex"), baseMap = Shader::PropertyToID("_BaseMap");
    if (s.texture) return s.texture;
    keep = props.Texture(mainTex);
    if (!keep) keep = props.Texture(baseMap);
    return keep ? keep.get() : Texture::White().get();
}

}  // namespace

Color Blend(const BlendState& s, const Color& src, const Color& dst) {
    // Alpha is treated differently from the factor formula below: 0.5 over a cleared target gives
    // 0.5 here, where the formula would give 0.5 * 0.5 = 0.25.
    if (s.src == BlendFactor::SrcAlpha && s.dst == BlendFactor::OneMinusSrcAlpha) {
        const float a = src.a, ia = 1 - src.a;
        // Coverage composes "over", so a target cleared to transparent reads back the true alpha.
        return {src.r * a + dst.r * ia, src.g * a + dst.g * ia, src.b * a + dst.b * ia, a + dst.a * ia};
    }
    // A shortcut for additive blending with the same result as the factor formula, alpha included.
    if (s.src == BlendFactor::SrcAlpha && s.dst == BlendFactor::One)
        return {src.r * src.a + dst.r, src.g * src.a + dst.g, src.b * src.a + dst.b, src.a * src.a + dst.a};
    if (s.src == BlendFactor::One && s.dst == BlendFactor::Zero) return src;
    Color out;
    out.r = src.r * Factor(s.src, src, dst, 0) + dst.r * Factor(s.dst, src, dst, 0);
    out.g = src.g * Factor(s.src, src, dst, 1) + dst.g * Factor(s.dst, src, dst, 1);
    out.b = src.b * Factor(s.src, src, dst, 2) + dst.b * Factor(s.dst, src, dst, 2);
    out.a = src.a * Factor(s.src, src, dst, 3) + dst.a * Factor(s.dst, src, dst, 3);
    return out;
}

// The source must be scaled by its own alpha for this to hold. With a source factor of One, a
// source of zero alpha could still add its colour.
bool SkipsTransparent(const BlendState& b) {
    return b.src == BlendFactor::SrcAlpha && (b.dst == BlendFactor::One || b.dst == BlendFactor::OneMinusSrcAlpha);
}

// The target is held by reference, so it must outlive the painter.
Painter::Painter(RenderTexture& target) : m_target(target) {
    m_target.Create();
    SetPixelSpace();
}

void Painter::SetPixelSpace() {
    const float v[6] = {1, 0, 0, 0, 1, 0};
    std::copy(v, v + 6, m_view);
    std::copy(v, v + 6, m_inverse);
    // Any earlier clip is lost here: the whole target becomes drawable again.
    m_clip = {0, 0, static_cast<float>(m_target.width()), static_cast<float>(m_target.height())};
}

void Painter::SetOrthographicView(Vec2 center, float halfHeight, float rotationDeg, Rect vp) {
    // Pixels per world unit: a viewport 200 pixels high with halfHeight 5 gives 20. The floor on
    // halfHeight keeps a zero from dividing.
    const float s = vp.height / (2.0f * std::max(halfHeight, 1e-6f));
    const float c = std::cos(-rotationDeg * kDeg2Rad), n = std::sin(-rotationDeg * kDeg2Rad);
    // px = vp.centre + s * R(-rot) * (p - center)
    m_view[0] = s * c, m_view[1] = -s * n;
    m_view[3] = s * n, m_view[4] = s * c;
    // The offset is whatever is left after scaling and turning `center`, so that `center` lands in
    // the middle of the viewport.
    m_view[2] = vp.x + vp.width * 0.5f - (m_view[0] * center.x + m_view[1] * center.y);
    m_view[5] = vp.y + vp.height * 0.5f - (m_view[3] * center.x + m_view[4] * center.y);
    // For a turn with an even scale this equals s * s, so the inverse needs a viewport of non-zero
    // height.
    const float det = m_view[0] * m_view[4] - m_view[1] * m_view[3];
    const float id = 1.0f / det;
    m_inverse[0] = m_view[4] * id, m_inverse[1] = -m_view[1] * id;
    m_inverse[3] = -m_view[3] * id, m_inverse[4] = m_view[0] * id;
    // Undoes the view's offset: the inverse 2x2 part applied to it, negated.
    m_inverse[2] = -(m_inverse[0] * m_view[2] + m_inverse[1] * m_view[5]);
    m_inverse[5] = -(m_inverse[3] * m_view[2] + m_inverse[4] * m_view[5]);
    SetClipRect(vp);
}

// Replaces the previous clip instead of intersecting with it. Both edges are clamped to the
// target, since the pixel loops rely on the clip for their bounds: x -10 with width 30 becomes 0
// to 20, and a rectangle wholly outside ends up with no area.
void Painter::SetClipRect(Rect r) {
    const float w = static_cast<float>(m_target.width()), h = static_cast<float>(m_target.height());
    const float x0 = std::clamp(r.x, 0.0f, w), y0 = std::clamp(r.y, 0.0f, h);
    const float x1 = std::clamp(r.xMax(), 0.0f, w), y1 = std::clamp(r.yMax(), 0.0f, h);
    m_clip = {x0, y0, x1 - x0, y1 - y0};
}

Vec2 Painter::WorldToPixel(Vec3 p) const {
    return {m_view[0] * p.x + m_view[1] * p.y + m_view[2], m_view[3] * p.x + m_view[4] * p.y + m_view[5]};
}

Painter::Prepared Painter::Prepare(const DrawState& state) const {
    const Material* mat = state.material ? state.material : Material::DefaultSprite().get();
    PropertyReader props(state.block ? &state.block->sheet() : nullptr, &mat->sheet(), &Shader::globals());
    TextureBasePtr keep;
    const TextureBase* tex = ResolveTexture(state, props, keep);
    // Values are given in the order of Prepared's fields, so the two must change together. `keep`
    // travels along to hold the texture alive as long as the result.
    Prepared p{mat->blend(), {}, tex, state.lit || (mat->shader() && mat->shader()->program().lit),
               state.light, state.lighting, nullptr, keep};
    // The blit reads single texels with clamped indices, which matches point filtering with clamp
    // wrapping and needs at least one texel. Other textures leave `direct` null and take the
    // triangle path.
    if (auto* t = dynamic_cast<const Texture*>(p.texture);
        t && t->filterMode == FilterMode::Point && t->wrapMode == WrapMode::Clamp && t->width() > 0 && t->height() > 0)
        p.direct = t;
    // Bound after the texture is settled, since the binding carries it. Without a program function
    // `fn` stays empty.
    if (mat->shader() && mat->shader()->program().bind) {
        ShaderBinding binding{props, p.texture, m_target.width(), m_target.height(), state.pass};
        p.fn = mat->shader()->program().bind(binding);
    }
    return p;
}

void Painter::DrawTriangles(const DrawVertex* v, size_t vertexCount, const uint32_t* idx, size_t indexCount,
                            const DrawState& state) {
    const Prepared p = Prepare(state);
    // The blit cannot run a pixel function or lighting, so looking for rectangles would be wasted
    // work.
    if (p.fn || p.lit || !p.direct) return RasterAll(v, vertexCount, idx, indexCount, p, state.tint);
    // UI panels, images and glyphs are mostly rectangles of one colour: those go
    // through the blit, which covers the same pixels as their two triangles.
    for (size_t i = 0; i + 2 < indexCount;) {
        if (i + 5 < indexCount && IsRectangleQuad(v, vertexCount, idx + i)) {
            const DrawVertex q[4] = {v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], v[idx[i + 5]]};
            if (BlitQuad(q, p, state.tint)) {
                i += 6;
                continue;
            }
        }
        // Reached also when the blit declines, as for a rotated quad. Only the first triangle is
        // drawn, and the next pass starts at the second, so the drawing order is kept.
        RasterAll(v, vertexCount, idx + i, 3, p, state.tint);
        i += 3;
    }
}

bool Painter::IsRectangleQuad(const DrawVertex* v, size_t vertexCount, const uint32_t* idx) const {
    // Two triangles (a, b, c) and (a, c, d) sharing the diagonal a-c.
    if (idx[3] != idx[0] || idx[4] != idx[2]) return false;
    // Entries 3 and 4 were just shown to equal 0 and 2, so these four cover all six. The check
    // must come before the vertices are read.
    for (int k : {0, 1, 2, 5})
        if (idx[k] >= vertexCount) return false;
    const DrawVertex &a = v[idx[0]], &b = v[idx[1]], &c = v[idx[2]], &d = v[idx[5]];
    // The blit takes its colour from the first corner alone.
    if (!(a.color == b.color && a.color == c.color && a.color == d.color)) return false;
    const Vec2 pa = WorldToPixel(a.position), pb = WorldToPixel(b.position), pc = WorldToPixel(c.position),
               pd = WorldToPixel(d.position);
    constexpr float kEps = 1e-4f;
    const auto near = [](float x, float y) { return std::abs(x - y) < kEps; };
    // The fourth corner must follow from the other three: a (0,0), b (10,0) and d (0,5) require c
    // at (10,5). Slanted shapes pass too; BlitQuad tests for upright edges itself.
    return near(pc.x, pb.x + pd.x - pa.x) && near(pc.y, pb.y + pd.y - pa.y) &&
           near(c.uv.x, b.uv.x + d.uv.x - a.uv.x) && near(c.uv.y, b.uv.y + d.uv.y - a.uv.y);
}

void Painter::RasterAll(const DrawVertex* v, size_t vertexCount, const uint32_t* idx, size_t indexCount,
                        const Prepared& p, const Color& tintColor) {
    const bool tint = !(tintColor == Color::White());
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        // A triangle with an index out of range is dropped whole, and the others still draw.
        if (idx[i] >= vertexCount || idx[i + 1] >= vertexCount || idx[i + 2] >= vertexCount) continue;
        // Copies, so tinting leaves the caller's vertices alone.
        DrawVertex a = v[idx[i]], b = v[idx[i + 1]], c = v[idx[i + 2]];
        if (tint) a.color = a.color * tintColor, b.color = b.color * tintColor, c.color = c.color * tintColor;
        Raster(a, b, c, p);
    }
}

void Painter::DrawSprite(const Sprite& sprite, const Mat4& m, bool flipX, bool flipY, const DrawState& state) {
    if (state.material && state.material->shader()) {
        const ShaderProgram& program = state.material->shader()->program();
        // Only a material set on the draw can bend a sprite; the default material is not looked
        // at.
        if (program.bend && program.bendSlices > 0) return DrawBentSprite(sprite, m, flipX, flipY, state, program);
    }
    const auto& verts = sprite.vertices();
    const auto& uvs = sprite.uv();
    DrawVertex dv[8];
    const size_t n = std::min<size_t>(verts.size(), 8);
    for (size_t i = 0; i < n; ++i) {
        // Flipping happens before the matrix, so the sprite mirrors about its local origin.
        Vec3 local{flipX ? -verts[i].x : verts[i].x, flipY ? -verts[i].y : verts[i].y, 0};
        dv[i].position = m.MultiplyPoint(local);
        dv[i].uv = {uvs[i].x, uvs[i].y, 0, 0};
        dv[i].color = Color::White();
    }
    DrawState s = state;
    if (!s.texture) s.texture = sprite.texture().get();
    const Prepared p = Prepare(s);
    const auto& tris = sprite.triangles();
    // BlitQuad expects four corners in order around the rectangle, which this index pattern gives.
    // If it returns false, nothing has been drawn and the triangles below take over.
    const bool rectMesh = n == 4 && tris.size() == 6 && tris[0] == 0 && tris[1] == 1 && tris[2] == 2 && tris[3] == 0 &&
                          tris[4] == 2 && tris[5] == 3;
    if (rectMesh && BlitQuad(dv, p, s.tint)) return;
    uint32_t idx[12];
    const size_t ni = std::min<size_t>(tris.size(), 12);
    for (size_t i = 0; i < ni; ++i) idx[i] = tris[i];
    RasterAll(dv, n, idx, ni, p, s.tint);
}

void Painter::DrawBentSprite(const Sprite& sprite, const Mat4& m, bool flipX, bool flipY, const DrawState& state,
                             const ShaderProgram& program) {
    const auto& verts = sprite.vertices();
    const auto& uvs = sprite.uv();
    // Must precede the reads of element 0 below.
    if (verts.empty()) return;
    // The strip spans the sprite's whole rectangle, in texels and in local units.
    Vec2 lo = verts[0], hi = verts[0], uvLo = uvs[0], uvHi = uvs[0];
    for (size_t i = 1; i < verts.size(); ++i) {
        lo = {std::min(lo.x, verts[i].x), std::min(lo.y, verts[i].y)};
        hi = {std::max(hi.x, verts[i].x), std::max(hi.y, verts[i].y)};
        uvLo = {std::min(uvLo.x, uvs[i].x), std::min(uvLo.y, uvs[i].y)};
        uvHi = {std::max(uvHi.x, uvs[i].x), std::max(uvHi.y, uvs[i].y)};
    }
    // Rows stay level, so only the x axis's length and direction matter; a
    // negative x scale mirrors the texture as it does an unbent sprite.
    const Vec3 xAxis = m.MultiplyVector({1, 0, 0});
    const float halfWidth = 0.5f * (hi.x - lo.x) * xAxis.Length();
    // A flip and a negative x scale cancel out, so the texture is mirrored when exactly one of
    // them holds.
    const bool mirror = flipX != (xAxis.x < 0);
    const float uLeft = mirror ? uvHi.x : uvLo.x, uRight = mirror ? uvLo.x : uvHi.x;
    const float vTop = flipY ? uvLo.y : uvHi.y, vBottom = flipY ? uvHi.y : uvLo.y;
    const Material* mat = state.material;
    PropertyReader props(state.block ? &state.block->sheet() : nullptr, &mat->sheet(), &Shader::globals());
    const int slices = program.bendSlices;
    // Two vertices for each row edge: 4 slices need 5 edges, so 10 vertices and 24 indices.
    std::vector<DrawVertex> dv(static_cast<size_t>(slices + 1) * 2);
    std::vector<uint32_t> idx;
    idx.reserve(static_cast<size_t>(slices) * 6);
    for (int k = 0; k <= slices; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(slices);
        // The curve's point is used as the world position directly; the matrix has contributed
        // only the width and the mirroring. t runs from 0 at the texture's top to 1 at its bottom.
        const Vec3 centre = program.bend(props, t);
        const float v = vTop + (vBottom - vTop) * t;
        dv[2 * k] = {{centre.x - halfWidth, centre.y, centre.z}, {uLeft, v, 0, 0}, Color::White()};
        dv[2 * k + 1] = {{centre.x + halfWidth, centre.y, centre.z}, {uRight, v, 0, 0}, Color::White()};
        // The first edge has none above it to join to.
        if (k == 0) continue;
        const uint32_t tl = 2 * (k - 1), tr = tl + 1, bl = 2 * k, br = bl + 1;
        idx.insert(idx.end(), {bl, br, tr, bl, tr, tl});
    }
    DrawState s = state;
    if (!s.texture) s.texture = sprite.texture().get();
    // The temporary Prepared lives until the call returns, and with it any texture it holds.
    RasterAll(dv.data(), dv.size(), idx.data(), idx.size(), Prepare(s), s.tint);
}

void Painter::DrawQuad(const Vec3 corners[4], const DrawState& state, Rect uv) {
    DrawVertex dv[4];
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    for (int i = 0; i < 4; ++i) dv[i] = {corners[i], {uvs[i].x, uvs[i].y, 0, 0}, Color::White()};
    static const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    // Going through DrawTriangles lets an upright quad still reach the blit.
    DrawTriangles(dv, 4, idx, 6, state);
}

void Painter::FillRect(Rect r, Color color, BlendMode mode) {
    const BlendState b = BlendState::From(mode);
    // A pixel is covered when its centre lies in the rectangle, left edge in and right edge out.
    // From 2.3 to 5.5, ceil(1.8) = 2 and ceil(5.0) = 5 give pixels 2 to 4, so rectangles that
    // share an edge do not blend a pixel twice.
    const int x0 = std::max(PixelCeil((r.x - 0.5f)), PixelFloor(m_clip.x));
    const int y0 = std::max(PixelCeil((r.y - 0.5f)), PixelFloor(m_clip.y));
    const int x1 = std::min(PixelCeil((r.xMax() - 0.5f)), PixelFloor(m_clip.xMax()));
    const int y1 = std::min(PixelCeil((r.yMax() - 0.5f)), PixelFloor(m_clip.yMax()));
    auto& px = m_target.pixels();
    const int w = m_target.width();
    if (mode == BlendMode::Opaque) {  // a clear: plain stores
        // An empty span can have x1 below x0, which std::fill must not be given, hence the test
        // inside.
        for (int y = y0; y < y1; ++y)
            if (x1 > x0) std::fill(px.begin() + static_cast<ptrdiff_t>(y) * w + x0, px.begin() + static_cast<ptrdiff_t>(y) * w + x1, color);
        return;
    }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color& d = px[static_cast<size_t>(y) * w + x];
            d = Blend(b, color, d);
        }
}

}  // namespace sky
