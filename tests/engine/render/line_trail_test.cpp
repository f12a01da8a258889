// Lines, trails, meshes and lights drawn into small frames.
#include <gtest/gtest.h>

#include "tests/engine/render/golden.h"

using namespace sky;
using skytest::FrameMatches;

namespace {

struct StripTest : skytest::RenderFixture {
    // Rows of column x covered (colour channel above 0.5).
    static int Thickness(RenderTexture& f, int x) {
        int n = 0;
        for (int y = 0; y < f.height(); ++y) n += f.GetPixel(x, y).r > 0.5f;
        return n;
    }
};

TEST_F(StripTest, LineWidthCurveWidensAlongTheLine) {
    Rendering().SetScreenSize(16, 16);
    camera->orthographicSize = 8;
    auto* o = SceneObject::Create("line");
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositions({{-8, 0, 0}, {8, 0, 0}});
    line->widthCurve = AnimationCurve::Linear(0, 2, 1, 8);
    line->startColor = line->endColor = Color::Red();
    RenderTexture& f = Frame();
    EXPECT_EQ(Thickness(f, 0), 2);
    EXPECT_EQ(Thickness(f, 8), 6);  // width 5.19 at the column centre
    EXPECT_EQ(Thickness(f, 15), 8);
    line->widthMultiplier = 0.5f;
    EXPECT_EQ(Thickness(Frame(), 15), 4);
}

// A line whose width curve grows along it, with rounded caps past both ends.
TEST_F(StripTest, LineWithAWidthCurveAndCapsMatchesItsPicture) {
    auto* o = SceneObject::Create("line");
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {2, 0, 0}});
    line->widthCurve = AnimationCurve({Keyframe{0, 0.5f, 0, 0}, Keyframe{1, 1, 0, 0}});
    line->widthMultiplier = 4;
    line->numCapVertices = 2;
    line->startColor = line->endColor = Color::Red();
    // Two pixels thick at the start, four at the end; each cap reaches half its end's width past it.
    EXPECT_TRUE(FrameMatches(Frame(), {"........", "........", "....RRR.", ".RRRRRRR", ".RRRRRRR", "....RRR.",
                                       "........", "........"},
                             "line_curve_caps"));
}

TEST_F(StripTest, LineColourGradientAndLocalSpace) {
    auto* o = SceneObject::Create("line");
    o->transform()->SetPosition({0, 2, 0});
    auto* line = o->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    // Colours are taken at the points and blend between them.
    line->SetPositions({{-4, 0, 0}, {0, 0, 0}, {4, 0, 0}});
    line->SetWidth(2, 2);
    line->useGradient = true;
    line->colorGradient.SetKeys({{Color::Red(), 0}, {Color::Red(), 0.5f}, {Color::Blue(), 1}}, {{1, 0}, {1, 1}});
    RenderTexture& f = Frame();
    EXPECT_TRUE(FrameMatches(f, {"........", "RRRR????", "RRRR????", "........", "........", "........", "........", "........"}, "gradient_line"));
    EXPECT_GT(f.GetPixel(7, 5).b, 0.85f);
    EXPECT_LT(f.GetPixel(7, 5).r, 0.15f);
}

TEST_F(StripTest, LoopClosesAndSinglePointDrawsNothing) {
    auto* o = SceneObject::Create("line");
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositions({{-3, -3, 0}});
    line->startColor = line->endColor = Color::White();
    RenderTexture& one = Frame();
    EXPECT_EQ(ToColor32(one.GetPixel(1, 1)), (Color32{0, 0, 0, 255}));
    line->SetPositions({{-3, -3, 0}, {3, -3, 0}, {3, 3, 0}, {-3, 3, 0}});
    line->loop = true;
    RenderTexture& f = Frame();
    EXPECT_EQ(ToColor32(f.GetPixel(0, 4)).r, 255);  // the closing edge x = -3
    EXPECT_EQ(ToColor32(f.GetPixel(4, 4)).r, 0);    // the middle stays empty
}

