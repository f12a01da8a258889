// The pixel concerto beside a stand-in of the kit 知更鸟原: the intro's
// timing and staircase, the mirror and the hero's cut-out, the screen staves
// and their runs, the halos of the team, the end, the pause, the redraw rate,
// the stairs sprite and the entity pixelation.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>
#include <vector>

#include "content/prefabs/camera_rig.h"
#include "content/prefabs/render_pipeline.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_module.h"
#include "engine/storage/user_folders.h"
#include "game/combat/mainbehavier.h"
#include "game/render/entity_render_texture_pixelator.h"
#include "game/robin/pixel_cells.h"
#include "game/robin/robin_origin_kit.h"
#include "game/robin/robin_pixel_concerto.h"
#include "game/team/game_save_prefs.h"
#include "robin_fx_fixture.h"

namespace {

// Stands in for the kit that owns the show. It is a component on Robin, so a test can destroy it
// alone and leave her object in the scene. It reports a performance all the time, on the ground,
// with no body and no sound wave template, and it ignores energy and doves.
class ConcertoOriginDouble : public sky::Behaviour, public IRobinOriginKit {
    SKY_COMPONENT(ConcertoOriginDouble)
public:
    sky::Vec3 stageGround{};
    Controlable* Body() const override { return nullptr; }
    bool IsPerforming() const override { return true; }
    bool AirbornePerformance() const override { return false; }
    sky::SceneObject* SoundWaveTemplate() const override { return nullptr; }
    void ChangeUltEnergy(float) override {}
    void FireConcertoDove(Mainbehavier*, float) override {}
    sky::Vec3 StageGroundPosition() const override { return stageGround; }
};

using Concerto = RobinPixelConcerto;

// One quad of a canvas in cells: x0, x1, y0, y1.
using CellQuad = std::tuple<int, int, int, int>;

// One Robin at x 0 in front of an orthographic camera 10 units high, with the kit double and the
// concerto on the same object. The tests move the clock either by frames of 0.02 s or by setting
// it and drawing, and read the canvases' vertices directly. The 64 x 36 screen has the 16:9 shape
// of the staves' 320 x 180 grid.
class PixelConcertoTest : public RobinFxFixture {
protected:
    sky::SceneObject* robin = nullptr;
    ConcertoOriginDouble* kit = nullptr;
    Concerto* concerto = nullptr;

    void SetUp() override {
        RobinFxFixture::SetUp();
        sky::Rendering().SetScreenSize(64, 36);
        sky::SceneObject* cam = sky::SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 1, -10});
        cam->AddComponent<sky::Camera>()->orthographicSize = 5;
        robin = Body("Robin", 0);
        auto* box = robin->AddComponent<sky::BoxCollider2D>();
        box->SetSize({1, 1});  // follows the object's scale: 0.8 x 1.6 standing on y 0
        box->SetIsTrigger(true);
        kit = robin->AddComponent<ConcertoOriginDouble>();
        concerto = robin->AddComponent<Concerto>();
        Frames(1);  // the manager's first frame lays out its (empty) team before the tests fill it
    }
    // A figure 0.8 x 1.6 standing on y 0 at x.
    sky::SceneObject* Body(const std::string& name, float x) {
        sky::SpriteRenderer* r = Sprite(name, {x, 0.8f, 0}, 1, 5);
        r->transform()->SetLocalScale({0.8f, 1.6f, 1});
        return r->gameObject();
    }
    Mainbehavier* Ally(const std::string& name, float x) {
        sky::SceneObject* o = Body(name, x);
        auto* m = o->AddComponent<Mainbehavier>();
        m->MaxHealth = m->health = 100;
        manager->Team.emplace_back(o);
        return m;
    }
    // Reads the accepted quads of a canvas back as world cells. Corner 0 and corner 2 are
    // opposite, so two points give the whole rectangle, and the first vertex's colour speaks for
    // the quad.
    static std::vector<CellQuad> Quads(const Concerto::Canvas& c, const std::function<bool(sky::Color)>& accept) {
        std::vector<CellQuad> out;
        for (size_t q = 0; q + 3 < c.vertices.size(); q += 4) {
            if (!accept(c.colors[q])) continue;
            // The canvas keeps its quads in its own space, under Robin's scaled object.
            const sky::Transform* t = c.root->transform();
            const sky::Vec3 bl = t->TransformPoint(c.vertices[q]), tr = t->TransformPoint(c.vertices[q + 2]);
            auto cell = [](float v) { return RobinPixelCells::N(v / Concerto::Pixel); };
            // Under a negative x scale the left corner lands on the right, so x is sorted; y needs
            // no sorting, as the tests keep its scale positive. With a Pixel of 0.08, a corner at
            // x 0.4 becomes cell 5, and rounding absorbs the float error of the transforms.
            out.emplace_back(cell(std::min(bl.x, tr.x)), cell(std::max(bl.x, tr.x)), cell(bl.y), cell(tr.y));
        }
        return out;
    }
    // The staircase's purple rows and shadows (the doves share its lilac).
    static bool StairColour(sky::Color c) {
        return std::abs(c.r - Concerto::Purple.r) < 1e-4f && std::abs(c.g - Concerto::Purple.g) < 1e-4f;
    }
    // The world layers at a point of the intro (intro of 10 s).
    void DrawAt(float progress) {
        // Sets the clock and draws at once, without a frame, so the redraw interval plays no part.
        // At progress 0.6 of a 10 s intro the clock reads 6 s.
        concerto->clock = progress * concerto->introDuration;
        concerto->Draw();
    }
};

