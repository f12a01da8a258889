/*
 * Offers the same mask, composite and copy steps by two routes: RecordRenderGraph uses textures
 * made by the graph, while Execute uses the pass's own, which OnCameraSetup has to create first.
 * Create builds the materials and the pass; AddRenderPasses then decides per camera whether the
 * effect applies, copies settings and materials into the pass, calls Setup and queues it. Both
 * routes stop after the mask when nothing was drawn, leaving the image unchanged.
 */
#include "game/render/entity_pixelation_renderer_feature.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_module.h"

using Pass = EntityPixelationRendererFeature::EntityPixelationPass;

const int Pass::EntityMaskTextureId = sky::Shader::PropertyToID("_EntityMaskTexture");
const int Pass::PixelBlockSizeId = sky::Shader::PropertyToID("_PixelBlockSize");
const int Pass::IntensityId = sky::Shader::PropertyToID("_Intensity");
const int Pass::PixelateOutlineId = sky::Shader::PropertyToID("_PixelateOutline");
const int Pass::AnchorGridToEntityId = sky::Shader::PropertyToID("_AnchorGridToEntity");
const sky::Vec4 Pass::FullscreenScaleBias{1, 1, 0, 0};

const std::vector<std::string>& Pass::ShaderTags() {
    static const std::vector<std::string> tags{sky::shaders::kUnlitPassTag, sky::shaders::kSprite2DPassTag};
    return tags;
}

Pass::EntityPixelationPass(const Settings& s, sky::MaterialPtr mask, sky::MaterialPtr composite)
    : settings(s), maskMaterial(std::move(mask)), compositeMaterial(std::move(composite)) {
    event = sky::PassEvent::BeforePostProcessing;
    name = "Entity Pixelation";
}

// Reads the pass's own settings, so those must be current before the call. The limits keep the
// block size at 1 or more and the intensity within 0 to 1.
void Pass::Setup(int16_t layerValue, float blockSize) {
    sortingLayerValue = layerValue;
    currentBlockSize = blockSize;
    if (!compositeMaterial) return;
    compositeMaterial->SetFloat(PixelBlockSizeId, std::max(blockSize, 1.0f));
    compositeMaterial->SetFloat(IntensityId, std::clamp(settings.intensity, 0.0f, 1.0f));
    compositeMaterial->SetFloat(PixelateOutlineId, settings.pixelateOutline ? 1.0f : 0.0f);
    compositeMaterial->SetFloat(AnchorGridToEntityId, settings.anchorGridToEntity ? 1.0f : 0.0f);
}

// The one sorting layer, every layer and queue, through the mask material's pass 0.
sky::RendererListDesc Pass::MaskList() const {
    sky::RendererListDesc d;
    d.shaderTags = ShaderTags();
    d.sortingLayerMin = sortingLayerValue;
    d.sortingLayerMax = sortingLayerValue;
    d.overrideMaterial = maskMaterial.get();
    d.overridePass = 0;
    return d;
}

void Pass::RecordRenderGraph(sky::RenderGraph& graph) {
    // The composite samples the camera's colour target, so nothing is recorded when that is the
    // back buffer or invalid.
    if (graph.isActiveTargetBackBuffer() || !graph.activeColorTexture().IsValid()) return;
    const sky::TextureHandle color = graph.activeColorTexture();
    sky::TextureDesc desc = graph.colorDescriptor();
    desc.depthBits = 0;
    desc.msaaSamples = 1;
    sky::TextureDesc maskDesc = desc;
    maskDesc.format = sky::RenderTextureFormat::RGBAHalf;
    maskDesc.name = "_EntityPixelationMask";
    maskDesc.clear = true;
    maskDesc.clearColor = sky::Color::Clear();
    sky::TextureDesc tempDesc = desc;
    tempDesc.name = "_EntityPixelationTemporaryColor";
    const sky::TextureHandle mask = graph.CreateTexture(maskDesc);
    const sky::TextureHandle temp = graph.CreateTexture(tempDesc);

    // Nothing drawn into the mask: the image stays as it is, and the other two passes are skipped.
    auto drawn = std::make_shared<int>(0);
    MaskPassData maskData{MaskList()};
    // The lambda runs later, when the graph executes, so it captures copies; drawn is shared
    // because the count is known only then and the next two passes need it.
    sky::RenderGraph::PassRecord& build =
        graph.AddRasterPass("build mask", [maskData, mask, drawn](sky::RenderGraphContext& c) {
            *drawn = c.pass.module.DrawRenderers(c.pass.camera, c.Get(mask), maskData.rendererList);
        });
    build.writes = {mask};
    // The count written to drawn is invisible to the graph, so the pass must not be dropped as
    // unused.
    build.allowCulling = false;

    CompositePassData compositeData{color, mask, compositeMaterial.get()};
    sky::RenderGraph::PassRecord& composite =
        graph.AddRasterPass("composite", [compositeData, temp, drawn](sky::RenderGraphContext& c) {
            if (*drawn == 0) return;
            sky::Shader::SetGlobalTexture("_EntityMaskTexture", c.Share(compositeData.mask));
            sky::Graphics::Blit(c.Share(compositeData.source), c.Get(temp), compositeData.material, 0);
        });
    composite.reads = {color, mask};
    composite.writes = {temp};
    composite.allowGlobalState = true;

    CopyPassData copyData{temp};
    sky::RenderGraph::PassRecord& copy = graph.AddRasterPass("copy back", [copyData, color, drawn](sky::RenderGraphContext& c) {
        if (*drawn == 0) return;
        sky::Graphics::Blit(c.Share(copyData.source), c.Get(color), nullptr, 0);
    });
    copy.reads = {temp};
    copy.writes = {color};
}

