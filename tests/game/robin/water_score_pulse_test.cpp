/*
 * Checks the expanding ring of staff lines and notes that a pulse draws as a mesh of square cells.
 * The tests start a pulse through the static Play and then look it up in the scene. For the curves
 * and the drawing they set its age by hand and call CurrentRadius, Alpha or Draw directly, so
 * those results don't depend on frame timing. The lifetime test runs real frames instead, and the
 * last test builds a camera rig to see the pulse listed for pixelation.
 */
#include "game/robin/robin_water_score_pulse.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/prefabs/camera_rig.h"
#include "content/prefabs/render_pipeline.h"
#include "engine/storage/user_folders.h"
#include "game/render/entity_render_texture_pixelator.h"
#include "game/team/game_save_prefs.h"
#include "robin_fx_fixture.h"

namespace {

class WaterPulseTest : public RobinFxFixture {
protected:
    // Keeps the last pulse of the search. The first test has two alive at once, so it counts on
    // the newer one being listed last. Null means that none is alive.
    RobinWaterScorePulse* Newest() const {
        RobinWaterScorePulse* found = nullptr;
        for (RobinWaterScorePulse* e : sky::FindObjectsOfType<RobinWaterScorePulse>()) found = e;
        return found;
    }
    RobinWaterScorePulse* Play(float radius, sky::SpriteRenderer* source = nullptr) {
        RobinWaterScorePulse::Play({0, 0, 0}, source, radius);
        return Newest();
    }
};

TEST_F(WaterPulseTest, RadiusIsAtLeastHalfAUnitAndTheRingGrowsInThreeTenths) {
    RobinWaterScorePulse* small = Play(0.2f);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->gameObject()->name(), "知更鸟·范围乐谱水波");
    EXPECT_FLOAT_EQ(small->radius, 0.5f);
    RobinWaterScorePulse* pulse = Play(4);
    // With radius 4 the ring follows 4 x (0.22 + 0.78 x (1 - (1 - q)^2)), q = age / 0.3. At 0.15 s
    // q is 0.5, which gives 4 x 0.805 = 3.22. Alpha runs on p = age / 0.65 instead: 0.53625 s is p
    // = 0.825, midway between 0.65 and 1, and 0.42 s is p = 0.646, just before the fade-out.
    struct Row {
        float age, radius, alpha;
    } rows[] = {
        {0, 0.88f, 0}, {0.15f, 4 * (0.22f + 0.78f * 0.75f), 1}, {0.3f, 4, 1}, {0.42f, 4, 1},
        {0.039f, 4 * (0.22f + 0.78f * (1 - 0.87f * 0.87f)), 1},  // p = 0.06: faded in
        {0.53625f, 4, 0.5f},                                         // halfway through the fade-out
        {0.65f, 4, 0},
    };
    for (const Row& r : rows) {
        pulse->age = r.age;
        EXPECT_NEAR(pulse->CurrentRadius(), r.radius, 1e-3f) << r.age;
        EXPECT_NEAR(pulse->Alpha(), r.alpha, 1e-3f) << r.age;
    }
    pulse->age = 0.0195f;  // p = 0.03: S(0.5)
    EXPECT_NEAR(pulse->Alpha(), 0.5f, 1e-3f);
}

TEST_F(WaterPulseTest, StaffLinesHaveSixtyFourToOneThousandCellsAndNoUVs) {
    // One cell of radius is 1/12 unit, where the formula gives ceil(9.42) = 10, raised to the
    // minimum of 64. Radius 50 would need 5655 and is cut to 1024.
    EXPECT_EQ(RobinWaterScorePulse::StaffCellCount(RobinWaterScorePulse::Pixel), 64);
    EXPECT_EQ(RobinWaterScorePulse::StaffCellCount(1), 114);  // ceil(12 x 2 pi x 1.5)
    EXPECT_EQ(RobinWaterScorePulse::StaffCellCount(50), 1024);
    RobinWaterScorePulse* pulse = Play(0.5f);
    // The pulse may already have drawn, so both the quads and the record of taken cells are
    // emptied before counting.
    pulse->quads.Clear();
    pulse->cells.Clear();
    // A circle of radius 0.1 is only about 2.4 cells wide, so many of the 64 points land in the
    // same cell, and a repeated cell must not add another quad.
    for (int k = 0; k < 64; ++k) {
        const float theta = 6.2831853f * k / 64;
        pulse->Cell(0.1f * std::cos(theta), 0.1f * std::sin(theta), RobinWaterScorePulse::Gold);
    }
    EXPECT_EQ(pulse->quads.QuadCount(), pulse->cells.Count());  // each cell once
    EXPECT_LT(pulse->cells.Count(), 64);

    pulse->age = 0.2f;
    pulse->Draw();
    const sky::Mesh& mesh = *pulse->mesh;
    EXPECT_EQ(mesh.name, "像素环形五线谱");
    EXPECT_TRUE(mesh.uv.empty());
    // Each cell is a quad of its own: four vertices and two triangles, with no vertices shared
    // between neighbours.
    EXPECT_EQ(mesh.triangles.size(), mesh.vertices.size() / 4 * 6);
    // Cells are anchored at their lower left corner on the 1/12 grid.
    const float cell = RobinWaterScorePulse::Pixel;
    // 97 leaves 1 when divided by 4, so successive samples step through all four corners of a
    // quad.
    for (size_t v = 0; v < mesh.vertices.size(); v += 97) {
        EXPECT_NEAR(mesh.vertices[v].x / cell, std::round(mesh.vertices[v].x / cell), 1e-3f) << v;
        EXPECT_NEAR(mesh.vertices[v].y / cell, std::round(mesh.vertices[v].y / cell), 1e-3f) << v;
    }
}

