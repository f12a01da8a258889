/*
 * Builds sprites and the meshes that draw them, plus the box arithmetic for their bounds. Create
 * fills in the fields and then calls BuildRectMesh for the full rect; TrimToAlpha calls it again
 * with a smaller rectangle, and OverrideGeometry bypasses it. Each of these also resets m_bounds,
 * so the bounds follow the mesh.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/core/log.h"

namespace sky {

void Bounds::Encapsulate(const Vec3& p) {
    Vec3 mn = min(), mx = max();
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)};
    *this = FromMinMax(mn, mx);
}

bool Bounds::Intersects(const Bounds& o) const {
    Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    // Only x and y are compared, so depth never separates two boxes. Boxes that just touch count
    // as intersecting.
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y;
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect rect, Vec2 pivotPixels, float pixelsPerUnit,
                                       std::string name) {
    auto s = std::make_shared<Sprite>();
    if (!texture) {
        Log::Warning("sprite '" + name + "' made without a texture; using white");
        texture = Texture::White();
    }
    if (pixelsPerUnit <= 0) {
        Log::Warning("sprite '" + name + "' has pixels per unit <= 0; using 100");
        pixelsPerUnit = 100;
    }
    s->m_texture = std::move(texture);
    s->m_rect = rect;
    s->m_pivot = pivotPixels;
    s->m_ppu = pixelsPerUnit;
    s->m_name = std::move(name);
    // Has to come last, since it reads the texture, rect, pivot and scale set above.
    s->BuildRectMesh({0, 0, rect.width, rect.height});
    return s;
}

std::shared_ptr<Sprite> Sprite::CreateNormalized(TexturePtr texture, Rect rect, Vec2 pivot01, float pixelsPerUnit,
                                                 std::string name) {
    return Create(std::move(texture), rect, {pivot01.x * rect.width, pivot01.y * rect.height}, pixelsPerUnit,
                  std::move(name));
}

// inner: a rectangle in texels relative to the sprite rect's corner.
void Sprite::BuildRectMesh(Rect inner) {
    // At least 1, so a texture of zero size does not divide by zero.
    const float tw = static_cast<float>(std::max(1, m_texture->width()));
    const float th = static_cast<float>(std::max(1, m_texture->height()));
    // Example: a 32x16 rect at (64, 0) of a 128x64 texture, pivot (16, 8), 16 pixels per unit,
    // gives x from -1 to 1, y from -0.5 to 0.5, u from 0.5 to 0.75 and v from 0 to 0.25.
    const float x0 = (inner.x - m_pivot.x) / m_ppu, x1 = (inner.xMax() - m_pivot.x) / m_ppu;
    const float y0 = (inner.y - m_pivot.y) / m_ppu, y1 = (inner.yMax() - m_pivot.y) / m_ppu;
    const float u0 = (m_rect.x + inner.x) / tw, u1 = (m_rect.x + inner.xMax()) / tw;
    const float v0 = (m_rect.y + inner.y) / th, v1 = (m_rect.y + inner.yMax()) / th;
    m_vertices = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    m_uv = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    // Corners run from the bottom left through the bottom right; both triangles share the diagonal
    // 0-2.
    m_triangles = {0, 1, 2, 0, 2, 3};
    m_bounds = Bounds::FromMinMax({x0, y0, 0}, {x1, y1, 0});
}

void Sprite::TrimToAlpha() {
    // The start values lie outside the scan, so the first opaque texel sets all four, and maxX
    // still at -1 means none was found.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    const int rx = static_cast<int>(m_rect.x), ry = static_cast<int>(m_rect.y);
    for (int y = 0; y < static_cast<int>(m_rect.height); ++y)
        for (int x = 0; x < static_cast<int>(m_rect.width); ++x)
            if (m_texture->GetPixel32(rx + x, ry + y).a > 0) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    if (maxX < 0) {  // fully transparent: an empty mesh at the pivot
        m_vertices.clear(), m_uv.clear(), m_triangles.clear();
        m_bounds = {};
        return;
    }
    // The maxima are inclusive, hence the + 1: opaque columns 3 to 6 give a width of 4. The pivot
    // is unchanged, so the visible part stays in place.
    BuildRectMesh({static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
                   static_cast<float>(maxY - minY + 1)});
}

void Sprite::OverrideGeometry(std::vector<Vec2> vertices, std::vector<Vec2> uv, std::vector<uint16_t> triangles) {
    m_vertices = std::move(vertices);
    m_uv = std::move(uv);
    m_triangles = std::move(triangles);
    m_bounds = {};
    if (m_vertices.empty()) return;
    // Starts from the first vertex, not from zero, so a mesh away from the pivot does not get
    // bounds stretched to reach it.
    Vec3 mn{m_vertices[0].x, m_vertices[0].y, 0}, mx = mn;
    for (const Vec2& v : m_vertices) {
        mn = {std::min(mn.x, v.x), std::min(mn.y, v.y), 0};
        mx = {std::max(mx.x, v.x), std::max(mx.y, v.y), 0};
    }
    m_bounds = Bounds::FromMinMax(mn, mx);
}

}  // namespace sky
