#pragma once
// Growing lists of the quads a procedural pixel effect draws in one frame:
// cleared, never freed, between rebuilds, then handed to a dynamic mesh.
// Two kinds of cell: the centred square (with a UV at the texture's middle)
// and the block anchored at its lower left corner (with or without UVs; one
// effect uses one kind throughout).
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace sky {
class Mesh;
}

class RobinPixelQuads {
public:
    std::vector<sky::Vec3> vertices;
    std::vector<sky::Color> colors;
    std::vector<sky::Vec2> uvs;
    std::vector<uint32_t> triangles;

    RobinPixelQuads(int vertexCapacity, int indexCapacity);

    void Clear();
    // A square of side `size` centred on (x, y): corners lower left, upper
    // left, upper right, lower right; UV (0.5, 0.5) on each.
    void Square(float x, float y, float size, sky::Color color);
    // A width x height rectangle whose lower left corner is (x, y).
    void Block(float x, float y, float width, float height, sky::Color color);
    // The same block with a UV at the texture's middle on each corner.
    void UvBlock(float x, float y, float width, float height, sky::Color color);
    int QuadCount() const { return static_cast<int>(vertices.size() / 4); }

    // Replaces the mesh's data with the lists (UV channel 0 only when any
    // quad has UVs, triangles on sub-mesh 0) and recomputes its bounds.
    void ApplyTo(sky::Mesh& mesh) const;

private:
    void Corners(sky::Vec3 a, sky::Vec3 b, sky::Vec3 c, sky::Vec3 d, sky::Color color);
};