TEST_F(PixelConcertoTest, TheIntroStaircaseRevealsFadesAndIsGoneByPointNineFour) {
    concerto->Begin(kit, 0.05f, {});
    EXPECT_FLOAT_EQ(concerto->introDuration, 0.1f);
    concerto->Begin(kit, 10, {});
    DrawAt(0.6f);
    EXPECT_NEAR(concerto->StaircaseOpacity(), 0.905f, 0.001f);
    const size_t revealed = Quads(*concerto->back, StairColour).size();
    EXPECT_GE(revealed, 35u * 4) << "every step and the landing: three purple rows and a shadow";
    DrawAt(0.1f);
    EXPECT_LT(Quads(*concerto->back, StairColour).size(), revealed / 2) << "the staircase grows from its middle";
    EXPECT_GT(Quads(*concerto->back, StairColour).size(), 0u);
    for (float p : {0.94f, 1.0f}) {
        DrawAt(p);
        EXPECT_FLOAT_EQ(concerto->StaircaseOpacity(), 0) << p;
        // The colour test does not look at alpha, so an empty list means the rows are not drawn at
        // all, rather than drawn transparent.
        EXPECT_TRUE(Quads(*concerto->back, StairColour).empty()) << p;
    }
}

// Facing left the staircase is the mirror image about the feet (x 0), and in
// neither facing does a row cover the hero's box.
TEST_F(PixelConcertoTest, FacingLeftMirrorsTheStaircaseAboutTheFeetAndNoRowCoversTheHero) {
    concerto->Begin(kit, 10, {});
    DrawAt(0.4f);
    const std::vector<CellQuad> right = Quads(*concerto->back, StairColour);
    robin->transform()->SetLocalScale({-0.8f, 1.6f, 1});
    // Begin takes the facing from the sign of the x scale, so the show starts again after the
    // flip.
    concerto->Begin(kit, 10, {});
    EXPECT_FLOAT_EQ(concerto->stairFacing, -1);
    DrawAt(0.4f);
    const std::vector<CellQuad> left = Quads(*concerto->back, StairColour);
    ASSERT_GT(right.size(), 100u);
    std::multiset<CellQuad> mirrored, seen(left.begin(), left.end());
    // Mirroring negates and swaps the x edges: a row over cells 6 to 9 becomes -9 to -6. Multisets
    // ignore the drawing order yet still count quads that cover the same cells.
    for (const auto& [x0, x1, y0, y1] : right) mirrored.emplace(-x1, -x0, y0, y1);
    EXPECT_EQ(mirrored, seen);
    // The box: x -0.4 .. 0.4, y 0 .. 1.6, in cells -5 .. 5 and 0 .. 20.
    for (const auto* quads : {&right, &left})
        for (const auto& [x0, x1, y0, y1] : *quads) {
            // The comparisons are strict, so a row ending at cell -5 or starting at cell 5 touches
            // the box without crossing it.
            const bool crosses = x0 < 5 && x1 > -5 && y0 < 20 && y1 > 0;
            EXPECT_FALSE(crosses) << x0 << ".." << x1 << " x " << y0 << ".." << y1;
        }
}

