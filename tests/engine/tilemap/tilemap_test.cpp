// Tilemap cells, flooring of world points, and what the tilemap renderer draws.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tilemap/tilemaps.h"
#include "tests/engine/render/golden.h"

using namespace sky;

namespace {

// Checks a tilemap's cell storage, its conversions between world points and cells, and the pixels
// its renderer puts on screen. The cell tests hang a map under a grid object and read results
// straight back from the map without ticking the engine. The drawing tests paint cells, render a
// frame through the render fixture and compare pixels, with the renderer's count of drawn cells as
// a second witness.
struct TilemapCellsTest : ::testing::Test {
    Engine engine;
    Tilemap* map = nullptr;
    TilePtr stone = Tile::Create("stone", nullptr);
    void SetUp() override {
        auto* grid = SceneObject::Create("Grid");
        grid->AddComponent<Grid>();
        map = SceneObject::Create("Map", grid->transform())->AddComponent<Tilemap>();
    }
};

TEST_F(TilemapCellsTest, SetGetEmptyAndClearTrackBoundsAndChanges) {
    EXPECT_TRUE(map->cellBounds().empty());
    EXPECT_EQ(map->GetTile({0, 0}), nullptr);
    const uint64_t v0 = map->version();
    map->SetTile({-2, 3}, stone);
    map->SetTile({4, -1}, stone);
    EXPECT_EQ(map->GetTile({-2, 3}), stone);
    EXPECT_EQ(map->cellBounds().min, (Vec2Int{-2, -1}));
    // Bounds count both end cells: x from -2 to 4 is 7 wide, y from -1 to 3 is 5 tall.
    EXPECT_EQ(map->cellBounds().size, (Vec2Int{7, 5}));
    const uint64_t v1 = map->version();
    EXPECT_GT(v1, v0);
    map->SetTile({4, -1}, stone);  // the same tile again changes nothing
    EXPECT_EQ(map->version(), v1);
    // Another tile that looks the same is another tile: tiles compare by identity.
    map->SetTile({4, -1}, Tile::Create("stone", nullptr));
    EXPECT_NE(map->GetTile({4, -1}), stone);
    map->SetTile({4, -1}, nullptr);
    EXPECT_FALSE(map->HasTile({4, -1}));
    // Removing the far cell shrinks the bounds again, down to the one cell left at (-2, 3).
    EXPECT_EQ(map->cellBounds().size, (Vec2Int{1, 1}));
    map->ClearAllTiles();
    EXPECT_EQ(map->tileCount(), 0);
    EXPECT_TRUE(map->cellBounds().empty());
}

struct FloorCase {
    Vec3 world;
    Vec2Int cell;
};

// Takes the fixture's setup as well as a parameter, so each case runs on a freshly built grid and
// map.
class TilemapFlooringTest : public TilemapCellsTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(TilemapFlooringTest, WorldPointsFallIntoTheCellBelowAndLeft) {
    const FloorCase& c = GetParam();
    EXPECT_EQ(map->WorldToCell(c.world), c.cell) << c.world.x << "," << c.world.y;
}

// The negative cases tell flooring from truncation: -0.01 must give -1, where a plain cast to int
// would give 0. A whole number such as -1 stays in its own cell, and z plays no part. Values
// beyond the range are held at 1000000000 either way, and a NaN coordinate gives cell 0 on its
// axis.
INSTANTIATE_TEST_SUITE_P(Cases, TilemapFlooringTest,
                         ::testing::Values(FloorCase{{0, 0, 0}, {0, 0}}, FloorCase{{0.99f, 1.5f, 0}, {0, 1}},
                                           FloorCase{{-0.01f, -0.5f, 0}, {-1, -1}},
                                           FloorCase{{-1, -2, 0}, {-1, -2}},
                                           FloorCase{{-1.001f, -2.999f, 7}, {-2, -3}},
                                           FloorCase{{3e12f, -3e12f, 0}, {1000000000, -1000000000}},
                                           FloorCase{{NAN, 0.5f, 0}, {0, 0}}));

TEST_F(TilemapCellsTest, CellsFollowTheTilemapsPlaceAndTheGridsCellSize) {
    map->transform()->SetPosition({10, -4, 0});
    // The map's position is taken off first: x 10.5 - 10 = 0.5 falls in cell 0, y -4.5 + 4 = -0.5
    // in cell -1.
    EXPECT_EQ(map->WorldToCell({10.5f, -4.5f, 0}), (Vec2Int{0, -1}));
    EXPECT_EQ(map->GetCellCenterWorld({0, 0}).x, 10.5f);
    map->transform()->parent()->gameObject()->GetComponent<Grid>()->cellSize = {2, 2};
    // With cells 2 units wide, 13.9 - 10 = 3.9 and 3.9 / 2 = 1.95, which floors to 1.
    EXPECT_EQ(map->WorldToCell({13.9f, -4.5f, 0}), (Vec2Int{1, -1}));
    EXPECT_EQ(map->CellToWorld({1, 1}).y, -2.0f);
}

// The 8 x 8 frame of the render fixture: one unit is one pixel.
struct TilemapDrawTest : skytest::RenderFixture {
    Tilemap* map = nullptr;
    TilemapRenderer* renderer = nullptr;
    void SetUp() override {
        RenderFixture::SetUp();
        auto* o = SceneObject::Create("Map");
        map = o->AddComponent<Tilemap>();
        renderer = o->AddComponent<TilemapRenderer>();
    }
};

TEST_F(TilemapDrawTest, PaintedCellsDrawTheirSpritesAndInvisibleTilesNothing) {
    TilePtr red = Tile::Create("red", Solid({255, 0, 0, 255}, 1, 1));
    TilePtr tinted = Tile::Create("tinted", Solid({255, 255, 255, 255}, 1, 1), Tile::ColliderType::Grid,
                                  Color{0, 0, 1, 1});
    TilePtr invisible = Tile::Create("free", nullptr, Tile::ColliderType::None);
    // World (0, 0) is the middle of the frame, so cell (x, y) lands in column x + 4 and, counted
    // from the top, row 3 - y. This one is the top-left pixel.
    map->SetTile({-4, 3}, red);
    map->SetTile({0, 0}, tinted);
    map->SetTile({1, 0}, invisible);
    map->SetTile({-1, -4}, red);
    EXPECT_TRUE(skytest::FrameMatches(Frame(),
                                      {"R.......",
                                       "........",
                                       "........",
                                       "....B...",
                                       "........",
                                       "........",
                                       "........",
                                       "...R...."},
                                      "tilemap_cells"));
    // Four cells hold tiles, but the one without a sprite is not counted.
    EXPECT_EQ(renderer->lastCellsDrawn, 3);
}

TEST_F(TilemapDrawTest, OnlyCellsInViewAreDrawnAndTheMapSortsWithSprites) {
    TilePtr red = Tile::Create("red", Solid({255, 0, 0, 255}, 1, 1));
    for (int x = -200; x < 200; ++x) map->SetTile({x, 0}, red);
    // Covers the same pixel as cell (0, 0), which is pixel (4, 4), so the colour there tells which
    // of the two was drawn last.
    AddSprite("over", Solid({0, 255, 0, 255}, 1, 1), {0.5f, 0.5f})->sortingOrder = 1;
    RenderTexture& f = Frame();
    EXPECT_LE(renderer->lastCellsDrawn, 12);  // the view's 8 columns and a margin
    EXPECT_EQ(ToColor32(f.GetPixel(4, 4)), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(ToColor32(f.GetPixel(2, 4)), (Color32{255, 0, 0, 255}));
    // Above the sprite's order of 1, so the map now hides it.
    renderer->sortingOrder = 2;
    EXPECT_EQ(ToColor32(Frame().GetPixel(4, 4)), (Color32{255, 0, 0, 255}));
}

}  // namespace
