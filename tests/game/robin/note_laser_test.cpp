// The note laser: its growth to full length, one strike per foe in its box,
// the fade over the end of its life, the smallest cell and the quads of one
// frame of its drawing.
#include <gtest/gtest.h>

#include <memory>

#include "robin_projectile_fixture.h"

namespace {

class NoteLaserTest : public RobinProjectileFixture {
protected:
    RobinNoteLaser* Fire(sky::Vec2 at) {
        hero->transform()->SetPosition({at.x, at.y, 0});
        RobinNoteLaser* laser = Laser(at);
        laser->Launch(hero, 1);
        return laser;
    }
    void Frames(int n) { engine.StepFrames(n, 0.02f); }
};

TEST_F(NoteLaserTest, GrowsToItsLengthAndStrikesEachFoeInItsBoxOnce) {
    auto* near = Standing("Near", 3);
    auto* twoBoxes = Standing("TwoBoxes", 11);
    twoBoxes->gameObject()->AddComponent<sky::CircleCollider2D>()->SetRadius(0.4f);
    auto* beyond = Standing("Beyond", 13.5f);
    RobinNoteLaser* laser = Fire({0, 1});
    EXPECT_NEAR(laser->VisibleLength(), 0.06f, 1e-6f);  // one cell at launch
    EXPECT_EQ(near->hits, 0);
    laser->age = 0.035f;
    EXPECT_NEAR(laser->VisibleLength(), 6, 1e-4f);  // half way: smoothstep 0.5
    laser->age = 0;
    Frames(4);  // 0.08 s: full length
    EXPECT_FLOAT_EQ(laser->VisibleLength(), 12);
    Frames(10);
    EXPECT_EQ(near->hits, 1);
    EXPECT_EQ(twoBoxes->hits, 1);
    EXPECT_EQ(beyond->hits, 0);
    EXPECT_EQ(near->last.selfelement, Mainbehavier::Element::风);
}

TEST_F(NoteLaserTest, FadesAfterMoreThanHalfItsLifeAndEndsWithItsMesh) {
    RobinNoteLaser* laser = Fire({0, 1});
    sky::MeshFilter* filter = laser->gameObject()->GetComponent<sky::MeshFilter>();
    ASSERT_EQ(filter->mesh, laser->mesh);
    EXPECT_EQ(laser->mesh->name, RobinNoteLaser::kMeshName);
    // The centre line of the first column is drawn at the beam's opacity.
    auto lineAlpha = [&](float age) {
        laser->age = age;
        laser->Draw();
        return laser->quads.colors[7 * 4].a;
    };
    EXPECT_FLOAT_EQ(lineAlpha(0.2f), 1);
    EXPECT_FLOAT_EQ(lineAlpha(0.45f * 0.55f), 1);
    EXPECT_NEAR(lineAlpha(0.45f * 0.775f), 0.5f, 1e-4f);
    EXPECT_GT(lineAlpha(0.44f), 0);
    laser->age = 0;
    sky::Ref<RobinNoteLaser> ref = laser;
    const std::weak_ptr<sky::Mesh> mesh = laser->mesh;
    Frames(23);  // 0.46 s
    EXPECT_FALSE(ref);
    EXPECT_TRUE(mesh.expired());  // the laser's mesh goes with it
}

TEST_F(NoteLaserTest, SourceDownEndsTheBeam) {
    RobinNoteLaser* laser = Fire({0, 1});
    sky::Ref<RobinNoteLaser> ref = laser;
    hero->health = 0;
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(NoteLaserTest, CellsNeverShrinkBelowTheSmallest) {
    RobinNoteLaser* laser = Laser({0, 1});
    laser->pixelSize = 0.01f;
    laser->Launch(hero, 1);
    EXPECT_FLOAT_EQ(laser->CellSize(), 0.03f);
    const sky::Vec3 a = laser->quads.vertices[0], c = laser->quads.vertices[2];
    EXPECT_NEAR(c.x - a.x, 0.03f, 1e-6f);  // the first glow band, one column wide
}

// At 0.4 s the muzzle flash and the launch rings are over: 200 columns of 8
// quads, 144 of them with two sparkles, and eight notes, three of them with
// their stem (4 quads) and five with the head alone.
TEST_F(NoteLaserTest, OneFrameDrawsTheQuadsOfTheRecipe) {
    RobinNoteLaser* laser = Fire({0, 1});
    Frames(20);
    ASSERT_NEAR(laser->age, 0.4f, 1e-4f);
    const int quads = 200 * 8 + 144 * 2 + 3 * 4 + 5;
    EXPECT_EQ(laser->quads.QuadCount(), quads);
    EXPECT_EQ(laser->mesh->vertices.size(), static_cast<size_t>(quads * 4));
    EXPECT_EQ(laser->mesh->triangles.size(), static_cast<size_t>(quads * 6));
    laser->age = 0;
    laser->Draw();
    EXPECT_GT(laser->quads.QuadCount(), 2);  // one column, the notes skipped, the muzzle plus and a ring
}

TEST_F(NoteLaserTest, PauseAndLockHoldTheBeam) {
    for (Hold hold : {Hold::MenuPause, Hold::PanelLock}) {
        auto* foe = Standing("Foe", 4);
        RobinNoteLaser* laser = Fire({0, 1});
        SetHold(hold);
        Frames(10);
        EXPECT_FLOAT_EQ(laser->age, 0);
        EXPECT_EQ(foe->hits, 0);
        SetHold(Hold::None);
        Frames(10);
        EXPECT_EQ(foe->hits, 1);
        sky::Destroy(foe->gameObject());
        Frames(20);
    }
}

}  // namespace