// A red-then-blue texture: the scale stretches its first half over the whole
// line (x), and half of it across the line (y).
TEST_F(StripTest, LineTextureScaleAppliesOnBothAxes) {
    Rendering().SetScreenSize(8, 8);
    camera->orthographicSize = 4;
    auto tex = Texture::Create(2, 2);
    for (int y = 0; y < 2; ++y) {
        tex->SetPixel(0, y, y == 0 ? Color::Red() : Color::Green());
        tex->SetPixel(1, y, Color::Blue());
    }
    tex->Apply();
    auto material = Material::Create(Shader::Find(shaders::kDefaultSprite));
    material->SetTexture("_MainTex", tex);
    auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    line->SetSharedMaterial(material);
    line->SetPositions({{-4, 0, 0}, {4, 0, 0}});
    line->SetWidth(2, 2);
    // Unscaled: red (bottom row) and green (top row) on the left, blue on the right.
    RenderTexture& plain = Frame();
    EXPECT_GT(plain.GetPixel(0, 3).r, 0.9f);
    EXPECT_GT(plain.GetPixel(0, 4).g, 0.9f);
    EXPECT_GT(plain.GetPixel(7, 3).b, 0.9f);
    line->textureScale = {0.5f, 1};
    RenderTexture& half = Frame();
    EXPECT_GT(half.GetPixel(7, 3).r, 0.9f);  // the far end now samples the texture's left half
    EXPECT_LT(half.GetPixel(7, 3).b, 0.1f);
    line->textureScale = {1, 0.5f};
    RenderTexture& across = Frame();
    // Across the line v now runs 0..0.5: both rows sample the bottom texel row.
    EXPECT_GT(across.GetPixel(0, 4).r, 0.9f);
    EXPECT_LT(across.GetPixel(0, 4).g, 0.1f);
}

TEST_F(StripTest, TrailFollowsItsObjectAndExpires) {
    Rendering().SetScreenSize(16, 16);
    camera->orthographicSize = 8;
    auto* o = SceneObject::Create("comet");
    o->transform()->SetPosition({-6, 0, 0});
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    trail->minVertexDistance = 0.5f;
    trail->widthCurve = AnimationCurve::Constant(0, 1, 2);
    trail->colorGradient = ColorGradient(Color::Red(), Color::Red());
    for (int i = 0; i < 8; ++i) {
        o->transform()->Translate({1, 0, 0});
        engine.Tick(1.0f / 60.0f);
    }
    RenderTexture& f = Rendering().screen();
    EXPECT_GT(trail->positionCount(), 2);
    EXPECT_GT(f.GetPixel(8, 8).r, 0.5f);   // where it passed
    EXPECT_LT(f.GetPixel(14, 8).r, 0.5f);  // ahead of it
    trail->emitting = false;
    engine.StepFrames(30);
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_LT(Rendering().screen().GetPixel(8, 8).r, 0.5f);
    trail->emitting = true;
    engine.Tick(1.0f / 60.0f);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(StripTest, MeshDrawsVertexColoursThroughItsProgram) {
    auto* o = SceneObject::Create("mesh");
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-4, -4, 0}, {4, -4, 0}, {4, 4, 0}, {-4, 4, 0}};
    mesh->colors = {Color::Red(), Color::Red(), Color::Green(), Color::Green()};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateBounds();
    o->AddComponent<MeshFilter>()->mesh = mesh;
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(Material::Create(shaders::kVertexColor));
    RenderTexture& f = Frame();
    EXPECT_GT(f.GetPixel(4, 0).r, 0.8f);
    EXPECT_GT(f.GetPixel(4, 7).g, 0.8f);
    EXPECT_EQ(r->bounds().size(), (Vec3{8, 8, 0}));
    // A bad index is skipped, not read.
    mesh->triangles = {0, 1, 99};
    EXPECT_EQ(ToColor32(Frame().GetPixel(4, 4)), (Color32{0, 0, 0, 255}));
}

