/*
 * Draws a run-time mesh through the painter and measures its box in the world. Both jobs look up
 * the mesh filter and move the local vertices on each call, so no world-space copy is kept. The
 * box stored in the mesh plays no part in either.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/painter.h"

namespace sky {

void Mesh::SetUVs(const std::vector<Vec2>& uv2) {
    uv.resize(uv2.size());
    for (size_t i = 0; i < uv2.size(); ++i) uv[i] = {uv2[i].x, uv2[i].y, 0, 0};
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        m_bounds = {};
        return;
    }
    // Starts with no size on the first vertex, so the origin is not pulled into the box.
    m_bounds = {vertices[0], {}};
    for (const Vec3& v : vertices) m_bounds.Encapsulate(v);
}

Bounds MeshRenderer::bounds() const {
    auto* f = gameObject()->GetComponent<MeshFilter>();
    if (!f || !f->mesh || f->mesh->vertices.empty()) return Renderer::bounds();
    const Mat4& m = transform()->localToWorldMatrix();
    const auto& verts = f->mesh->vertices;
    Bounds b{m.MultiplyPoint(verts[0]), {}};
    // Moving each vertex fits tighter under rotation than moving a local box's corners.
    for (const Vec3& v : verts) b.Encapsulate(m.MultiplyPoint(v));
    return b;
}

void MeshRenderer::Draw(DrawContext& ctx) {
    auto* f = gameObject()->GetComponent<MeshFilter>();
    if (!f || !f->mesh) return;
    const Mesh& mesh = *f->mesh;
    const Mat4& m = transform()->localToWorldMatrix();
    std::vector<DrawVertex> v(mesh.vertices.size());
    for (size_t i = 0; i < v.size(); ++i) {
        v[i].position = m.MultiplyPoint(mesh.vertices[i]);
        // Short arrays are padded: with 4 vertices and 2 colours, the last two are white.
        v[i].uv = i < mesh.uv.size() ? mesh.uv[i] : Vec4{};
        v[i].color = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
    }
    ctx.painter.DrawTriangles(v.data(), v.size(), mesh.triangles.data(), mesh.triangles.size(), BaseState(ctx));
}

}  // namespace sky