void Pass::OnCameraSetup(sky::PassContext& ctx) {
    const int w = ctx.colorTarget.width(), h = ctx.colorTarget.height();
    // A texture is replaced only when it is missing or its size or format no longer matches the
    // camera's target, so steady frames reuse it.
    auto stale = [&](const sky::RenderTexturePtr& t, sky::RenderTextureFormat f) {
        return !t || t->width() != w || t->height() != h || t->format() != f;
    };
    if (stale(maskHandle, sky::RenderTextureFormat::RGBAHalf))
        maskHandle = sky::RenderTexture::Create(w, h, sky::RenderTextureFormat::RGBAHalf, "_EntityPixelationMask");
    if (stale(temporaryColorHandle, ctx.colorTarget.format()))
        temporaryColorHandle = sky::RenderTexture::Create(w, h, ctx.colorTarget.format(), "_EntityPixelationTemporaryColor");
    maskHandle->Create();
    temporaryColorHandle->Create();
}

void Pass::Execute(sky::PassContext& ctx) {
    if (!maskHandle || !temporaryColorHandle) return;
    maskHandle->Clear(sky::Color::Clear());
    if (ctx.module.DrawRenderers(ctx.camera, *maskHandle, MaskList()) == 0) return;
    sky::Shader::SetGlobalTexture("_EntityMaskTexture", maskHandle);
    // Wraps the target without owning it: the empty first pointer means nothing is deleted when
    // color goes away, so it must not be kept beyond this call.
    const sky::RenderTexturePtr color(sky::RenderTexturePtr(), &ctx.colorTarget);
    // The target cannot be sampled and written in one blit, hence the detour through the temporary
    // texture.
    sky::Graphics::Blit(color, *temporaryColorHandle, compositeMaterial.get(), 0);
    sky::Graphics::Blit(temporaryColorHandle, ctx.colorTarget, nullptr, 0);
}

void Pass::ReleaseHandles() {
    // Releasing before resetting lets go of the textures even if another holder still shares the
    // pointers.
    if (maskHandle) maskHandle->Release();
    if (temporaryColorHandle) temporaryColorHandle->Release();
    maskHandle.reset();
    temporaryColorHandle.reset();
}

void EntityPixelationRendererFeature::Create() {
    // Cleared first, so that a shader since removed leaves a null material, which makes
    // AddRenderPasses queue nothing.
    maskMaterial.reset();
    compositeMaterial.reset();
    if (maskShader) maskMaterial = sky::Material::Create(maskShader, "Entity Pixelation Mask");
    if (compositeShader) compositeMaterial = sky::Material::Create(compositeShader, "Entity Pixelation Composite");
    pass = std::make_unique<EntityPixelationPass>(settings, maskMaterial, compositeMaterial);
}

float EntityPixelationRendererFeature::BlockSizeFor(const Settings& s, const sky::Camera& camera) {
    float b = std::max(s.pixelBlockSize, 1.0f);
    // With block 6 and reference 10, a camera size of 5 gives 12 and 20 gives 3, while 0.5 gives
    // 120 and is cut to 64 below. The 0.01 floors prevent a division by zero.
    if (s.scaleWithCameraSize && camera.orthographic)
        b *= std::max(s.referenceOrthographicSize, 0.01f) / std::max(camera.orthographicSize, 0.01f);
    const float lo = std::max(s.minimumPixelBlockSize, 1.0f);
    // std::clamp needs its lower bound not to exceed the upper, so a maximum set below the minimum
    // is raised to it.
    const float hi = std::max(s.maximumPixelBlockSize, lo);
    return std::clamp(b, lo, hi);
}

void EntityPixelationRendererFeature::AddRenderPasses(sky::Camera& camera, std::vector<sky::RenderPass*>& queue) {
    if (!pass || !maskMaterial || !compositeMaterial) return;
    // Game cameras only, and only base cameras: a stacked camera draws into its base's image.
    if (!(settings.intensity > 0) || camera.renderType != sky::CameraRenderType::Base) return;
    int layerId = sky::SortingLayers::NameToID(settings.sortingLayerName);
    // Only the name "Default" may fall back to layer 0; another unknown name warns once and skips
    // the effect.
    if (layerId < 0) {
        if (settings.sortingLayerName != "Default") {
            sky::Log::WarningOnce("entity-pixelation-layer-" + settings.sortingLayerName,
                                  "entity pixelation: no sorting layer named '" + settings.sortingLayerName +
                                      "'; nothing is pixelated");
            return;
        }
        layerId = 0;
    }
    const float block = BlockSizeFor(settings, camera);
    if (!(block > 1)) return;
    // Setup reads the pass's settings and compositeMaterial, so both are refreshed before it.
    pass->settings = settings;
    pass->maskMaterial = maskMaterial;
    pass->compositeMaterial = compositeMaterial;
    pass->Setup(static_cast<int16_t>(sky::SortingLayers::Value(layerId)), block);
    // The queue gets a bare pointer and the feature keeps ownership, so the pass has to outlive
    // the queue's use of it.
    queue.push_back(pass.get());
}

void EntityPixelationRendererFeature::Dispose() {
    // The pass object itself stays, but without materials AddRenderPasses skips it until Create
    // runs again.
    if (pass) pass->ReleaseHandles();
    maskMaterial.reset();
    compositeMaterial.reset();
}
