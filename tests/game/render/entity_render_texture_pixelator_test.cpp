/*
 * Drives the entity pixelator inside the real camera rig and render pipeline, mostly by ticking
 * the engine and reading its state after a known number of frames. It needs two finished frames to
 * initialise and a few more to validate its render target, hence the seven ticks with which
 * several tests begin. For a capture, entities move to a spare object layer and onto the texel
 * grid and go back afterwards, so the tests compare layers, positions and culling masks with the
 * earlier ones. Texture size, snapping and camera placement are tested by direct calls.
 */
#include "game/render/entity_render_texture_pixelator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "content/prefabs/camera_rig.h"
#include "content/prefabs/render_pipeline.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/render.h"
#include "engine/storage/user_folders.h"
#include "game/combat/mainbehavier.h"
#include "game/team/game_save_prefs.h"

namespace {

using sky::Vec3;

sky::SpritePtr Block(sky::Color32 c, int w, int h, sky::Vec2 pivot01 = {0.5f, 0.5f}, float ppu = 1) {
    auto t = sky::Texture::Create(w, h);
    t->Fill(c);
    return sky::Sprite::CreateNormalized(t, {0, 0, float(w), float(h)}, pivot01, ppu);
}

// A main camera of size 10 on a 480 x 270 screen with the pixelator, "Pixel Cam"
// and "Square" as the camera rig makes them; captures of 480 x 270.
struct PixelatorTest : ::testing::Test {
    sky::Engine engine;
    sky::LogCapture log;
    sky::Camera* camera = nullptr;
    EntityRenderTexturePixelator* pixelator = nullptr;

    void SetUp() override {
        // The setting is saved: into a folder of the test's own.
        sky::UserFolders::Override(std::filesystem::path(::testing::TempDir()) / "pixelator_settings");
        // This has to follow the folder override, or it would delete the key from the settings in
        // normal use. With no stored value each test starts from the default.
        GameSavePrefs::DeleteKey(EntityRenderTexturePixelator::EnabledPrefsKey);
        content::InstallRenderPipeline();
        sky::SceneObject* rig = content::BuildCameraRig(10, {-100, -100}, {100, 100});
        sky::SceneObject* cam = rig->transform()->Find("Main Camera")->gameObject();
        camera = cam->GetComponent<sky::Camera>();
        camera->backgroundColor = sky::Color::Black();
        pixelator = cam->GetComponent<EntityRenderTexturePixelator>();
    }
    void TearDown() override { sky::UserFolders::Override({}); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60.0f);
    }
    sky::SpriteRenderer* Entity(const char* name, Vec3 at, sky::Transform* parent = nullptr) {
        auto* o = sky::SceneObject::Create(name, parent);
        o->transform()->SetPosition(at);
        auto* r = o->AddComponent<sky::SpriteRenderer>();
        r->SetSprite(Block({255, 0, 0, 255}, 2, 2));
        // The sorting layer is what marks a sprite as an entity. The object layer is a separate
        // thing: it stays 0 here, and it is the one that cameras select by in their culling masks.
        r->SetSortingLayerName("Entity");
        return r;
    }
    int TempLayer() const { return sky::Layers::NameToLayer("EntityPixelRT"); }
};

TEST_F(PixelatorTest, TextureSizeFollowsZoomAndLimits) {
    struct Case {
        const char* what;
        float size;
        int minimum, maximum;
        int w, h;
    } cases[] = {
        {"defaults", 10, 32, 2048, 480, 270},
        {"zoomed in", 5, 32, 2048, 240, 135},
        {"maximum 240", 10, 32, 240, 240, 135},
        {"minimum 300", 10, 300, 2048, 534, 300},
    };
    // The rows follow the zoom and the columns the screen's 16:9 shape: size 5 halves 270 to 135
    // rows, and 135 x 480 / 270 = 240 columns. The maximum limits the longer side, so 240 halves
    // both. The minimum applies to the shorter side: 300 rows need 533.3 columns, which come out
    // as 534.
    for (const Case& c : cases) {
        camera->orthographicSize = c.size;
        pixelator->minimumTextureSize = c.minimum;
        pixelator->maximumTextureSize = c.maximum;
        EXPECT_EQ(pixelator->GetTextureSize(), std::make_pair(c.w, c.h)) << c.what;
    }
    camera->orthographicSize = 10;
    pixelator->maximumTextureSize = 2048;
    pixelator->minimumTextureSize = 32;
    // The pixelator's own maximum is raised out of the way, so that the device's limit is the one
    // that applies. 10000 rows would need 17778 columns; the width is cut to the limit and the
    // height keeps the 16:9 shape.
    pixelator->maximumTextureSize = 100000;
    pixelator->referenceVerticalResolution = 40000;  // 10000 rows, wider than the device allows
    const int device = sky::RenderTexture::MaxTextureSize();
    EXPECT_EQ(pixelator->GetTextureSize(), std::make_pair(device, device * 9 / 16));
}