TEST_F(PixelConcertoTest, TheScreenStavesComeAfterOnePointTwoSecondsLayerByLayer) {
    concerto->Begin(kit, 4, {});
    Frames(60);  // 1.2 s
    EXPECT_EQ(concerto->screenMusic->QuadCount(), 0);
    Frames(5);
    const int first = concerto->screenMusic->QuadCount();
    EXPECT_GT(first, 0) << "layer 0 from 1.2 s";
    Frames(25);  // 1.8 s: all five
    EXPECT_GT(concerto->screenMusic->QuadCount(), first * 3);
    for (size_t v = 0; v < concerto->screenMusic->vertices.size(); ++v)
        ASSERT_LE(concerto->screenMusic->colors[v].a, 0.7f + 1e-4f);
    struct Row {
        float clock;
        int layer;
        bool in;
    } rows[] = {{1.2f, 0, false}, {1.21f, 0, true}, {1.47f, 4, false}, {1.5f, 4, true}, {1.8f, 0, true}};
    // Layer 0 starts just after 1.2 s and layer 4 between 1.47 and 1.5 s. Setting the clock by
    // hand tests each edge without depending on the sum of many frame steps.
    for (const Row& r : rows) {
        concerto->clock = r.clock;
        EXPECT_EQ(concerto->ScreenLayerAppear(r.layer) > 0, r.in) << r.layer << " at " << r.clock;
    }
    concerto->clock = 1.8f;
    EXPECT_FLOAT_EQ(concerto->ScreenLayerAppear(0), 1) << "each comes in over 0.5 s";
}

TEST_F(PixelConcertoTest, ScreenLinesCostOneQuadPerRowRunAndDrawAJointOnce) {
    concerto->Begin(kit, 4, {});
    concerto->screenMusic->Clear();
    // With an identity matrix the vertices stay in viewport units, so multiplying by 320 and 180
    // gives the cells back.
    concerto->screenViewportToLocal = sky::Mat4::Identity();  // local = viewport
    // ScreenLine remembers the last cell it drew so that the next line can leave out their joint;
    // a cell left from an earlier line could swallow the first one here.
    concerto->hasLastScreenPixel = false;
    const sky::Color gold = Concerto::Gold;
    concerto->ScreenLine({0, 0}, {10.0f / 320, 2.0f / 180}, gold);
    EXPECT_EQ(concerto->screenMusic->QuadCount(), 3) << "three rows, three runs";
    // This line starts where the first ended. It spans cells 10 to 20 of row 2 but skips 10, so it
    // adds ten cells to the first line's eleven in a single quad.
    concerto->ScreenLine({10.0f / 320, 2.0f / 180}, {20.0f / 320, 2.0f / 180}, gold);
    EXPECT_EQ(concerto->screenMusic->QuadCount(), 4);
    int cells = 0;
    std::set<std::pair<int, int>> unique;
    const auto& v = concerto->screenMusic->vertices;
    for (size_t q = 0; q + 3 < v.size(); q += 4) {
        // Corner 1 of a screen quad is the right end of its bottom edge, and x1 is exclusive.
        const int x0 = RobinPixelCells::N(v[q].x * 320), x1 = RobinPixelCells::N(v[q + 1].x * 320);
        const int y = RobinPixelCells::N(v[q].y * 180);
        EXPECT_EQ(RobinPixelCells::N(v[q + 2].y * 180), y + 1) << "one cell high";
        for (int x = x0; x < x1; ++x) unique.emplace(x, y), ++cells;
    }
    EXPECT_EQ(cells, 21);
    EXPECT_EQ(unique.size(), 21u) << "the joint (10, 2) is drawn once";
}

