/*
 * Computes the stage domain's frame and overlay pixel by pixel from one arch curve, and defines
 * the shader program for its circular fill. Both sprites come from RobinDomainSprite and share
 * size and pivot, so they line up when laid over each other. ApplyRobinDomainLook hands them to a
 * domain with the line profile; the shader is registered separately.
 */
#include "content/effects/robin_domain_art.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/robin/robin_stage_domain.h"

namespace content {
namespace {

// 17.5 by about 12.8 units at 24 pixels per unit.
constexpr int kFrameWidth = 420, kFrameHeight = 307;
constexpr float kFramePixelsPerUnit = 24;

// The arch's top edge at u in 0..1: two lobes rising from low posts at the ends.
float RobinDomainArchTop(float u) {
    // Zero at both ends and the middle, one at u 0.25 and 0.75. The top is thus about 84 at the
    // ends, 240 at the quarters and 120 in the middle, and it cannot pass 270, which keeps the
    // arch inside the 307 rows.
    const float lobes = (1 - std::cos(4 * sky::kPi * u)) / 2;
    return 40 + 230 * (0.35f + 0.65f * lobes) * (0.55f + 0.45f * std::sin(sky::kPi * u));
}

sky::SpritePtr RobinDomainSprite(const char* name, bool outline) {
    auto texture = sky::Texture::Create(kFrameWidth, kFrameHeight, name);
    texture->filterMode = sky::FilterMode::Point;
    std::vector<sky::Color32> pixels(static_cast<size_t>(kFrameWidth) * kFrameHeight, {0, 0, 0, 0});
    for (int x = 0; x < kFrameWidth; ++x) {
        // Dividing by the width less one makes the last column reach exactly 1, so both ends
        // match.
        const float u = static_cast<float>(x) / (kFrameWidth - 1);
        const int top = static_cast<int>(RobinDomainArchTop(u));
        for (int y = 0; y < kFrameHeight; ++y) {
            sky::Color32& p = pixels[static_cast<size_t>(y) * kFrameWidth + x];
            // The arch line, the base line at rows 18 to 20 and the side posts. The y test below
            // trims the posts to the span between base and arch.
            const bool edge = std::abs(y - top) <= 2 || (y >= 18 && y <= 20) || x < 3 || x >= kFrameWidth - 3;
            const bool inside = y > 20 && y < top;
            if (outline && edge && y >= 18 && y <= top + 2) p = {200, 170, 255, 255};
            else if (outline && inside && (x + y) % 23 == 0) p = {235, 220, 255, 160};
            else if (!outline && inside) {
                // Fades to nothing at the base and the sides: halfway up the middle the alpha is
                // about 45 of at most 90. The max guards against dividing by zero.
                const float sweep = std::sin(sky::kPi * u) * static_cast<float>(y - 20) / std::max(top - 20, 1);
                p = {170, 120, 255, static_cast<uint8_t>(90 * sweep)};
            }
        }
    }
    texture->SetPixels32(pixels);
    texture->Apply();
    return sky::Sprite::Create(texture, {0, 0, kFrameWidth, kFrameHeight}, {kFrameWidth / 2.0f, kFrameHeight / 2.0f},
                               kFramePixelsPerUnit, name);
}

// The aura's circular fill: a disc inscribed in the quad, violet at the rim to
// a pale lavender core and lighter towards the top, in "_PixelDiameter" art
// pixels across, times "_Opacity".
sky::FragmentFn BindRobinAuraFill(const sky::ShaderBinding& b) {
    static const int opacityId = sky::Shader::PropertyToID("_Opacity");
    static const int diameterId = sky::Shader::PropertyToID("_PixelDiameter");
    // Read once per binding and captured by value, so the returned function does not depend on b.
    const float opacity = b.props.Float(opacityId, 1);
    const float cells = std::max(b.props.Float(diameterId, 2), 2.0f);
    return [=](const sky::Fragment& f, sky::Color& out) {
        // Snaps to the centre of an art pixel: with 4 cells, a uv of 0.3 falls in cell 1 and gives
        // -0.25.
        const float x = (std::floor(f.uv.x * cells) + 0.5f) / cells * 2 - 1;
        const float y = (std::floor(f.uv.y * cells) + 0.5f) / cells * 2 - 1;
        const float r = std::sqrt(x * x + y * y);
        if (r > 1) return false;
        const float lift = 0.25f * (y + 1) / 2;
        const sky::Color rim{0.52f, 0.34f, 0.95f, 1}, core{0.9f, 0.84f, 1, 1};
        // Goes from rim to core as r falls, then moves up to a quarter of the remaining way to
        // white near the top.
        auto mix = [&](float a, float c) { return a + (c - a) * (1 - r) + (1 - a) * lift; };
        // Fainter in the middle: 0.1 there, 0.28 at the rim, before opacity and vertex colour.
        const float alpha = opacity * (0.1f + 0.18f * r * r) * f.color.a;
        out = {mix(rim.r, core.r), mix(rim.g, core.g), mix(rim.b, core.b), alpha};
        return alpha > 0;
    };
}

}  // namespace

void RegisterRobinAuraFillProgram() {
    // Makes repeated calls harmless.
    if (sky::Shader::Find(kRobinAuraFillShader)) return;
    sky::ShaderProgram program;
    program.name = kRobinAuraFillShader;
    program.properties = {"_Opacity", "_PixelDiameter"};
    program.bind = BindRobinAuraFill;
    sky::Shader::Register(std::move(program));
}

sky::SpritePtr RobinDomainFrameSprite() {
    static const sky::SpritePtr sprite = RobinDomainSprite("知更鸟光环框", true);
    return sprite;
}

sky::SpritePtr RobinDomainOverlaySprite() {
    static const sky::SpritePtr sprite = RobinDomainSprite("知更鸟光环框_流光", false);
    return sprite;
}

// About as wide as the frame art (8.75 units): 2.5 x the ends' x spans it.
std::vector<sky::Vec2> RobinDomainLineProfile() { return {{-3.5f, 0}, {0, 1}, {3.5f, 0}}; }

void ApplyRobinDomainLook(知更鸟舞台领域& domain) {
    domain.auraFrameSprite = RobinDomainFrameSprite();
    domain.auraOverlaySprite = RobinDomainOverlaySprite();
    domain.auraLineProfile = RobinDomainLineProfile();
}

}  // namespace content
