#pragma once
// A sprite: a rectangle of a texture, a pivot in pixels and a pixels-per-unit
// scale, with the mesh that draws it (local positions in world units relative
// to the pivot, texture coordinates, triangles).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace sky {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// An axis-aligned box: centre and half sizes.
struct Bounds {
    Vec3 center;
    Vec3 extents;
    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    void Encapsulate(const Vec3& p);
    bool Intersects(const Bounds& o) const;
    static Bounds FromMinMax(const Vec3& mn, const Vec3& mx) { return {(mn + mx) * 0.5f, (mx - mn) * 0.5f}; }
};

class Sprite {
public:
    // rect in texels; pivot in texels from the rect's bottom-left corner.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect, Vec2 pivotPixels,
                                          float pixelsPerUnit = 100.0f, std::string name = {});
    // Pivot given as a fraction of the rect (0.5, 0.5 is the centre).
    static std::shared_ptr<Sprite> CreateNormalized(TexturePtr texture, Rect rect, Vec2 pivot01,
                                                    float pixelsPerUnit = 100.0f, std::string name = {});

    const TexturePtr& texture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }
    Vec2 pivot() const { return m_pivot; }  // texels
    float pixelsPerUnit() const { return m_ppu; }
    const std::string& name() const { return m_name; }
    void SetName(std::string n) { m_name = std::move(n); }
    Vec4 border;  // left, bottom, right, top, texels (nine-slice data; drawn as simple)
    // Local bounds in world units, about the pivot.
    Bounds bounds() const { return m_bounds; }
    const std::vector<Vec2>& vertices() const { return m_vertices; }
    const std::vector<Vec2>& uv() const { return m_uv; }
    const std::vector<uint16_t>& triangles() const { return m_triangles; }
    // Replaces the mesh by the tight rectangle around the opaque texels (alpha > 0).
    void TrimToAlpha();
    // Replaces the mesh: local positions in world units about the pivot, texture
    // coordinates, triangle indices.
    void OverrideGeometry(std::vector<Vec2> vertices, std::vector<Vec2> uv, std::vector<uint16_t> triangles);

private:
    void BuildRectMesh(Rect inner);
    TexturePtr m_texture;
    Rect m_rect;
    Vec2 m_pivot;
    float m_ppu = 100.0f;
    std::string m_name;
    Bounds m_bounds;
    std::vector<Vec2> m_vertices;
    std::vector<Vec2> m_uv;
    std::vector<uint16_t> m_triangles;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace sky