// Robin herself never gets a halo; an ally who dies, leaves the team or walks
// beyond 18 units loses it at the next tick.
TEST_F(PixelConcertoTest, HalosFollowTheVisibleTeamAndLeaveAtTheNextTick) {
    manager->Team.emplace_back(robin);
    Mainbehavier* dying = Ally("Dying", 2);
    Mainbehavier* leaving = Ally("Leaving", -3);
    Mainbehavier* walking = Ally("Walking", 5);
    Mainbehavier* staying = Ally("Staying", -6);
    concerto->Begin(kit, 1, {});
    concerto->Unfold({0, 0, 0});
    Frames(1);
    ASSERT_EQ(concerto->allyVisuals.size(), 4u);
    EXPECT_EQ(robin->transform()->Find(Concerto::kAllyName), nullptr);
    EXPECT_NE(staying->transform()->Find(Concerto::kAllyName), nullptr);
    // Each ally loses one condition only: health, membership or distance. The 18.5 counts from x
    // 0, where Robin and the stage ground both are.
    dying->health = 0;
    std::erase(manager->Team, sky::Ref<sky::SceneObject>(leaving->gameObject()));
    walking->transform()->SetPosition({18.5f, 0.8f, 0});
    Frames(1);
    ASSERT_EQ(concerto->allyVisuals.size(), 1u);
    EXPECT_EQ(concerto->allyVisuals[0].target.Get(), staying);
    // The list is short of the three at once, while their halo objects get one more frame to be
    // destroyed.
    Frames(1);
    for (Mainbehavier* gone : {dying, leaving, walking})
        EXPECT_EQ(gone->transform()->Find(Concerto::kAllyName), nullptr) << gone->name();
    manager->Team.clear();
    Frames(1);
    EXPECT_TRUE(concerto->allyVisuals.empty()) << "an empty team keeps no halo";
}

TEST_F(PixelConcertoTest, EndDuringTheIntroFadesItAllAndUnfoldStillSwitchesToTheStage) {
    concerto->Begin(kit, 4, {});
    Frames(50);  // 1 s
    const float stairs = concerto->StaircaseOpacity();
    concerto->End();
    Frames(10);  // 0.2 s of 0.4
    EXPECT_NEAR(concerto->Fade(), 0.5f, 1e-4f);
    EXPECT_NEAR(concerto->StaircaseOpacity(), 0.5f * stairs, 0.02f);
    // Unfolding while the end runs moves the show to the stage without cancelling the fade, which
    // still finishes 0.4 s after End.
    concerto->Unfold({1, 0, 0});
    EXPECT_TRUE(concerto->blooming);
    EXPECT_TRUE(concerto->ending);
    EXPECT_FLOAT_EQ(concerto->ground.x, 1);
    Frames(10);
    EXPECT_FALSE(concerto->active);
    EXPECT_FALSE(concerto->back->root->activeSelf());
    EXPECT_FALSE(concerto->screenMusic->root->activeSelf());
}

TEST_F(PixelConcertoTest, ThePauseFreezesThePictureAndResumesWhereItStood) {
    // The menu pause stops scaled time, but the panel lock does not, so the concerto has to watch
    // the lock itself or its clock would run on.
    for (Hold hold : {Hold::MenuPause, Hold::PanelLock}) {
        SCOPED_TRACE(Name(hold));
        concerto->Begin(kit, 4, {});
        Frames(20);
        SetHold(hold);
        Frames(1);
        const float clock = concerto->clock;
        const std::vector<sky::Vec3> picture = concerto->back->vertices;
        Frames(30);
        EXPECT_FLOAT_EQ(concerto->clock, clock);
        EXPECT_EQ(concerto->back->vertices, picture);
        SetHold(Hold::None);
        Frames(1);
        EXPECT_NEAR(concerto->clock, clock + 0.02f, 1e-5f);
    }
}

TEST_F(PixelConcertoTest, AtSixtyFramesASecondTheWorldLayersChangeEveryThirdFrame) {
    concerto->Begin(kit, 4, {});
    const int atBegin = concerto->worldRedraws;
    std::vector<int> redrawn;
    for (int f = 1; f <= 12; ++f) {
        const int before = concerto->worldRedraws;
        Frames(1, 1.0f / 60);
        if (concerto->worldRedraws != before) redrawn.push_back(f);
    }
    // Three frames at 60 a second are 0.05 s, a redraw rate of 20 a second.
    EXPECT_EQ(redrawn, (std::vector<int>{1, 4, 7, 10}));
    EXPECT_EQ(concerto->worldRedraws - atBegin, 4);
}

