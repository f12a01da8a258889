#pragma once
// The pixel blur of a whole camera image at a reference resolution (the menu
// backdrop's look); runs for every camera of the renderer that carries it.
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/pipeline.h"
#include "game/render/blur_render_pass.h"

class BlurRendererFeature : public sky::RenderFeature {
public:
    BlurSettings settings;
    sky::ShaderPtr shader;
    sky::MaterialPtr material;
    std::unique_ptr<BlurRenderPass> blurRenderPass;

    void Create() override;
    void AddRenderPasses(sky::Camera& camera, std::vector<sky::RenderPass*>& queue) override;
    void Dispose() override;
};
