// The tilemap collider: merged boxes, rebuilt after painting, bodies resting on
// them, invisible tiles letting bodies through, one-way platform tiles.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/tilemap/tilemaps.h"

using namespace sky;

namespace {

struct TilemapSolidTest : ::testing::Test {
    Engine engine;
    SceneObject* mapObject = nullptr;
    Tilemap* map = nullptr;
    TilemapCollider2D* collider = nullptr;
    TilePtr ground = Tile::Create("ground", nullptr);
    TilePtr free = Tile::Create("free", nullptr, Tile::ColliderType::None);

    void SetUp() override {
        auto* grid = SceneObject::Create("Grid");
        grid->AddComponent<Grid>();
        mapObject = SceneObject::Create("Ground", grid->transform());
        map = mapObject->AddComponent<Tilemap>();
        collider = mapObject->AddComponent<TilemapCollider2D>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(0.02f);
    }
    void Row(int x0, int x1, int y, const TilePtr& t) {
        for (int x = x0; x <= x1; ++x) map->SetTile({x, y}, t);
    }
    // A hero-sized body dropped from above x.
    RigidBody2D* Hero(float x, float y) {
        auto* o = SceneObject::Create("Hero");
        o->transform()->SetPosition({x, y, 0});
        auto* rb = o->AddComponent<RigidBody2D>();
        rb->SetBodyType(BodyType::Dynamic);
        rb->SetFreezeRotation(true);
        o->AddComponent<BoxCollider2D>()->SetSize({0.8f, 1.8f});
        return rb;
    }
};

TEST(TilemapMergeTest, RunsAlongRowsGrowOverRepeatingRows) {
    // A 4 x 2 block, a step on its right and a lone cell: three boxes.
    std::vector<Vec2Int> cells;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) cells.push_back({x, y});
    cells.push_back({4, 0});
    cells.push_back({9, 9});
    const auto rects = TilemapCollider2D::MergeCells(cells);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].min, (Vec2Int{0, 0}));
    EXPECT_EQ(rects[0].size, (Vec2Int{5, 1}));
    EXPECT_EQ(rects[1].min, (Vec2Int{0, 1}));
    EXPECT_EQ(rects[1].size, (Vec2Int{4, 1}));
    EXPECT_EQ(rects[2].size, (Vec2Int{1, 1}));
    // A solid rectangle is one box, however large.
    cells.clear();
    for (int y = -3; y < 5; ++y)
        for (int x = -10; x < 30; ++x) cells.push_back({x, y});
    ASSERT_EQ(TilemapCollider2D::MergeCells(cells).size(), 1u);
    EXPECT_EQ(TilemapCollider2D::MergeCells(cells)[0].size, (Vec2Int{40, 8}));
}

TEST_F(TilemapSolidTest, PaintingRebuildsTheBoxesAndABodyRestsOnTheFloor) {
    Frames(1);
    EXPECT_EQ(collider->shapeCount(), 0);
    Row(-5, 5, -1, ground);
    Row(-5, 5, -2, ground);
    Frames(1);
    ASSERT_EQ(collider->shapeCount(), 1);  // the two rows are one box
    EXPECT_EQ(collider->shapes()[0]->size(), (Vec2{11, 2}));
    RigidBody2D* hero = Hero(0, 3);
    Frames(100);
    EXPECT_NEAR(hero->transform()->position().y, 0.9f, 0.05f);  // feet on the floor's top at y 0
    // Emptying the cells under the hero lets it fall.
    Row(-2, 2, -1, nullptr);
    Row(-2, 2, -2, nullptr);
    Frames(1);
    EXPECT_EQ(collider->shapeCount(), 2);
    Frames(40);
    EXPECT_LT(hero->transform()->position().y, -1.0f);
}

TEST_F(TilemapSolidTest, InvisibleFreeTilesAreNotSolid) {
    Row(-5, 5, -1, free);
    Frames(1);
    EXPECT_EQ(collider->shapeCount(), 0);
    RigidBody2D* hero = Hero(0, 1);
    Frames(40);
    EXPECT_LT(hero->transform()->position().y, -1.0f);
}

TEST_F(TilemapSolidTest, AMapThatStandsStillIsNotRebuilt) {
    Row(0, 3, 0, ground);
    Frames(1);
    BoxCollider2D* box = collider->shapes().at(0);
    Frames(5);
    EXPECT_EQ(collider->shapes().at(0), box);
    // A rebuild reuses the boxes it has: the same component, a new size.
    map->SetTile({4, 0}, ground);
    collider->ProcessTilemapChanges();
    EXPECT_EQ(collider->shapes().at(0), box);
    EXPECT_EQ(box->size(), (Vec2{5, 1}));
}

TEST_F(TilemapSolidTest, OneWayPlatformTilesHoldFromAboveAndLetBodiesUpFromBelow) {
    mapObject->AddComponent<PlatformEffector2D>();
    collider->SetUsedByEffector(true);
    Row(-3, 3, 0, ground);
    Frames(1);
    ASSERT_EQ(collider->shapeCount(), 1);
    EXPECT_TRUE(collider->shapes()[0]->usedByEffector());
    RigidBody2D* below = Hero(0, -2);
    below->SetGravityScale(0);
    below->SetVelocity({0, 6});
    RigidBody2D* above = Hero(2.5f, 3);
    Frames(50);
    EXPECT_GT(below->transform()->position().y, 2.0f);  // passed up through the row
    EXPECT_NEAR(above->transform()->position().y, 1.9f, 0.05f);
}

}  // namespace