TEST_F(PixelConcertoTest, TheStairsSpriteHidesForTheShowAndTheShowStopsWithoutItsOwner) {
    for (bool hiddenBefore : {false, true}) {
        sky::SpriteRenderer* stairs = Sprite(Concerto::kStairsChild, {0, 0, 0});
        stairs->transform()->SetParent(robin->transform());
        stairs->SetEnabled(!hiddenBefore);
        concerto->Begin(kit, 4, {});
        EXPECT_FALSE(stairs->enabled());
        Frames(3);
        concerto->StopImmediate();
        // The sprite gets back the state it had before the show, so one that was hidden stays
        // hidden.
        EXPECT_EQ(stairs->enabled(), !hiddenBefore);
        sky::Destroy(stairs->gameObject());
        // The frame lets the destruction finish, or the next pass would have two children of the
        // same name.
        Frames(1);
    }
    concerto->Begin(kit, 4, {});
    // Only the component goes; Robin and the concerto live on, and the next tick finds the owner
    // gone and stops.
    sky::Destroy(kit);
    Frames(1);
    EXPECT_FALSE(concerto->active);
}

TEST_F(PixelConcertoTest, TheWorldLayersJoinThePixelationAtEveryBeginAndEachHaloOnce) {
    // Settings go to a temporary folder, and the stored switch is removed so that an earlier run
    // cannot turn the pixelator off.
    sky::UserFolders::Override(std::filesystem::path(::testing::TempDir()) / "robin_concerto_settings");
    GameSavePrefs::DeleteKey(EntityRenderTexturePixelator::EnabledPrefsKey);
    content::InstallRenderPipeline();
    sky::SceneObject* rig = content::BuildCameraRig(10, {-100, -100}, {100, 100});
    auto* pixelator = rig->GetComponentInChildren<EntityRenderTexturePixelator>();
    ASSERT_TRUE(pixelator);
    Frames(7);
    ASSERT_TRUE(pixelator->entityCamera);
    pixelator->initialRefreshDuration = 0;
    pixelator->rendererRefreshInterval = 1e6f;
    pixelator->nextRendererRefreshTime = 1e9f;  // no scan finds them: only registration lists them
    // Forgets one renderer; an emptied list would make the pixelator scan again.
    auto forget = [&](const sky::Renderer* r) {
        std::erase_if(pixelator->entityRenderers, [r](const auto& e) { return e.Get() == r; });
    };
    auto listed = [&](const sky::MeshRenderer* r) {
        int n = 0;
        for (const auto& e : pixelator->entityRenderers) n += e.Get() == r ? 1 : 0;
        return n;
    };
    Mainbehavier* ally = Ally("Ally", 3);
    for (int begin = 0; begin < 2; ++begin) {
        // Dropped from the list before the second Begin, the canvases can be back in it only if
        // that Begin registers them again. On the first pass they may not exist yet.
        if (concerto->back) forget(concerto->back->renderer.Get()), forget(concerto->front->renderer.Get());
        concerto->Begin(kit, 1, {});
        EXPECT_EQ(listed(concerto->back->renderer.Get()), 1) << begin;
        EXPECT_EQ(listed(concerto->front->renderer.Get()), 1) << begin;
    }
    concerto->Unfold({});
    Frames(1);
    ASSERT_EQ(concerto->allyVisuals.size(), 1u);
    const sky::MeshRenderer* halo = concerto->allyVisuals[0].canvas->renderer.Get();
    EXPECT_EQ(listed(halo), 1);
    // An ally's sprite has order 5, so the halo lies at 4, just behind it.
    EXPECT_EQ(halo->sortingOrder, ally->gameObject()->GetComponent<sky::SpriteRenderer>()->sortingOrder - 1);
    forget(halo);
    Frames(3);
    EXPECT_EQ(listed(halo), 0) << "a halo registers once";
    sky::UserFolders::Override({});
}

}  // namespace
