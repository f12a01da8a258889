// Meshes of images and effects, custom graphics, raycast filters, world-space canvases.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/render.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_render.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace sky;

namespace {

// Rebuilds graphics directly and checks the vertices they produce, then casts rays at canvases
// through the event system. This helper adds up the absolute area of each triangle in x and y, so
// winding does not matter, but overlapping triangles count twice. Comparing areas lets the fill,
// slice and tile tests check coverage without fixing how the mesh is cut up. A changed setting
// shows in the mesh only after another Rebuild, so each change is followed by one before the next
// look at the mesh.
float MeshArea(const VertexHelper& vh) {
    float area = 0;
    const auto& v = vh.vertices();
    const auto& i = vh.indices();
    for (size_t k = 0; k + 2 < i.size(); k += 3) {
        Vec3 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

struct GraphicTest : sky::test::UITest {
    Image* MakeImage(Vec2 size) {
        return MakeRect("Image", static_cast<RectTransform*>(nullptr), size)->gameObject()->AddComponent<Image>();
    }
    // The sprite covers its whole texture, so uv coordinates run from 0 to 1 across it, which the
    // uv checks below depend on.
    static SpritePtr SpriteOf(int w, int h) {
        return Sprite::Create(Texture::Create(w, h), {0, 0, float(w), float(h)}, {0, 0}, 100);
    }
};

struct RadialCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    // The expected share of the full rectangle, not of a circle: the fill is cut from the square
    // image, so a full sweep covers all of it.
    float areaFraction;
    int side;  // -1: every vertex left of the centre (x <= 0), +1 right, 0 unchecked
};

class RadialCases : public GraphicTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RadialCases, CoversTheSweptShare) {
    const RadialCase& c = GetParam();
    Image* img = MakeImage({40, 40});
    img->type = ImageType::Filled;
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->SetFillAmount(c.amount);
    img->Rebuild();
    // The image is 40 x 40 = 1600, so an eighth should cover 200.
    EXPECT_NEAR(MeshArea(img->mesh()), c.areaFraction * 1600, 0.5f);
    for (const UIVertex& v : img->mesh().vertices()) {
        // The small slack lets vertices on the centre line be off by rounding.
        if (c.side < 0) {
            EXPECT_LE(v.position.x, 1e-3f);
        }
        if (c.side > 0) {
            EXPECT_GE(v.position.x, -1e-3f);
        }
    }
}

// Origin 0 of the full sweep is the bottom and origin 2 the top. Clockwise from the bottom runs up
// the left side, hence side -1, while clockwise from the top runs down the right side, hence +1.
// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadialCases,
    ::testing::Values(RadialCase{"full_circle", FillMethod::Radial360, 0, true, 1, 1, 0},
                      RadialCase{"eighth_from_bottom_cw", FillMethod::Radial360, 0, true, 0.125f, 0.125f, -1},
                      RadialCase{"quarter_from_bottom_ccw", FillMethod::Radial360, 0, false, 0.25f, 0.25f, 1},
                      RadialCase{"half_from_top", FillMethod::Radial360, 2, true, 0.5f, 0.5f, 1},
                      RadialCase{"half_of_a_half_disc", FillMethod::Radial180, 0, true, 0.5f, 0.5f, -1},
                      RadialCase{"corner_half", FillMethod::Radial90, 0, true, 0.5f, 0.5f, 0},
                      RadialCase{"empty", FillMethod::Radial360, 0, true, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicTest, LinearFillAndPreserveAspect) {
    Image* img = MakeImage({40, 40});
    img->sprite = SpriteOf(20, 10);
    img->preserveAspect = true;
    img->Rebuild();
    ASSERT_EQ(img->mesh().currentVertCount(), 4);
    // The 20 x 10 sprite keeps its 2:1 shape inside 40 x 40 and becomes 40 x 20, so y runs from
    // -10 to 10. Vertex 0 is the lower left corner and vertex 2 the upper right.
    EXPECT_EQ(img->mesh().vertices()[0].position, (Vec3{-20, -10, 0}));
    EXPECT_EQ(img->mesh().vertices()[2].position, (Vec3{20, 10, 0}));
    img->preserveAspect = false;
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Horizontal;
    img->fillOrigin = 1;
    img->SetFillAmount(0.25f);
    img->Rebuild();
    // Origin 1 fills from the right: a quarter of 40 is 10, leaving x from 10 to 20. The texture
    // is cut along with it, so u starts at 0.75 and the picture is not squeezed.
    EXPECT_EQ(img->mesh().vertices()[0].position, (Vec3{10, -20, 0}));
    EXPECT_EQ(img->mesh().vertices()[0].uv0, (Vec2{0.75f, 0}));
    img->SetFillAmount(std::nanf(""));  // refused
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.25f);
    img->SetFillAmount(3);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
}

TEST_F(GraphicTest, SlicedKeepsBordersAndSkipsTheCentreWhenAsked) {
    Image* img = MakeImage({10, 6});
    img->sprite = SpriteOf(6, 6);
    img->sprite->border = {2, 2, 2, 2};
    img->type = ImageType::Sliced;
    img->Rebuild();
    // Nine patches of four vertices each.
    EXPECT_EQ(img->mesh().currentVertCount(), 36);
    EXPECT_NEAR(MeshArea(img->mesh()), 60, 1e-3f);
    img->fillCenter = false;
    img->Rebuild();
    EXPECT_EQ(img->mesh().currentVertCount(), 32);
    // The centre is what the borders leave over, 10 - 4 = 6 by 6 - 4 = 2, and one patch of four
    // vertices goes with it.
    EXPECT_NEAR(MeshArea(img->mesh()), 60 - 6 * 2, 1e-3f);
    // Borders wider than the rectangle shrink together: exactly the borders, no centre.
    img->rectTransform().SetSizeDelta({2, 2});
    img->Rebuild();
    // Borders of 2 + 2 on a side of 2 are halved to 1 each. The edge and centre patches then have
    // no size and are left out, leaving four corners of area 1.
    EXPECT_EQ(img->mesh().currentVertCount(), 16);
    EXPECT_NEAR(MeshArea(img->mesh()), 4, 1e-3f);
}

TEST_F(GraphicTest, TiledRepeatsTheSpriteAndCutsTheLastTiles) {
    Image* img = MakeImage({10, 6});
    img->sprite = SpriteOf(4, 4);
    img->type = ImageType::Tiled;
    img->Rebuild();
    // 10 / 4 needs 3 columns and 6 / 4 needs 2 rows, with four vertices for each tile.
    EXPECT_EQ(img->mesh().currentVertCount(), 3 * 2 * 4);
    EXPECT_NEAR(MeshArea(img->mesh()), 60, 1e-3f);
    // The last column is half a tile: half the texture across.
    EXPECT_FLOAT_EQ(img->mesh().vertices()[8].uv0.x, 0);
    // Tiles are laid out along the row first, so the third column starts at vertex 8 and vertex 10
    // is its far corner. That tile is 2 of 4 units wide, giving u = 0.5.
    EXPECT_FLOAT_EQ(img->mesh().vertices()[10].uv0.x, 0.5f);
}

TEST_F(GraphicTest, OutlineAndShadowCopyTheMeshBehindIt) {
    Image* img = MakeImage({10, 10});
    auto* outline = img->gameObject()->AddComponent<Outline>();
    outline->effectDistance = {2, 1};
    outline->effectColor = Color{0, 0, 0, 1};
    img->color = Color{1, 1, 1, 0.5f};
    img->Rebuild();
    const auto& v = img->mesh().vertices();
    ASSERT_EQ(v.size(), 5u * 6u);  // four copies and the original, as triangle lists
    // The effect's alpha of 1 is multiplied by the image's 0.5. The copies come first in the list,
    // so they are drawn behind.
    EXPECT_EQ(v[0].color, (Color{0, 0, 0, 0.5f}));  // the effect takes the graphic's alpha
    EXPECT_FLOAT_EQ(v.back().color.r, 1);            // the original draws last, on top
    // An enabled outline would add its own copies to the shadow's. Alone, the shadow makes one
    // copy, giving 2 x 6 vertices.
    outline->SetEnabled(false);
    img->gameObject()->AddComponent<Shadow>();
    img->Rebuild();
    EXPECT_EQ(img->mesh().vertices().size(), 2u * 6u);
}

// A graphic that draws a triangle of its own and accepts hits only on its left half.
class Wedge : public Graphic, public ICanvasRaycastFilter {
public:
    SKY_COMPONENT(Wedge)
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera*) const override { return screenPoint.x < 400; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        vh.Clear();
        vh.AddVert({0, 0, 0}, color, {0, 0});
        vh.AddVert({10, 0, 0}, color, {1, 0});
        vh.AddVert({0, 10, 0}, color, {0, 1});
        vh.AddTriangle(0, 1, 2);
        // Only vertices 0 to 2 exist. Refusing the whole triangle keeps the index count at 3, as
        // the test checks.
        vh.AddTriangle(0, 1, 7);  // out of range: refused
    }
};

