/*
 * Checks the integer cell grid the pixel effects draw on and the quad buffer that feeds their
 * meshes. N turns a coordinate into a cell, a RobinPixelCells set refuses a cell it already holds,
 * and RobinPixelQuads gathers corners, colours and indices until ApplyTo hands them to a mesh.
 */
#include "game/robin/pixel_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/mesh_renderer.h"
#include "game/robin/pixel_quads.h"

TEST(RobinPixelCells, NearestCellTakesHalvesToTheEvenNeighbour) {
    // 0.49999997f is the row that catches adding a half and flooring, as that sum rounds to 1 in
    // float. Values beyond the range stop at 2^30 either way, and a NaN gives 0.
    struct Row {
        float v;
        int n;
    } rows[] = {
        {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.49999997f, 0}, {0.5f, 0}, {1.5f, 2},
        {-0.6f, -1}, {16777216.0f, 16777216}, {1e20f, 1 << 30}, {-1e20f, -(1 << 30)},
        {std::numeric_limits<float>::infinity(), 1 << 30}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Row& r : rows) EXPECT_EQ(RobinPixelCells::N(r.v), r.n) << r.v;
}

TEST(RobinPixelCells, ACellIsAcceptedOnceAndSignedCoordinatesStayApart) {
    RobinPixelCells cells(16);
    EXPECT_TRUE(cells.Add(1, -1));
    EXPECT_FALSE(cells.Add(1, -1));
    EXPECT_TRUE(cells.Add(-1, 1));
    EXPECT_TRUE(cells.Add(-1, -1));
    EXPECT_TRUE(cells.Add(0, 1));
    EXPECT_TRUE(cells.Add(1, 0));
    EXPECT_EQ(cells.Count(), 5);
    cells.Clear();
    EXPECT_TRUE(cells.Add(1, -1));
}

TEST(RobinPixelQuads, CentredSquaresAndLowerLeftBlocksGoToTheMeshInTheirCornerOrder) {
    RobinPixelQuads quads(8, 12);
    const sky::Color c{0.2f, 0.4f, 0.6f, 0.8f};
    quads.Square(1, 2, 0.5f, c);
    const std::vector<sky::Vec3> square = {{0.75f, 1.75f, 0}, {0.75f, 2.25f, 0}, {1.25f, 2.25f, 0}, {1.25f, 1.75f, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(quads.vertices[i], square[i]) << i;
    quads.Block(1, 2, 0.5f, 0.25f, c);
    const std::vector<sky::Vec3> block = {{1, 2, 0}, {1, 2.25f, 0}, {1.5f, 2.25f, 0}, {1.5f, 2, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(quads.vertices[4 + i], block[i]) << i;
    // The second quad's indices start at 4, the number of vertices before it.
    EXPECT_EQ(quads.triangles, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));

    sky::Mesh mesh;
    quads.ApplyTo(mesh);
    EXPECT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.colors[7], c);
    ASSERT_EQ(mesh.uv.size(), 4u);  // only the squares carry UVs
    EXPECT_EQ(mesh.uv[0], (sky::Vec4{0.5f, 0.5f, 0, 0}));
    EXPECT_FLOAT_EQ(mesh.bounds().min().x, 0.75f);
    EXPECT_FLOAT_EQ(mesh.bounds().max().y, 2.25f);

    const size_t capacity = quads.vertices.capacity();
    quads.Clear();
    EXPECT_TRUE(quads.vertices.empty());
    EXPECT_EQ(quads.vertices.capacity(), capacity);  // kept for the next rebuild
    quads.Block(0, 0, 1, 1, c);
    quads.ApplyTo(mesh);
    // A rebuild without squares has to empty the UVs the mesh kept from the last one.
    EXPECT_TRUE(mesh.uv.empty());
}
