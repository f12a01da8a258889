#pragma once
// Run-time meshes: positions, float vertex colours, uv0 of up to four floats,
// triangles (32-bit indices). A mesh filter holds one; a mesh renderer draws it.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace sky {

class Mesh {
public:
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Color> colors;     // empty: white
    std::vector<Vec4> uv;          // empty: zero
    std::vector<uint32_t> triangles;
    void Clear() { vertices.clear(); colors.clear(); uv.clear(); triangles.clear(); m_bounds = {}; }
    void SetUVs(const std::vector<Vec2>& uv2);
    void MarkDynamic() {}
    void RecalculateBounds();
    Bounds bounds() const { return m_bounds; }

private:
    Bounds m_bounds;
};

using MeshPtr = std::shared_ptr<Mesh>;

class MeshFilter : public Component {
public:
    SKY_COMPONENT(MeshFilter)
    MeshPtr mesh;  // copies of the object share it until replaced
};

class MeshRenderer : public Renderer {
public:
    SKY_COMPONENT(MeshRenderer)
    Bounds bounds() const override;
    void Draw(DrawContext& ctx) override;
};

}  // namespace sky
