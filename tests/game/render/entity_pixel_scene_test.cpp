// A small scene seen through the entity pixelation: a backdrop, a combatant
// with its own sprite, a prop under it with an off-centre pivot, a mirrored
// entity and a screen-space label, with a camera that moves by parts of a texel.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/prefabs/camera_rig.h"
#include "content/prefabs/render_pipeline.h"
#include "engine/cameras/camera_brain.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/render.h"
#include "engine/storage/user_folders.h"
#include "game/combat/mainbehavier.h"
#include "game/render/cameramain.h"
#include "game/render/entity_render_texture_pixelator.h"
#include "game/team/game_save_prefs.h"

namespace {

using sky::Vec3;

sky::SpritePtr Block(sky::Color32 c, int w, int h, sky::Vec2 pivot01) {
    auto t = sky::Texture::Create(w, h);
    t->Fill(c);
    return sky::Sprite::CreateNormalized(t, {0, 0, float(w), float(h)}, pivot01, 1);
}

// A 32 x 18 screen at one world unit a pixel; the capture is 16 x 9, a texel
// two units wide.
struct EntityPixelScene : ::testing::Test {
    sky::Engine engine;
    sky::Camera* camera = nullptr;
    EntityRenderTexturePixelator* pixelator = nullptr;
    sky::SpriteRenderer* fighter = nullptr;
    sky::SpriteRenderer* prop = nullptr;
    sky::SpriteRenderer* mirrored = nullptr;

    void SetUp() override {
        sky::UserFolders::Override(std::filesystem::path(::testing::TempDir()) / "pixel_scene_settings");
        GameSavePrefs::DeleteKey(EntityRenderTexturePixelator::EnabledPrefsKey);
        content::InstallRenderPipeline();
        // The pixelation only: the renderer feature's blocks stay out of these pictures.
        sky::Rendering().SetRendererList({{"plain", {}}, {"menu", {}}, {"entity", {}}});
        sky::Rendering().SetScreenSize(32, 18);
        sky::SceneObject* rig = content::BuildCameraRig(9, {-100, -100}, {100, 100});
        sky::SceneObject* cam = rig->transform()->Find("Main Camera")->gameObject();
        cam->GetComponent<sky::CameraBrain>()->SetEnabled(false);
        cam->GetComponent<Cameramain>()->SetEnabled(false);
        camera = cam->GetComponent<sky::Camera>();
        camera->backgroundColor = sky::Color::Black();
        pixelator = cam->GetComponent<EntityRenderTexturePixelator>();
        pixelator->referenceVerticalResolution = 36;  // 36 / 6 x 1.5 = 9 rows
        pixelator->referenceOrthographicSize = 9;
        pixelator->minimumTextureSize = 1;
        BuildScene();
    }
    void TearDown() override { sky::UserFolders::Override({}); }

