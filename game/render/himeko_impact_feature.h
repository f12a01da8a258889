#pragma once
// The screen effect behind the gunner's end-skill ink fallback. It reads the
// seven "_HimekoImpact*" global shader values the kit writes and, for the
// cameras of the renderer that carries it, turns the frame into ink: a black
// or a white frame is the picture thresholded at "_HimekoImpactThreshold"
// (light strokes on black, or dark ink on white paper); otherwise that ink
// picture is mixed over the frame by strength x ink strength, with a light
// radial smear toward "_HimekoImpactCenter". With every value at rest it
// queues nothing.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/pipeline.h"

namespace sky {
class RenderTexture;
}

// One frame's values of the seven globals.
struct HimekoImpactValues {
    float strength = 0, inkStrength = 0, radialBlur = 0, threshold = 0.5f;
    bool blackFrame = false, whiteFrame = false;
    sky::Vec2 center{0.5f, 0.5f};

    static HimekoImpactValues FromGlobals();
    bool Active() const { return blackFrame || whiteFrame || strength * inkStrength > 0; }
};

class HimekoImpactPass : public sky::RenderPass {
public:
    HimekoImpactPass();
    HimekoImpactValues values;
    void Execute(sky::PassContext& ctx) override;
    // The effect on a frame, in place.
    static void Apply(const HimekoImpactValues& v, sky::RenderTexture& frame);
};

class HimekoImpactFeature : public sky::RenderFeature {
public:
    void Create() override;
    void AddRenderPasses(sky::Camera& camera, std::vector<sky::RenderPass*>& queue) override;
    void Dispose() override { m_pass.reset(); }

private:
    std::unique_ptr<HimekoImpactPass> m_pass;
};
