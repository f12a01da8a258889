/*
 * Collects quads in parallel lists, four vertices and six indices at a time, and copies them into
 * a mesh in one step. The UV list must end up either empty or as long as the vertex list, which is
 * why plain blocks cannot share a frame with the other two kinds.
 */
#include "game/robin/pixel_quads.h"

#include "engine/render/mesh_renderer.h"

RobinPixelQuads::RobinPixelQuads(int vertexCapacity, int indexCapacity) {
    vertices.reserve(static_cast<size_t>(vertexCapacity));
    colors.reserve(static_cast<size_t>(vertexCapacity));
    uvs.reserve(static_cast<size_t>(vertexCapacity));
    triangles.reserve(static_cast<size_t>(indexCapacity));
}

void RobinPixelQuads::Clear() {
    vertices.clear();
    colors.clear();
    uvs.clear();
    triangles.clear();
}

void RobinPixelQuads::Corners(sky::Vec3 a, sky::Vec3 b, sky::Vec3 c, sky::Vec3 d, sky::Color color) {
    // Read before the insert, so it names this quad's first corner: the second quad gets 4, 5, 6
    // and 4, 6, 7.
    const auto v = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    colors.insert(colors.end(), 4, color);
    triangles.insert(triangles.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
}

void RobinPixelQuads::Square(float x, float y, float size, sky::Color color) {
    const float s = size / 2;
    Corners({x - s, y - s, 0}, {x - s, y + s, 0}, {x + s, y + s, 0}, {x + s, y - s, 0}, color);
    uvs.insert(uvs.end(), 4, sky::Vec2{0.5f, 0.5f});
}

void RobinPixelQuads::Block(float x, float y, float width, float height, sky::Color color) {
    Corners({x, y, 0}, {x, y + height, 0}, {x + width, y + height, 0}, {x + width, y, 0}, color);
}

void RobinPixelQuads::UvBlock(float x, float y, float width, float height, sky::Color color) {
    Block(x, y, width, height, color);
    uvs.insert(uvs.end(), 4, sky::Vec2{0.5f, 0.5f});
}

void RobinPixelQuads::ApplyTo(sky::Mesh& mesh) const {
    // Old triangles must go before a shorter vertex list arrives, or they would index past its
    // end.
    mesh.Clear();
    mesh.vertices = vertices;
    mesh.colors = colors;
    if (!uvs.empty()) mesh.SetUVs(uvs);
    mesh.triangles = triangles;
    mesh.RecalculateBounds();
}