TEST_F(PixelatorTest, CapturesAfterTwoFramesAndShowsEntitiesThroughTheQuad) {
    sky::SpriteRenderer* e = Entity("hero", {0, 0, 0});
    Frames(2);
    EXPECT_FALSE(pixelator->initialized);  // waits for two finished frames of the main camera
    Frames(1);
    EXPECT_TRUE(pixelator->initialized);
    // Being initialised is not enough for the pixelation to be active: the render target is
    // validated over the next frames first.
    Frames(4);
    ASSERT_TRUE(pixelator->runtimePixelationActive);
    ASSERT_TRUE(pixelator->entityTexture);
    EXPECT_EQ(pixelator->entityTexture->name(), "Entity Pixel RT 480x270");
    EXPECT_EQ(pixelator->entityWhiteTexture->name(), "Entity Pixel White RT 480x270");
    EXPECT_FALSE(pixelator->measuredTextureFlipY);  // every target stores its bottom row first
    EXPECT_GT(e->drawCount, 0);
    // Back on its own layer after the main camera drew; the main camera never sees the spare layer.
    EXPECT_EQ(e->gameObject()->layer(), 0);
    EXPECT_EQ(camera->cullingMask & (1u << TempLayer()), 0u);
    // The 2 x 2 block covers 27 x 27 pixels around the centre, at 270 / 20 = 13.5 pixels a unit.
    // The main camera does not see the spare layer, so the red found here has come through the
    // captured texture.
    const sky::Color centre = sky::Rendering().screen().GetPixel(240, 135);
    EXPECT_NEAR(centre.r, 1, 0.01f);
    EXPECT_NEAR(centre.g, 0, 0.01f);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

TEST_F(PixelatorTest, TheSettingSwitchesEveryPixelatorAndRestoresAtOnce) {
    sky::SpriteRenderer* e = Entity("hero", {0, 0, 0});
    Frames(7);
    ASSERT_TRUE(pixelator->runtimePixelationActive);
    const uint32_t original = pixelator->originalSourceCullingMask;
    // No tick follows before the checks: the culling mask and the entities' layers have to be back
    // within this call, or the next frame would be drawn without the entities. The output quad is
    // checked one frame later.
    EntityRenderTexturePixelator::SetPixelationEnabled(false);
    EXPECT_FALSE(EntityRenderTexturePixelator::IsPixelationEnabled());
    EXPECT_FALSE(pixelator->enabled());
    EXPECT_FALSE(pixelator->runtimePixelationActive);
    EXPECT_EQ(camera->cullingMask, original);
    EXPECT_EQ(e->gameObject()->layer(), 0);
    Frames(1);
    EXPECT_FALSE(pixelator->outputRenderer->enabled());
    EntityRenderTexturePixelator::SetPixelationEnabled(true);
    // The pixelation is active again at once, but its target counts as unproven until source
    // frames have been drawn, as after a first start.
    EXPECT_TRUE(pixelator->runtimePixelationActive);
    EXPECT_TRUE(pixelator->renderTargetNeedsValidation);
    Frames(1);
    EXPECT_TRUE(pixelator->renderTargetNeedsValidation);  // waits for two source frames
    Frames(2);
    EXPECT_FALSE(pixelator->renderTargetNeedsValidation);
}

TEST_F(PixelatorTest, AFreshLaunchWritesTheSettingOnOverAStoredZero) {
    GameSavePrefs::SetInt(EntityRenderTexturePixelator::EnabledPrefsKey, 0);
    GameSavePrefs::Save();
    // The fixture does not go through a launch, so the hooks are run by hand. Switching the
    // pixelation off thus lasts for the run and is undone by the next launch.
    sky::LaunchHooks::Run(sky::LaunchPhase::BeforeFirstScene);
    EXPECT_TRUE(EntityRenderTexturePixelator::IsPixelationEnabled());
}

TEST_F(PixelatorTest, RegisteredRenderersAreListedOnceAndOnlyFromTheEntityLayer) {
    Frames(7);
    auto* other = sky::SceneObject::Create("ground")->AddComponent<sky::SpriteRenderer>();
    other->SetSortingLayerName("ground");
    sky::SpriteRenderer* late = Entity("late", {1, 0, 0});
    // Emptied so that the count below comes from the calls that follow alone: the ground sprite
    // and null are turned away, and the second call for the same renderer adds nothing.
    pixelator->entityRenderers.clear();
    EntityRenderTexturePixelator::RegisterEntityRenderer(other);
    EntityRenderTexturePixelator::RegisterEntityRenderer(late);
    EntityRenderTexturePixelator::RegisterEntityRenderer(late);
    EntityRenderTexturePixelator::RegisterEntityRenderer(nullptr);
    ASSERT_EQ(pixelator->entityRenderers.size(), 1u);
    EXPECT_EQ(pixelator->entityRenderers[0].Get(), late);
    pixelator->SetEnabled(false);
    pixelator->entityRenderers.clear();
    EntityRenderTexturePixelator::RegisterEntityRenderer(late);
    EXPECT_TRUE(pixelator->entityRenderers.empty());
}

TEST_F(PixelatorTest, TexelSnapMovesPropsRigidlyAndNeverPhysicsRoots) {
    // The combatant carries its own sprite; a prop hangs under it; a loose prop stands alone.
    sky::SpriteRenderer* fighter = Entity("fighter", {0.03f, 0.03f, 0});
    fighter->gameObject()->AddComponent<Mainbehavier>();
    sky::SpriteRenderer* prop = Entity("sword", {1.03f, 0.03f, 0});
    auto* holder = sky::SceneObject::Create("holder");
    holder->transform()->SetPosition({5.03f, 0.03f, 0});
    holder->AddComponent<Mainbehavier>();
    // The prop keeps its world position under the new parent, so it still starts at x 1.03.
    prop->transform()->SetParent(holder->transform(), true);
    sky::SpriteRenderer* loose = Entity("rock", {-3.01f, 0.06f, 0});
    // Two frames leave the pixelator short of its initialisation, so the snap and the restore
    // below are the test's own calls.
    Frames(2);
    pixelator->RefreshEntityRenderers();
    pixelator->SnapEntityVisualsForPixelPass(480, 270);
    // A texel is 0.0741 units. The holder at 5.03 is 67.905 texels along and rounds to 68, an
    // offset of 0.0070 that the prop takes over; the rock at -3.01 goes from -40.635 to -41
    // texels, x -3.037. The fighter would go to 0 if it were snapped, but moving a physics root
    // would change gameplay, so it has to stay exactly where it is.
    const float texel = 20.0f / 270.0f;
    EXPECT_EQ(fighter->transform()->position(), (Vec3{0.03f, 0.03f, 0}));
    const Vec3 offset = prop->transform()->position() - Vec3{1.03f, 0.03f, 0};
    EXPECT_NEAR(offset.x, texel * std::nearbyint(5.03f / texel) - 5.03f, 1e-4f);  // the holder's offset
    EXPECT_NEAR(loose->transform()->position().x, texel * std::nearbyint(-3.01f / texel), 1e-4f);
    pixelator->RestoreSnappedEntityVisuals();
    EXPECT_NEAR(prop->transform()->position().x, 1.03f, 1e-5f);
    EXPECT_EQ(loose->transform()->position(), (Vec3{-3.01f, 0.06f, 0}));
}

// The render request catches a failing hook itself: the capture goes on and
// every entity is back in place afterwards.
TEST_F(PixelatorTest, AFailingHookInTheCaptureLeavesEveryEntityInPlace) {
    sky::SpriteRenderer* rock = Entity("rock", {-3.01f, 0.06f, 0});
    Frames(7);
    ASSERT_TRUE(pixelator->runtimePixelationActive);
    // A hook of the capture camera that fails mid-capture.
    sky::Camera* capture = pixelator->entityCamera.Get();
    const sky::EventToken t = sky::Rendering().beginCameraRendering().Connect([&](sky::Camera& c) {
        // Other cameras pass through unharmed, so the main camera still draws its frame.
        if (&c == capture) throw std::runtime_error("lost device");
    });
    Frames(1);
    sky::Rendering().beginCameraRendering().Disconnect(t);
    EXPECT_GT(log.Count(sky::LogLevel::Error), 0);
    EXPECT_EQ(rock->transform()->position(), (Vec3{-3.01f, 0.06f, 0}));
    EXPECT_EQ(rock->gameObject()->layer(), 0);
    // An entry left here would mean that an entity was moved and not yet put back.
    EXPECT_TRUE(pixelator->originalSnappedPositions.empty());
}

TEST_F(PixelatorTest, ATargetThatIgnoresClearColoursFallsBackUntilTheSceneChanges) {
    Entity("hero", {0, 0, 0});
    // The hook below sees this variable by reference. It stays null until the pixelator has made
    // its camera in the third frame, and from then on the hook paints over each finished capture.
    sky::Camera* capture = nullptr;
    // A device whose targets keep grey whatever they are cleared to.
    const sky::EventToken t = sky::Rendering().endCameraRendering().Connect([&](sky::Camera& c) {
        if (&c == capture && c.targetTexture) c.targetTexture->Clear({0.5f, 0.5f, 0.5f, 1});
    });
    Frames(3);
    capture = pixelator->entityCamera.Get();
    Frames(4);
    EXPECT_TRUE(pixelator->renderTargetFailed);
    EXPECT_FALSE(pixelator->runtimePixelationActive);
    EXPECT_TRUE(log.Contains("Entity pixelation target validation failed: API="));
    EXPECT_EQ(camera->cullingMask, pixelator->originalSourceCullingMask);
    sky::Rendering().endCameraRendering().Disconnect(t);
    // A handle that differs from the current scene's makes the pixelator try again. The hook is
    // taken off first, since the new validation would otherwise fail as well.
    pixelator->calibratedSceneHandle = -5;  // as after a scene change
    Frames(1);
    EXPECT_FALSE(pixelator->renderTargetFailed);
    Frames(3);
    EXPECT_TRUE(pixelator->runtimePixelationActive);
    EXPECT_FALSE(pixelator->renderTargetNeedsValidation);
}

TEST_F(PixelatorTest, TheEntityCameraSnapsToTheTexelGridWithHalvesToEven) {
    Frames(3);
    ASSERT_TRUE(pixelator->initialized);
    const float tx = (480.0f / 270) * 2 * 10 / 480;
    struct Case {
        float x;
        float expected;
    } cases[] = {{0.4f * tx, 0}, {0.6f * tx, tx}, {0.5f * tx, 0}, {-0.5f * tx, 0}, {-0.6f * tx, -tx}};
    for (const Case& c : cases) {
        camera->transform()->SetPosition({c.x, 0, -10});
        pixelator->ConfigureEntityCamera(480, 270);
        // A texel is 20 / 270 = 0.0741 units. Half a texel to either side gives 0, where rounding
        // away from zero would give a whole texel.
        EXPECT_NEAR(pixelator->entityCamera->transform()->position().x, c.expected, 1e-5f) << c.x / tx;
        // Renderer 2 of the installed pipeline has no features, so the capture is not put through
        // the entity pass as well.
        EXPECT_EQ(pixelator->entityCamera->rendererIndex, 2);
        EXPECT_EQ(pixelator->entityCamera->cullingMask, 1u << TempLayer());
    }
}

}  // namespace
