/*
 * Records a two-step blit for each camera image: from the active colour target into a temporary
 * texture and back again, with the material's resolutions set beforehand.
 */
#include "game/render/blur_render_pass.h"

#include "engine/render/render_graph.h"

const int BlurRenderPass::HorizontalBlurId = sky::Shader::PropertyToID("_HorizontalBlur");
const int BlurRenderPass::VerticalBlurId = sky::Shader::PropertyToID("_VerticalBlur");

BlurRenderPass::BlurRenderPass(sky::MaterialPtr m, const BlurSettings& s) : settings(s), material(std::move(m)) {
    event = sky::PassEvent::BeforePostProcessing;
    name = "Pixel Blur";
}

void BlurRenderPass::RecordRenderGraph(sky::RenderGraph& graph) {
    // The active colour target is read as a texture here, so nothing is recorded when it is the
    // back buffer.
    if (graph.isActiveTargetBackBuffer()) return;
    sky::TextureDesc desc = graph.colorDescriptor();
    // The temporary copy carries colour only, so it needs no depth.
    desc.depthBits = 0;
    desc.name = "_TempPixelateTexture";
    const sky::TextureHandle source = graph.activeColorTexture();
    const sky::TextureHandle temp = graph.CreateTexture(desc);
    if (!material) return;
    material->SetFloat(HorizontalBlurId, settings.horizontalResolution);
    material->SetFloat(VerticalBlurId, settings.verticalResolution);
    if (!source.IsValid() || !temp.IsValid()) return;
    graph.AddBlitPass(k_VerticalPassName, source, temp, material.get(), 0);
    graph.AddBlitPass(k_HorizontalPassName, temp, source, material.get(), 1);
}
