#include "game/enemies/ronova/ronova_shaders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/mathf.h"
#include "engine/render/material.h"

namespace ronova_shaders {
namespace {

using sky::Color;
using sky::Mathf::Clamp01;

float CellNoise(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 2246822519u ^ static_cast<uint32_t>(y) * 3266489917u;
    h = (h ^ (h >> 15)) * 668265263u;
    return static_cast<float>((h ^ (h >> 13)) & 0xFFFFu) / 65535.0f;
}

// A sprite tinted by "_Color" (or the vertex colour when unset), its texture
// coordinates scaled about the centre by "_UVScale" (x, y scale; z, w offset),
// snapped to "_Grid" cells, and eaten away cell by cell, from its soft edges
// inwards, as "_Dissolve" goes from 0 (intact) to 1 (gone).
sky::FragmentFn BindMask(const sky::ShaderBinding& b) {
    static const int color = sky::Shader::PropertyToID("_Color"), dissolve = sky::Shader::PropertyToID("_Dissolve");
    static const int grid = sky::Shader::PropertyToID("_Grid"), uvScale = sky::Shader::PropertyToID("_UVScale");
    const bool tinted = b.props.Has(color);
    const Color tint = b.props.GetColor(color, Color::White());
    const float gone = Clamp01(b.props.Float(dissolve, 0));
    const float cells = b.props.Float(grid, 0);
    const sky::Vec4 window = b.props.Has(uvScale) ? b.props.Vector(uvScale) : sky::Vec4{1, 1, 0, 0};
    const sky::TextureBase* tex = b.mainTexture;
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    return [=](const sky::Fragment& f, Color& out) {
        sky::Vec2 uv{0.5f + (f.uv.x - 0.5f) * window.x + window.z, 0.5f + (f.uv.y - 0.5f) * window.y + window.w};
        const float cx = cells >= 1 ? cells : tw, cy = cells >= 1 ? cells : th;
        const float ix = std::floor(uv.x * cx), iy = std::floor(uv.y * cy);
        if (cells >= 1) uv = {(ix + 0.5f) / cx, (iy + 0.5f) / cy};
        const Color texel = tex->Sample(uv);
        // The thin edges go first and the solid middle last; at 1 nothing is left.
        if (gone > 0 && texel.a <= gone * (1 + 0.5f * CellNoise(static_cast<int>(ix), static_cast<int>(iy)))) return false;
        const Color c = texel * (tinted ? tint : f.color);
        if (c.a <= 0) return false;
        out = c;
        return true;
    };
}

// A streak along u (bright at its head, u = 1, gone at its tail, u = 0), soft across v, flickering by
// the seed and age that the quad's third and fourth coordinates carry.
sky::FragmentFn BindOrbTrail(const sky::ShaderBinding&) {
    return [](const sky::Fragment& f, Color& out) {
        const float u = Clamp01(f.uv.x), v = Clamp01(f.uv.y);
        const float along = u * u;
        const float across = 1 - std::fabs(2 * v - 1);
        const float flicker = 0.8f + 0.2f * std::sin(f.uv.z * 37.0f + f.uv.w * 24.0f);
        const float a = f.color.a * along * across * flicker;
        if (a <= 0.002f) return false;
        const float hot = 0.35f * along;
        out = {f.color.r + (1 - f.color.r) * hot, f.color.g + (1 - f.color.g) * hot, f.color.b + (1 - f.color.b) * hot,
               Clamp01(a)};
        return true;
    };
}

}  // namespace

void Register() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::vector<std::string> maskProperties{"_MainTex", "_Color", "_Dissolve", "_Grid", "_UVScale"};
    sky::Shader::Register({kMask, {}, maskProperties, sky::BlendMode::Alpha, false, BindMask});
    sky::Shader::Register({kMaskAdditive, {}, maskProperties, sky::BlendMode::Additive, false, BindMask});
    sky::Shader::Register({kOrbTrail, {}, {}, sky::BlendMode::Alpha, false, BindOrbTrail});
    RegisterGroundClip();
}

}  // namespace ronova_shaders
