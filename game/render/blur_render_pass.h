#pragma once
// Two full-screen steps of one material: pass 0 pixelates vertically into a
// temporary target, pass 1 horizontally back into the camera image.
#include "engine/render/material.h"
#include "engine/render/pipeline.h"

struct BlurSettings {
    float horizontalResolution = 320;
    float verticalResolution = 180;
};

class BlurRenderPass : public sky::RenderPass {
public:
    BlurRenderPass(sky::MaterialPtr material, const BlurSettings& settings);
    BlurSettings settings;
    sky::MaterialPtr material;

    static const int HorizontalBlurId;
    static const int VerticalBlurId;
    static constexpr const char* k_VerticalPassName = "Pixel Blur Vertical";
    static constexpr const char* k_HorizontalPassName = "Pixel Blur Horizontal";

    void RecordRenderGraph(sky::RenderGraph& graph) override;
};