    sky::SpriteRenderer* Sprite(const char* name, sky::Color32 c, int w, int h, sky::Vec2 pivot, Vec3 at,
                                const char* layer, sky::Transform* parent = nullptr) {
        auto* o = sky::SceneObject::Create(name, parent);
        o->transform()->SetPosition(at);
        auto* r = o->AddComponent<sky::SpriteRenderer>();
        r->SetSprite(Block(c, w, h, pivot));
        r->SetSortingLayerName(layer);
        return r;
    }
    void BuildScene() {
        Sprite("backdrop", {0, 0, 255, 255}, 32, 4, {0.5f, 0}, {0, -9, 0}, "ground");
        fighter = Sprite("fighter", {255, 0, 0, 255}, 3, 4, {0.5f, 0}, {-6.3f, -3, 0}, "Entity");
        fighter->gameObject()->AddComponent<Mainbehavier>();
        prop = Sprite("sword", {0, 255, 0, 255}, 3, 1, {0, 0.5f}, {-4.3f, -1, 0}, "Entity", fighter->transform());
        mirrored = Sprite("mirrored", {255, 255, 0, 255}, 3, 2, {0.25f, 0}, {5.3f, -3, 0}, "Entity");
        mirrored->transform()->SetLocalScale({-1, 1, 1});
        sky::Rendering().AddOverlay(nullptr, 0, [](sky::Painter& p) { p.FillRect({30, 16, 2, 2}, sky::Color::White()); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60.0f);
    }
    std::vector<sky::Color> Capture() const { return pixelator->entityTexture->pixels(); }
};

TEST_F(EntityPixelScene, TexelBlocksStayOnTheWorldGridWhileTheCameraMoves) {
    Frames(7);
    ASSERT_TRUE(pixelator->runtimePixelationActive);
    ASSERT_EQ(pixelator->entityTexture->width(), 16);
    ASSERT_EQ(pixelator->entityTexture->height(), 9);
    const float texel = 2;
    std::vector<std::vector<sky::Color>> captures;
    std::vector<float> captureX;
    std::vector<std::vector<sky::Color>> screens;
    for (float offset : {0.0f, 0.3f, 0.6f}) {
        camera->transform()->SetPosition({offset * texel, 0, -10});
        Frames(1);
        captures.push_back(Capture());
        captureX.push_back(pixelator->entityCamera->transform()->position().x);
        screens.push_back(sky::Rendering().screen().pixels());
    }
    // 0.0 and 0.3 snap to the same texel and capture the same picture; 0.6 to the next one.
    EXPECT_FLOAT_EQ(captureX[0], 0);
    EXPECT_FLOAT_EQ(captureX[1], 0);
    EXPECT_NEAR(captureX[2], texel, 1e-4f);
    EXPECT_EQ(captures[0], captures[1]);
    // The next texel: the same picture one texel to the left.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x + 1 < 16; ++x)
            EXPECT_EQ(captures[2][static_cast<size_t>(y) * 16 + x], captures[0][static_cast<size_t>(y) * 16 + x + 1]) << x << "," << y;
    // The image itself moves with the camera: the backdrop's edge and the label stay where the screen puts them.
    EXPECT_NE(screens[0], screens[2]);
    EXPECT_EQ(screens[0][17 * 32 + 31], (sky::Color{1, 1, 1, 1}));
    EXPECT_EQ(screens[2][17 * 32 + 31], (sky::Color{1, 1, 1, 1}));
    // Gameplay positions are untouched by the snapping.
    EXPECT_EQ(fighter->transform()->position(), (Vec3{-6.3f, -3, 0}));
    EXPECT_NEAR(prop->transform()->position().x, -4.3f, 1e-5f);
    EXPECT_NEAR(mirrored->transform()->position().x, 5.3f, 1e-5f);
}

TEST_F(EntityPixelScene, EntitiesShowInTexelBlocksOnlyWhilePixelationIsOn) {
    Frames(8);
    ASSERT_TRUE(pixelator->runtimePixelationActive);
    const std::vector<sky::Color> on = sky::Rendering().screen().pixels();
    // The combatant (red, 3 x 4 at x -7.8 .. -4.8) drawn in whole texels: its
    // columns come in pairs that agree.
    auto at = [](const std::vector<sky::Color>& px, int x, int y) { return px[static_cast<size_t>(y) * 32 + x]; };
    for (int y = 6; y < 10; ++y)
        for (int x = 6; x < 12; x += 2) EXPECT_NEAR(at(on, x, y).r, at(on, x + 1, y).r, 1e-3f) << x << "," << y;
    EXPECT_NEAR(at(on, 10, 7).r, 1, 1e-3f);  // x -6 lies inside the fighter in both pictures
    EntityRenderTexturePixelator::SetPixelationEnabled(false);
    Frames(1);
    const std::vector<sky::Color> off = sky::Rendering().screen().pixels();
    EXPECT_NE(on, off);
    EXPECT_NEAR(at(off, 10, 7).r, 1, 1e-3f);
    // The fighter's left edge at x -7.8 falls in pixel 8 as drawn, in pixel 8's texel pair [8, 9] when captured.
    EXPECT_EQ(at(off, 7, 7), (sky::Color{0, 0, 0, 1}));
    // The backdrop and the label are drawn the same either way.
    for (int x = 0; x < 32; ++x) EXPECT_EQ(at(on, x, 0), at(off, x, 0)) << x;
    EXPECT_EQ(at(on, 31, 17), at(off, 31, 17));
}

// A glow drawn additively (the kind a hand or an aura wears) adds its light to
// what lies behind it, with the pixelation on as with it off.
TEST_F(EntityPixelScene, AnAdditiveGlowAddsItsLightWithPixelationOnAndOff) {
    sky::SpriteRenderer* glow = Sprite("glow", {0, 0, 255, 255}, 6, 6, {0.5f, 0.5f}, {-6, 0, 0}, "Entity");
    auto additive = sky::Material::Create(sky::shaders::kDefaultSprite, "glow");
    additive->SetFloat("_SrcBlend", static_cast<float>(sky::BlendFactor::SrcAlpha));
    additive->SetFloat("_DstBlend", static_cast<float>(sky::BlendFactor::One));
    glow->SetSharedMaterial(additive);
    glow->color = {1, 1, 1, 0.5f};
    glow->sortingOrder = 5;  // over the red fighter
    auto at = [](const std::vector<sky::Color>& px, int x, int y) { return px[static_cast<size_t>(y) * 32 + x]; };
    Frames(8);
    ASSERT_TRUE(pixelator->runtimePixelationActive);
    const std::vector<sky::Color> on = sky::Rendering().screen().pixels();
    EntityRenderTexturePixelator::SetPixelationEnabled(false);
    Frames(1);
    const std::vector<sky::Color> off = sky::Rendering().screen().pixels();
    // Over the fighter (x -5.5, y -1.5): red with half a blue added; over the black sky above it: half a blue.
    for (const std::vector<sky::Color>* px : {&on, &off}) {
        const sky::Color overFighter = at(*px, 10, 7), overSky = at(*px, 10, 10);
        EXPECT_NEAR(overFighter.r, 1, 0.02f) << (px == &on ? "on" : "off");
        EXPECT_NEAR(overFighter.b, 0.5f, 0.02f) << (px == &on ? "on" : "off");
        EXPECT_NEAR(overSky.b, 0.5f, 0.02f) << (px == &on ? "on" : "off");
        EXPECT_NEAR(overSky.r, 0, 0.02f) << (px == &on ? "on" : "off");
    }
}

TEST(EntityPixelSceneTower, TheTowerSceneDrawsEntitiesNormally) {
    sky::UserFolders::Override(std::filesystem::path(::testing::TempDir()) / "pixel_tower_settings");
    content::RegisterRenderPipeline();  // the launch names the spare layer and sets the renderers
    sky::Scenes::Register("爬塔", [](sky::Scene&) {
        content::BuildCameraRig(5, {-100, -100}, {100, 100});
        auto* o = sky::SceneObject::Create("climber");
        auto* r = o->AddComponent<sky::SpriteRenderer>();
        r->SetSprite(Block({255, 0, 0, 255}, 2, 2, {0.5f, 0.5f}));
        r->SetSortingLayerName("Entity");
    });
    sky::Engine engine;
    engine.Launch("爬塔");
    for (int i = 0; i < 8; ++i) engine.Tick(1.0f / 60.0f);
    auto* p = sky::FindObjectsOfType<EntityRenderTexturePixelator>().at(0);
    EXPECT_TRUE(p->initialized);
    EXPECT_FALSE(p->runtimePixelationActive);
    EXPECT_FALSE(p->entityTexture);
    EXPECT_GT(sky::FindObjectsOfType<sky::SpriteRenderer>().size(), 0u);
    sky::UserFolders::Override({});
}

}  // namespace
