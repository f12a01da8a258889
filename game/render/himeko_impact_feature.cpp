/*
 * Draws the ink look on the CPU, pixel by pixel. Create makes the one pass; AddRenderPasses then
 * refreshes its values from the shader globals and queues it if they are active, and Execute
 * applies that snapshot to the colour target. Before Create and after Dispose nothing is queued.
 */
#include "game/render/himeko_impact_feature.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace {
constexpr int kSmearSamples = 4;
constexpr float kPaper = 1, kInk = 0;

// The weights add up to 1, so white has luminance 1 and the threshold shares the colours' scale.
float Luminance(const sky::Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

const int kStrength = sky::Shader::PropertyToID("_HimekoImpactStrength");
const int kInkStrength = sky::Shader::PropertyToID("_HimekoImpactInkStrength");
const int kRadialBlur = sky::Shader::PropertyToID("_HimekoImpactRadialBlur");
const int kThreshold = sky::Shader::PropertyToID("_HimekoImpactThreshold");
const int kBlackFrame = sky::Shader::PropertyToID("_HimekoImpactBlackFrame");
const int kWhiteFrame = sky::Shader::PropertyToID("_HimekoImpactWhiteFrame");
const int kCenter = sky::Shader::PropertyToID("_HimekoImpactCenter");
}  // namespace

HimekoImpactValues HimekoImpactValues::FromGlobals() {
    HimekoImpactValues v;
    v.strength = sky::Shader::GetGlobalFloat(kStrength);
    v.inkStrength = sky::Shader::GetGlobalFloat(kInkStrength);
    v.radialBlur = sky::Shader::GetGlobalFloat(kRadialBlur);
    v.threshold = sky::Shader::GetGlobalFloat(kThreshold);
    v.blackFrame = sky::Shader::GetGlobalFloat(kBlackFrame) > 0.5f;
    v.whiteFrame = sky::Shader::GetGlobalFloat(kWhiteFrame) > 0.5f;
    const sky::Vec4 c = sky::Shader::GetGlobalVector(kCenter);
    v.center = {c.x, c.y};
    return v;
}

HimekoImpactPass::HimekoImpactPass() {
    event = sky::PassEvent::AfterPostProcessing;
    name = "Himeko Impact Ink";
}

void HimekoImpactPass::Execute(sky::PassContext& ctx) { Apply(values, ctx.colorTarget); }

void HimekoImpactPass::Apply(const HimekoImpactValues& v, sky::RenderTexture& frame) {
    const int w = frame.width(), h = frame.height();
    std::vector<sky::Color>& pixels = frame.pixels();
    // The loops below index by width and height, so a buffer smaller than that is left untouched.
    if (w <= 0 || h <= 0 || pixels.size() < static_cast<size_t>(w) * h) return;
    if (v.blackFrame || v.whiteFrame) {
        for (sky::Color& p : pixels) {
            const bool light = Luminance(p) >= v.threshold;
            // Black frame wins if both flags are set. At threshold 0.5, a pixel of luminance 0.7
            // turns white in a black frame and black in a white one. Strength and blur play no
            // part here.
            const float ink = v.blackFrame ? (light ? kPaper : kInk) : (light ? kInk : kPaper);
            p = {ink, ink, ink, 1};
        }
        return;
    }
    const float mix = std::clamp(v.strength * v.inkStrength, 0.0f, 1.0f);
    // Samples must come from a copy: the loop writes in place, and reading pixels already inked
    // would spoil the luminance of later ones.
    const std::vector<sky::Color> source = pixels;
    const float cx = v.center.x * static_cast<float>(w), cy = v.center.y * static_cast<float>(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A light smear: samples drawn in toward the centre, by the blur's share of the distance.
            float luminance = 0;
            for (int s = 0; s < kSmearSamples; ++s) {
                // The first sample is the pixel itself and the last lies at three quarters of the
                // blur. With blur 0.4, x = 100 and cx = 20, the samples sit at x = 100, 92, 84 and
                // 76.
                const float t = v.radialBlur * static_cast<float>(s) / kSmearSamples;
                const int sx = std::clamp(static_cast<int>(std::lround(x + (cx - x) * t)), 0, w - 1);
                const int sy = std::clamp(static_cast<int>(std::lround(y + (cy - y) * t)), 0, h - 1);
                luminance += Luminance(source[static_cast<size_t>(sy) * w + sx]);
            }
            luminance /= kSmearSamples;
            const float ink = luminance >= v.threshold ? kPaper : kInk;
            sky::Color& p = pixels[static_cast<size_t>(y) * w + x];
            // A blend towards ink that keeps alpha: red 0.2 with ink 1 and mix 0.5 becomes 0.6.
            p = {p.r + (ink - p.r) * mix, p.g + (ink - p.g) * mix, p.b + (ink - p.b) * mix, p.a};
        }
}

void HimekoImpactFeature::Create() { m_pass = std::make_unique<HimekoImpactPass>(); }

void HimekoImpactFeature::AddRenderPasses(sky::Camera&, std::vector<sky::RenderPass*>& queue) {
    if (!m_pass) return;
    m_pass->values = HimekoImpactValues::FromGlobals();
    // The queue gets a plain pointer; the feature keeps ownership, so the pass must not be
    // disposed of while queued.
    if (m_pass->values.Active()) queue.push_back(m_pass.get());
}
