/*
 * Tests the pass that draws one sorting layer in coarse blocks, first by asking the feature when
 * it queues the pass, then by comparing whole frames with pictures written as letters. The strings
 * run from the top of the 8 x 8 screen down, so pixel row 5 is the third string. Shaders and layer
 * have to be set before Create, while values that depend on the camera are worked out when
 * AddRenderPasses is called. The last two tests cover the menu renderer's blur and the volume
 * component that holds blur values.
 */
#include "game/render/entity_pixelation_renderer_feature.h"

#include "content/prefabs/render_pipeline.h"
#include "game/render/blur_renderer_feature.h"
#include "game/render/custom_volume_component.h"
#include "tests/engine/render/golden.h"

namespace {

using skytest::FrameMatches;

// Create is left to the caller: tests that ask through Queued run it themselves first, while those
// that go through Install leave it to the renderer list.
std::shared_ptr<EntityPixelationRendererFeature> Feature() {
    auto f = std::make_shared<EntityPixelationRendererFeature>();
    f->maskShader = sky::Shader::Find(sky::shaders::kEntityMask);
    f->compositeShader = sky::Shader::Find(sky::shaders::kEntityComposite);
    return f;
}

// Red, green, blue, yellow columns from left to right, two texels tall, origin at the bottom-left corner.
sky::SpritePtr Stripe() {
    auto t = sky::Texture::Create(4, 2);
    const sky::Color32 c[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) t->SetPixel32(x, y, c[x]);
    t->Apply();
    return sky::Sprite::Create(t, {0, 0, 4, 2}, {0, 0}, 1);
}

struct EntityPixelationFeatureTest : skytest::RenderFixture {
    std::shared_ptr<EntityPixelationRendererFeature> feature;
    void SetUp() override {
        RenderFixture::SetUp();
        feature = Feature();
        // Camera size 4: blocks of 2 screen pixels.
        feature->settings.pixelBlockSize = 2;
        feature->settings.referenceOrthographicSize = 4;
    }
    void Install() { sky::Rendering().SetRendererList({{"default", {feature}}}); }
    size_t Queued(sky::Camera& cam) {
        std::vector<sky::RenderPass*> q;
        feature->AddRenderPasses(cam, q);
        return q.size();
    }
    // A grey backdrop on "ground" and the stripe on "Entity" over pixels 1..4 of pixel rows 5 and 6.
    void BuildScene() {
        // One texel is one world unit and one screen pixel here, so the stripe's origin at (-3, 1)
        // lands on pixel (4 - 3, 4 + 1) = (1, 5). The backdrop lies on another sorting layer and
        // so has to come through unblocked.
        AddSprite("backdrop", Solid({128, 128, 128, 255}, 8, 8), {0, 0})->SetSortingLayerName("ground");
        AddSprite("stripe", Stripe(), {-3, 1})->SetSortingLayerName("Entity");
    }
};

TEST_F(EntityPixelationFeatureTest, BlockSizeFollowsTheCameraSizeWithinItsRange) {
    EntityPixelationRendererFeature::Settings s;
    struct Case {
        float size;
        float block;
        size_t queued;
    } cases[] = {{10, 6, 1}, {20, 3, 1}, {5, 12, 1}, {0.5f, 64, 1}, {60, 1, 0}};
    feature->settings = s;
    feature->Create();
    // With the default settings the block is 60 / camera size: size 5 gives 12, and size 0.5 would
    // give 120 but is held at 64. Size 60 gives 1, and blocks of a single pixel would change
    // nothing, so no pass is queued.
    for (const Case& c : cases) {
        camera->orthographicSize = c.size;
        EXPECT_FLOAT_EQ(EntityPixelationRendererFeature::BlockSizeFor(s, *camera), c.block) << c.size;
        EXPECT_EQ(Queued(*camera), c.queued) << c.size;
    }
}

TEST_F(EntityPixelationFeatureTest, WhichCamerasAndSettingsQueueThePass) {
    struct Case {
        const char* what;
        float intensity;
        const char* layer;
        bool stacked;
        bool shaders;
        size_t queued;
    } cases[] = {
        {"defaults", 1, "Entity", false, true, 1},    {"intensity 0", 0, "Entity", false, true, 0},
        {"stacked camera", 1, "Entity", true, true, 0}, {"unknown layer", 1, "Nowhere", false, true, 0},
        {"Default layer", 1, "Default", false, true, 1}, {"no shaders", 1, "Entity", false, false, 0},
    };
    for (const Case& c : cases) {
        feature->settings.intensity = c.intensity;
        feature->settings.sortingLayerName = c.layer;
        feature->maskShader = c.shaders ? sky::Shader::Find(sky::shaders::kEntityMask) : nullptr;
        // Create runs once the row's layer and shader are in place. "Default" has to queue the
        // pass while "Nowhere" does not, so an unknown name must not be taken for the default
        // layer.
        feature->Create();
        camera->renderType = c.stacked ? sky::CameraRenderType::Overlay : sky::CameraRenderType::Base;
        EXPECT_EQ(Queued(*camera), c.queued) << c.what;
    }
    feature->settings = {};
    feature->settings.intensity = 0.5f;
    // The last row of the table left the mask shader null, so it is set again before Create.
    feature->maskShader = sky::Shader::Find(sky::shaders::kEntityMask);
    feature->Create();
    camera->renderType = sky::CameraRenderType::Base;
    // Set after Create on purpose: the block size of 60 / 5 = 12 read below can then come only
    // from the AddRenderPasses call inside Queued.
    camera->orthographicSize = 5;
    ASSERT_EQ(Queued(*camera), 1u);
    EXPECT_FLOAT_EQ(feature->compositeMaterial->GetFloat("_PixelBlockSize"), 12);
    EXPECT_FLOAT_EQ(feature->compositeMaterial->GetFloat("_Intensity"), 0.5f);
    EXPECT_FLOAT_EQ(feature->compositeMaterial->GetFloat("_AnchorGridToEntity"), 1);
    EXPECT_EQ(feature->pass->sortingLayerValue, sky::SortingLayers::Value(sky::SortingLayers::NameToID("Entity")));
}

// Anchored at the stripe's origin (pixel 1, 5) the blocks are [1,2] and [3,4]
// over rows [5,6], taking green and yellow; on the screen's own grid they are
// [0,1] [2,3] [4,5] over rows [4,5] and [6,7], so row 4 outside the stripe joins
// the covered blocks (the outline is pixelated) and row 6, whose blocks centre
// on the uncovered row 7, keeps its look. The backdrop and a label stay as drawn.
TEST_F(EntityPixelationFeatureTest, CompositeBlocksOnlyTheEntityAnchoredAtItsOrigin) {
    BuildScene();
    sky::Rendering().AddOverlay(nullptr, 0, [](sky::Painter& p) { p.FillRect({6, 5, 1, 1}, sky::Color::White()); });
    // The feature is in no renderer list yet, so this frame is the plain picture that the blocked
    // ones differ from.
    EXPECT_TRUE(FrameMatches(Frame(), {"gggggggg", "gRGBYggg", "gRGBYgWg", "gggggggg", "gggggggg", "gggggggg", "gggggggg", "gggggggg"},
                             "entity_plain"));
    Install();
    // A block takes the colour at its centre. Block [1,2] spans x 1 to 3, its centre 2 falls in
    // pixel 2, and both pixels turn green; block [3,4] takes yellow from pixel 4. On the screen's
    // own grid, block [2,3] takes blue from pixel 3, while pixel 4 keeps its yellow because its
    // block centres on the uncovered pixel 5.
    const std::vector<std::string> anchored = {"gggggggg", "gGGYYggg", "gGGYYgWg", "gggggggg", "gggggggg", "gggggggg", "gggggggg", "gggggggg"};
    EXPECT_TRUE(FrameMatches(Frame(), anchored, "entity_anchored"));
    feature->settings.anchorGridToEntity = false;
    EXPECT_TRUE(FrameMatches(Frame(), {"gggggggg", "gRGBYggg", "RRBBYgWg", "gRBBgggg", "gggggggg", "gggggggg", "gggggggg", "gggggggg"},
                             "entity_screen_grid"));
    // The older immediate path gives the same picture.
    feature->settings.anchorGridToEntity = true;
    struct Immediate : sky::RenderFeature {
        // Not owned: the fixture's shared pointer keeps the feature alive while the renderer list
        // holds this wrapper.
        EntityPixelationRendererFeature* f;
        explicit Immediate(EntityPixelationRendererFeature* x) : f(x) {}
        struct Run : sky::RenderPass {
            EntityPixelationRendererFeature::EntityPixelationPass* p = nullptr;
            void RecordRenderGraph(sky::RenderGraph& g) override { RenderPass::RecordRenderGraph(g); }
            void OnCameraSetup(sky::PassContext& c) override { p->OnCameraSetup(c); }
            void Execute(sky::PassContext& c) override { p->Execute(c); }
        } run;
        // The feature's own call still decides whether the pass runs and sets the values for this
        // camera, but its queue is thrown away and the wrapper is queued in its place. The pass
        // pointer is fetched each time, so it stays right after Create has run again.
        void AddRenderPasses(sky::Camera& cam, std::vector<sky::RenderPass*>& q) override {
            std::vector<sky::RenderPass*> inner;
            f->AddRenderPasses(cam, inner);
            run.p = f->pass.get();
            if (!inner.empty()) q.push_back(&run);
        }
    };
    auto immediate = std::make_shared<Immediate>(feature.get());
    sky::Rendering().SetRendererList({{"immediate", {immediate}}});  // disposes the feature of the old list
    // The feature itself is not in the new list, only its wrapper is, so the test has to set it up
    // again by hand.
    feature->Create();
    EXPECT_TRUE(FrameMatches(Frame(), anchored, "entity_immediate"));
}

TEST_F(EntityPixelationFeatureTest, HalfIntensityLiesHalfwayBetweenPlainAndBlocked) {
    BuildScene();
    feature->settings.intensity = 0.5f;
    Install();
    const sky::Color c = Frame().GetPixel(1, 5);  // red blended halfway to green
    EXPECT_NEAR(c.r, 0.5f, 0.01f);
    EXPECT_NEAR(c.g, 0.5f, 0.01f);
}

TEST_F(EntityPixelationFeatureTest, TheMenuRendererBlursAndSkipsTheEntityPass) {
    content::InstallRenderPipeline();
    // The cast is unchecked and rests on the installed pipeline having the blur as the first
    // feature of renderer 1; another order there would make it undefined behaviour.
    auto& blur = static_cast<BlurRendererFeature&>(*sky::Rendering().rendererData(1).features.at(0));
    blur.settings = {4, 4};
    BuildScene();
    // The cell of pixels 4 and 5 takes pixel 5, so the stripe's yellow is lost, and its upper row
    // goes the same way because rows 6 and 7 take row 7.
    camera->rendererIndex = 1;
    // 4 x 4 cells of 2 x 2 pixels, each taking the colour of its upper-right pixel.
    EXPECT_TRUE(FrameMatches(Frame(), {"gggggggg", "gggggggg", "RRBBgggg", "RRBBgggg", "gggggggg", "gggggggg",
                                       "gggggggg", "gggggggg"},
                             "menu_blur"));
    std::vector<sky::RenderPass*> q;
    // The feature does not look at the camera's renderer index: asked directly, it queues its pass
    // even for this camera. What keeps it out of the menu picture is that renderer 1 does not list
    // it.
    sky::Rendering().rendererData(0).features.at(0)->AddRenderPasses(*camera, q);
    EXPECT_EQ(q.size(), 1u);  // the default renderer's entity pass, for cameras that use it
    EXPECT_TRUE(sky::Rendering().rendererData(2).features.empty());
}

TEST(CustomVolumeComponentTest, BlurValuesAreClampedAndStoredOnTheVolume) {
    CustomVolumeComponent c;
    EXPECT_FLOAT_EQ(c.horizontalBlur.value, 0.05f);
    c.verticalBlur.Set(900);
    EXPECT_FLOAT_EQ(c.verticalBlur.value, 500);
    sky::PostProcessVolume volume;
    c.AddTo(volume);
    ASSERT_NE(volume.Find(CustomVolumeComponent::kName), nullptr);
    EXPECT_EQ(volume.Find(CustomVolumeComponent::kName)->values.size(), 2u);
}

}  // namespace
