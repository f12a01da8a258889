/*
 * Builds the material and its pass in Create and queues that same pass for each camera.
 */
#include "game/render/blur_renderer_feature.h"

void BlurRendererFeature::Create() {
    if (!shader) return;
    material = sky::Material::Create(shader, "Pixel Blur");
    blurRenderPass = std::make_unique<BlurRenderPass>(material, settings);
}

void BlurRendererFeature::AddRenderPasses(sky::Camera&, std::vector<sky::RenderPass*>& queue) {
    if (!shader || !material || !blurRenderPass) return;
    // Copied at every queueing, so edited settings take effect without another Create.
    blurRenderPass->settings = settings;
    queue.push_back(blurRenderPass.get());
}

void BlurRendererFeature::Dispose() {
    material.reset();
    blurRenderPass.reset();
}