TEST_F(WaterPulseTest, GlyphsUseGoldAndPearlAndMayCoverStaffCells) {
    RobinWaterScorePulse* pulse = Play(3);
    pulse->age = 0.3f;
    pulse->Draw();
    int pearl = 0, gold = 0, blue = 0;
    // One colour is read per quad, from the first of its four vertices. Alpha is left out of the
    // comparisons because it changes with age.
    for (size_t i = 0; i < pulse->mesh->colors.size(); i += 4) {
        const sky::Color c = pulse->mesh->colors[i];
        if (c.r == RobinWaterScorePulse::Pearl.r && c.g == RobinWaterScorePulse::Pearl.g) ++pearl;
        else if (c.g == RobinWaterScorePulse::Gold.g) ++gold;
        else if (c.b == RobinWaterScorePulse::StaffBlue.b) ++blue;
    }
    // Four pearl glyphs of a head and a stem each, drawn whole over the staff
    // cells beneath them.
    EXPECT_EQ(pearl, 4 * 2);
    // Radius 3 samples 340 cells to a circle, well above the minimum of 64, so more than 320 gold
    // quads are expected.
    EXPECT_GT(gold, 5 * 64);
    EXPECT_GT(blue, 0);
}

TEST_F(WaterPulseTest, SortsOneInFrontOfItsSourceAndOwnsItsMeshAndMaterial) {
    sky::SpriteRenderer* hero = Sprite("Hero", {0, 0, 0}, 1, 3);
    RobinWaterScorePulse* pulse = Play(2, hero);
    auto* renderer = pulse->gameObject()->GetComponent<sky::MeshRenderer>();
    EXPECT_EQ(renderer->sortingOrder, 4);
    EXPECT_EQ(renderer->sortingLayerName(), "Entity");
    EXPECT_EQ(pulse->gameObject()->GetComponent<sky::MeshFilter>()->mesh, pulse->mesh);
    // Weak pointers don't keep the mesh and material alive, so they expire only if the pulse lets
    // go of both when it ends. The raw pulse pointer must not be used after these frames.
    std::weak_ptr<sky::Mesh> mesh = pulse->mesh;
    std::weak_ptr<sky::Material> material = pulse->material;
    Frames(40);  // 0.8 s: past its life
    EXPECT_FALSE(Newest());
    EXPECT_TRUE(mesh.expired());
    EXPECT_TRUE(material.expired());

    // Without a source the renderer has to keep its defaults, which are read from a fresh renderer
    // rather than written down here.
    RobinWaterScorePulse* plain = Play(2);
    auto* fresh = sky::SceneObject::Create("fresh")->AddComponent<sky::MeshRenderer>();
    EXPECT_EQ(plain->gameObject()->GetComponent<sky::MeshRenderer>()->sortingOrder, fresh->sortingOrder);
    EXPECT_EQ(plain->gameObject()->GetComponent<sky::MeshRenderer>()->sortingLayerID(), fresh->sortingLayerID());
}

TEST_F(WaterPulseTest, TheEntityPixelationListsThePulseOnce) {
    // Settings go to a temporary folder and the stored switch is deleted, so the pixelator starts
    // from its default and the user's own settings aren't touched.
    sky::UserFolders::Override(std::filesystem::path(::testing::TempDir()) / "robin_pulse_settings");
    GameSavePrefs::DeleteKey(EntityRenderTexturePixelator::EnabledPrefsKey);
    content::InstallRenderPipeline();
    sky::SceneObject* rig = content::BuildCameraRig(10, {-100, -100}, {100, 100});
    auto* pixelator = rig->GetComponentInChildren<EntityRenderTexturePixelator>();
    ASSERT_TRUE(pixelator);
    Frames(7);
    ASSERT_TRUE(pixelator->entityCamera);
    // Empties the list so that only what Play adds is counted. No frame runs after Play, so the
    // pulse must be listed by the time Play returns.
    pixelator->entityRenderers.clear();
    RobinWaterScorePulse* pulse = Play(2, Sprite("Hero", {0, 0, 0}, 1, 3));
    auto* renderer = pulse->gameObject()->GetComponent<sky::MeshRenderer>();
    int listed = 0;
    for (const auto& r : pixelator->entityRenderers) listed += r.Get() == renderer ? 1 : 0;
    EXPECT_EQ(listed, 1);
    sky::UserFolders::Override({});
}

}  // namespace
