#pragma once
// The rasteriser: draws triangles into a render target through a view
// transform (world to target pixels, or target pixels directly for overlays),
// running the material's pixel function and blending in float.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"

namespace sky {

struct DrawVertex {
    Vec3 position;  // world (or target pixels in pixel space)
    Vec4 uv;        // uv0, up to four floats
    Color color = Color::White();
};

// How one draw is shaded.
struct DrawState {
    const Material* material = nullptr;              // null: the default sprite material
    const MaterialPropertyBlock* block = nullptr;
    const TextureBase* texture = nullptr;            // the sprite's; null: "_MainTex" or white
    Color tint = Color::White();                     // multiplies the vertex colours
    bool lit = false;                                // force lighting on (lit programs always are)
    Color light = Color::White();                    // light for lit draws when no lighting function
    // Light arriving at a world point, for lit draws; null: `light` everywhere.
    const std::function<Color(Vec2)>* lighting = nullptr;
    int pass = 0;  // the program's pass
};

class Painter {
public:
    explicit Painter(RenderTexture& target);
    RenderTexture& target() { return m_target; }

    // World to target pixels for an orthographic view centred at `center` showing
    // 2 x halfHeight world units vertically over the target's (sub)viewport.
    void SetOrthographicView(Vec2 center, float halfHeight, float rotationDeg, Rect viewportPixels);
    // Positions are target pixels (bottom-left origin).
    void SetPixelSpace();
    Vec2 WorldToPixel(Vec3 p) const;
    // Pixels outside stay untouched.
    void SetClipRect(Rect pixels);

    void DrawTriangles(const DrawVertex* vertices, size_t vertexCount, const uint32_t* indices,
                       size_t indexCount, const DrawState& state);
    // The sprite's mesh placed by a local-to-world matrix.
    void DrawSprite(const Sprite& sprite, const Mat4& localToWorld, bool flipX, bool flipY,
                    const DrawState& state);
    // A quad of four corners (bottom-left, bottom-right, top-right, top-left) with uvs 0..1.
    void DrawQuad(const Vec3 corners[4], const DrawState& state, Rect uvRect = {0, 0, 1, 1});
    void FillRect(Rect rect, Color color, BlendMode mode = BlendMode::Alpha);
    void Clear(Color c) { m_target.Clear(c); }

    // Number of pixels shaded since construction (for benchmarks and tests).
    uint64_t pixelsShaded() const { return m_pixelsShaded; }

private:
    struct Prepared {
        BlendState blend;
        FragmentFn fn;  // empty: texture x colour
        const TextureBase* texture;
        bool lit;
        Color light;
        const std::function<Color(Vec2)>* lighting;
        const Texture* direct;  // an RGBA8 texture read texel by texel (point, clamp), or null
        TextureBasePtr keep;    // holds a texture found in the properties for the draw
    };
    Prepared Prepare(const DrawState& state) const;
    // A sprite whose program bends it: strips along the program's curve.
    void DrawBentSprite(const Sprite& sprite, const Mat4& localToWorld, bool flipX, bool flipY, const DrawState& state,
                        const ShaderProgram& program);
    void RasterAll(const DrawVertex* v, size_t vertexCount, const uint32_t* idx, size_t indexCount, const Prepared& p,
                   const Color& tint);
    // Indices (a, b, c, a, c, d) of one colour forming a parallelogram in pixels and in uv.
    bool IsRectangleQuad(const DrawVertex* v, size_t vertexCount, const uint32_t* idx) const;
    // Axis-aligned, plain, untinted-by-program quads: a straight texel copy with blending.
    bool BlitQuad(const DrawVertex q[4], const Prepared& p, const Color& tint);
    void BlitRow(Color* row, int x0, int x1, int64_t fu, int64_t fv, int64_t stepU, int64_t stepV, const Texture& t,
                 const Color& c, const BlendState& blend);
    // The source colour of one covered pixel; false when the program discards it.
    bool Shade(const Prepared& p, Fragment& f, float cx, float cy, const float* lut, Color& src);
    void Raster(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Prepared& p);
    RenderTexture& m_target;
    float m_view[6] = {1, 0, 0, 0, 1, 0};  // 2x3 affine: px = m0 x + m1 y + m2, py = m3 x + m4 y + m5
    float m_inverse[6] = {1, 0, 0, 0, 1, 0};
    Rect m_clip;
    uint64_t m_pixelsShaded = 0;
};

// Applies a blend state to one pixel: src over dst, floats unclamped.
Color Blend(const BlendState& s, const Color& src, const Color& dst);
// Blends in which a fully transparent source leaves the target unchanged, so it is skipped.
bool SkipsTransparent(const BlendState& b);

}  // namespace sky