TEST_F(GraphicTest, CustomMeshAndRaycastFilter) {
    auto* w = MakeRect("Wedge", static_cast<RectTransform*>(nullptr), {100, 100})->gameObject()->AddComponent<Wedge>();
    {
        LogCapture quiet;
        w->Rebuild();
    }
    EXPECT_EQ(w->mesh().currentIndexCount(), 3);
    // The rectangle spans x 350 to 450, and a hit needs both the rectangle and the filter to
    // agree. The drawn triangle plays no part: this point lies 10 left of the centre, outside the
    // triangle, and is still hit.
    EXPECT_TRUE(w->Raycast({390, 300}, nullptr));
    EXPECT_FALSE(w->Raycast({410, 300}, nullptr));   // refused by the filter
    EXPECT_FALSE(w->Raycast({300, 300}, nullptr));   // outside the rectangle
}

TEST_F(GraphicTest, WorldCanvasIsHitThroughItsCameraAndSortsInTheWorld) {
    Rendering().SetScreenSize(100, 100);
    auto* camObject = SceneObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    // Half the view's height is 5 units, so 10 units fill 100 pixels and one unit is 10 pixels.
    // The miss at x 30 is therefore world x -2, one unit outside the badge.
    cam->orthographicSize = 5;
    // A badge: 20 x 20 units at scale 0.1 covers world -1..1, screen pixels 40..60.
    auto* badgeObject = SceneObject::Create("Badge");
    auto* badge = badgeObject->AddComponent<Canvas>();
    badge->SetRenderMode(RenderMode::WorldSpace);
    badge->worldCamera = cam;
    badge->sortingLayerName = "UI";
    badge->sortingOrder = 5;
    badgeObject->GetComponent<RectTransform>()->SetSizeDelta({20, 20});
    badgeObject->transform()->SetLocalScale({0.1f, 0.1f, 1});
    badgeObject->AddComponent<GraphicRaycaster>();
    auto* icon = SceneObject::Create("Icon", badgeObject->transform());
    icon->AddComponent<RectTransform>()->Stretch();
    icon->AddComponent<Image>();
    auto* events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    // The pixel check at the end reads the frame drawn here.
    engine.Tick(1.0f / 60);
    std::vector<RaycastResult> hits;
    events->RaycastAll({50, 50}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), icon);
    events->RaycastAll({30, 50}, hits);
    EXPECT_TRUE(hits.empty());
    auto* renderer = badgeObject->GetComponent<WorldCanvasRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sortingLayerName(), "UI");
    EXPECT_EQ(renderer->sortingOrder, 5);
    Color32 centre = ToColor32(Rendering().screen().GetPixel(50, 50));
    EXPECT_EQ(centre, (Color32{255, 255, 255, 255}));
}

// Hud and Panel both cover the point, so both must be returned, ordered from the top down. No
// frame is ticked first, so the ray cast has to work on canvases that were only just set up.
TEST_F(GraphicTest, OverlayHitsComeBeforeWorldHits) {
    UI().SetScreenSize({800, 600});
    auto* events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvasObject->AddComponent<GraphicRaycaster>();
    MakeRect("Hud", static_cast<RectTransform*>(nullptr), {800, 600})->gameObject()->AddComponent<Image>();
    auto* modalObject = SceneObject::Create("Modal");
    auto* modal = modalObject->AddComponent<Canvas>();
    modal->sortingOrder = 100;
    modalObject->AddComponent<GraphicRaycaster>();
    auto* panel = SceneObject::Create("Panel", modalObject->transform());
    panel->AddComponent<RectTransform>()->Stretch();
    panel->AddComponent<Image>();
    std::vector<RaycastResult> hits;
    events->RaycastAll({400, 300}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), panel);  // the higher order canvas is on top
}

}  // namespace
