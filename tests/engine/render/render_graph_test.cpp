// The renderer list, recorded passes, "draw renderers" lists and light culling.
#include <gtest/gtest.h>

#include "engine/render/render_graph.h"
#include "tests/engine/render/golden.h"

namespace {

using namespace sky;
using skytest::FrameMatches;
using skytest::RenderFixture;

// Feeds hand-made passes and draw lists to the renderer and checks what ran, in which order, and
// what reached the frame. A QueueFeature in the renderer list queues a RecordingPass; the pass
// declares its textures and passes while recording, and the callbacks run later when the graph
// executes. Both steps write to one log, so the log's order shows the order of work. Features and
// passes hold plain pointers to a test's locals, which must therefore outlive the last Frame().
struct RecordingPass : RenderPass {
    std::vector<std::string>* log;
    explicit RecordingPass(std::vector<std::string>* l) : log(l) {}
    void RecordRenderGraph(RenderGraph& graph) override {
        TextureDesc d = graph.colorDescriptor();
        d.name = "scratch";
        d.clear = true;
        d.clearColor = {0, 0, 1, 1};
        const TextureHandle scratch = graph.CreateTexture(d);
        const TextureHandle unread = graph.CreateTexture(d);
        auto& unused = graph.AddRasterPass("unused", [this](RenderGraphContext&) { log->push_back("unused"); });
        unused.writes = {unread};  // nobody reads it: culled
        auto& fill = graph.AddRasterPass("fill", [this](RenderGraphContext&) { log->push_back("fill"); });
        // Fill draws nothing, but declaring the write matters: the blit below reads scratch, which
        // keeps this pass alive and gives the clear a first writer to happen before.
        fill.writes = {scratch};
        graph.AddBlitPass("copy", scratch, graph.activeColorTexture(), nullptr, 0);
        // Logged during recording, so it comes ahead of "fill", whose callback runs only once the
        // graph executes.
        log->push_back("recorded");
    }
};

// Hands one borrowed pass to whichever camera is being drawn and counts Create() calls, which come
// when the renderer list is set and not per frame.
struct QueueFeature : RenderFeature {
    RenderPass* pass;
    int* creates;
    QueueFeature(RenderPass* p, int* c) : pass(p), creates(c) {}
    void Create() override { ++*creates; }
    void AddRenderPasses(Camera&, std::vector<RenderPass*>& q) override { q.push_back(pass); }
};

TEST_F(RenderFixture, RecordedPassesRunInOrderCullingUnreadWritesAndClearingTheirTargets) {
    std::vector<std::string> log;
    RecordingPass pass(&log);
    pass.event = PassEvent::AfterWorld;
    int creates = 0;
    Rendering().SetRendererList({{"a", {std::make_shared<QueueFeature>(&pass, &creates)}}});
    EXPECT_EQ(creates, 1);
    RenderTexture& f = Frame();
    // No "unused" entry: its target has no reader, so its callback was never called.
    EXPECT_EQ(log, (std::vector<std::string>{"recorded", "fill"}));
    // The scratch target was cleared to blue before its first writer and copied back.
    EXPECT_TRUE(FrameMatches(f, std::vector<std::string>(8, "BBBBBBBB"), "graph_copy"));
}

TEST_F(RenderFixture, ACameraDrawsWithTheRendererItsIndexPicks) {
    std::vector<std::string> log0, log1;
    RecordingPass p0(&log0), p1(&log1);
    int creates = 0;
    Rendering().SetRendererList({{"zero", {std::make_shared<QueueFeature>(&p0, &creates)}},
                                 {"one", {std::make_shared<QueueFeature>(&p1, &creates)}},
                                 {"two", {}}});
    // Indices outside the list, -1 and 7, fall back to renderer 0. Index 2 is valid but has no
    // features, so neither pass runs.
    struct Case {
        int index;
        size_t zeroRuns, oneRuns;
    } cases[] = {{-1, 1, 0}, {0, 1, 0}, {1, 0, 1}, {2, 0, 0}, {7, 1, 0}};
    for (const Case& c : cases) {
        log0.clear(), log1.clear();
        camera->rendererIndex = c.index;
        Frame();
        // Each run leaves two entries, "recorded" and "fill", so half the log's length is the
        // number of runs.
        EXPECT_EQ(log0.size() / 2, c.zeroRuns) << c.index;
        EXPECT_EQ(log1.size() / 2, c.oneRuns) << c.index;
    }
    EXPECT_TRUE(RenderModule::IsPipelineCurrent());
}

TEST_F(RenderFixture, DrawRenderersKeepsToOneSortingLayerAndTheMaterialsPassTags) {
    // Fills the whole frame on another sorting layer. If the layer range leaked, the mask would be
    // white all over.
    auto* ground = AddSprite("ground", Solid({255, 0, 0, 255}, 8, 8), {0, 0});
    ground->SetSortingLayerName("ground");
    AddSprite("entity", Solid({0, 255, 0, 255}), {-2, 0})->SetSortingLayerName("Entity");
    auto* lit = AddSprite("lit", Solid({0, 255, 0, 255}), {2, 0});
    lit->SetSortingLayerName("Entity");
    lit->SetSharedMaterial(Material::Create(shaders::kLitSprite));
    auto* shown = AddSprite("display", Solid({0, 255, 0, 255}), {0, 2});
    shown->SetSortingLayerName("Entity");
    shown->SetSharedMaterial(Material::Create(shaders::kEntityDisplay));
    auto white = Material::Create(shaders::kFlash);
    white->SetColor({1, 1, 1, 1});
    RenderTexture mask(8, 8, RenderTextureFormat::RGBAHalf);
    mask.Create();
    mask.Clear(Color::Black());
    RendererListDesc d;
    d.shaderTags = {shaders::kUnlitPassTag};
    // The range includes both ends, so equal ends select the one layer.
    d.sortingLayerMin = d.sortingLayerMax = SortingLayers::Value(SortingLayers::NameToID("Entity"));
    // Replaces the colours only; which renderers qualify is still decided by the tags of their own
    // materials. That is why a green sprite leaves white in the mask and the lit one stays out.
    d.overrideMaterial = white.get();
    EXPECT_EQ(Rendering().DrawRenderers(*camera, mask, d), 1);
    EXPECT_TRUE(FrameMatches(mask, {"........", "........", "........", ".WW.....", ".WW.....", "........", "........", "........"},
                             "draw_renderers_unlit"));
    // A renderer needs only one of the listed tags. The lit sprite now joins the plain one, while
    // the display sprite matches neither tag, so the count is 2 and not 3.
    d.shaderTags.push_back(shaders::kSprite2DPassTag);
    EXPECT_EQ(Rendering().DrawRenderers(*camera, mask, d), 2);
}

TEST_F(RenderFixture, ALightOnALayerTheCameraDoesNotSeeLightsNothing) {
    auto* s = AddSprite("lit", Solid({255, 255, 255, 255}, 8, 8), {0, 0});
    s->SetSharedMaterial(Material::Create(shaders::kLitSprite));
    auto* lightObject = SceneObject::Create("global");
    auto* light = lightObject->AddComponent<Light2D>();
    light->lightType = Light2DType::Global;
    light->color = {1, 0, 0, 1};
    EXPECT_EQ(ToColor32(Frame().GetPixel(4, 4)), (Color32{255, 0, 0, 255}));
    lightObject->SetLayer(5);
    // Clears bit 5 alone, so the light's layer is hidden while the sprite, which was not moved, is
    // still drawn.
    camera->cullingMask = ~(1u << 5);
    // Unlit by the hidden light, the scene reads at full colour.
    EXPECT_EQ(ToColor32(Frame().GetPixel(4, 4)), (Color32{255, 255, 255, 255}));
}

}  // namespace