TEST_F(StripTest, LitSpritesFollowLightsAndUnlitOnesDoNot) {
    auto lit = Material::Create(shaders::kLitSprite);
    SpriteRenderer* a = AddSprite("lit", Solid({255, 255, 255, 255}), {-2, 0});
    a->SetSharedMaterial(lit);
    AddSprite("unlit", Solid({255, 255, 255, 255}), {2, 0});
    EXPECT_EQ(ToColor32(Frame().GetPixel(2, 4)), (Color32{255, 255, 255, 255}));  // no lights: full colour
    auto* g = SceneObject::Create("global")->AddComponent<Light2D>();
    g->lightType = Light2DType::Global;
    g->intensity = 0.25f;
    auto* p = SceneObject::Create("point")->AddComponent<Light2D>();
    p->transform()->SetPosition({-2, 0, 0});
    p->pointLightOuterRadius = 1;
    p->intensity = 0.5f;
    RenderTexture& f = Frame();
    EXPECT_GT(f.GetPixel(2, 4).r, 0.25f);   // near the point light: ambient plus some
    EXPECT_LT(f.GetPixel(2, 4).r, 0.76f);
    EXPECT_NEAR(f.GetPixel(6, 4).r, 1, 1e-5f);  // the unlit sprite
    p->gameObject()->SetActive(false);
    EXPECT_NEAR(Frame().GetPixel(2, 4).r, 0.25f, 1e-5f);
}

TEST_F(StripTest, LightCookieMasksAPointLight) {
    SpriteRenderer* lit = AddSprite("lit", Solid({255, 255, 255, 255}, 8, 8), {0, 0});
    lit->SetSharedMaterial(Material::Create(shaders::kLitSprite));
    auto* g = SceneObject::Create("global")->AddComponent<Light2D>();
    g->lightType = Light2DType::Global;
    g->intensity = 0;
    auto* p = SceneObject::Create("point")->AddComponent<Light2D>();
    p->pointLightOuterRadius = 4;
    p->pointLightInnerRadius = 4;  // full strength over the whole radius
    auto cookie = Texture::Create(2, 1);
    cookie->SetPixel32(0, 0, {0, 0, 0, 255});  // the left half of the light is masked
    cookie->SetPixel32(1, 0, {255, 255, 255, 255});
    p->cookie = Sprite::Create(cookie, {0, 0, 2, 1}, {1, 0.5f}, 1);
    RenderTexture& f = Frame();
    EXPECT_LT(f.GetPixel(2, 4).r, 0.05f);
    EXPECT_GT(f.GetPixel(5, 4).r, 0.95f);
}

class TintPass : public RenderPass {
public:
    int runs = 0;
    void Execute(PassContext& ctx) override {
        ++runs;
        for (Color& c : ctx.colorTarget.pixels()) c = {c.g, c.r, c.b, c.a};
    }
};

class SwapFeature : public RenderFeature {
public:
    TintPass pass;
    void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& queue) override {
        if (camera.renderType == CameraRenderType::Base) queue.push_back(&pass);
    }
};

TEST_F(StripTest, FeaturePassesRunAfterTheWorldForBaseCameras) {
    AddSprite("red", Solid({255, 0, 0, 255}), {0, 0});
    auto feature = std::make_shared<SwapFeature>();
    feature->pass.event = PassEvent::AfterWorld;
    Rendering().AddFeature(feature);
    RenderTexture& f = Frame();
    EXPECT_EQ(feature->pass.runs, 1);
    EXPECT_EQ(ToColor32(f.GetPixel(4, 4)), (Color32{0, 255, 0, 255}));
    feature->active = false;
    EXPECT_EQ(ToColor32(Frame().GetPixel(4, 4)), (Color32{255, 0, 0, 255}));
    Rendering().RemoveFeature(feature.get());
    EXPECT_TRUE(Rendering().features().empty());
}

}  // namespace
