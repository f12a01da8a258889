// The built-in pixel programs. Each resolves its properties once per draw and
// returns the per-pixel function; the plain sprite programs have none and take
// the rasteriser's fast path.
#include <algorithm>
#include <cmath>

#include "engine/render/material.h"

namespace sky {

namespace {

// Repeatable noise from 0 to 1 inclusive: the same texel gives the same value on every draw. The
// arithmetic is unsigned so that overflow wraps, which signed integers do not guarantee, and
// negative coordinates convert cleanly.
float Hash01(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Combatant sprites: dissolve ("_Fade", 1 whole .. 0 gone, by texel noise),
// freeze tint ("_Froze" 0..1), element recolour ("_ColorChanged" on: the colour
// "_Color" mixed in by "_ColorValue", 1 when unset).
FragmentFn BindPixelSprite(const ShaderBinding& b) {
    static const int fade = Shader::PropertyToID("_Fade"), froze = Shader::PropertyToID("_Froze");
    static const int changed = Shader::PropertyToID("_ColorChanged"), color = Shader::PropertyToID("_Color");
    static const int value = Shader::PropertyToID("_ColorValue");
    // Fade is left unclamped because its ends work as they are: 1 or more skips the noise test,
    // and 0 or less discards every texel.
    const float fadeV = b.props.Float(fade, 1), frozeV = std::clamp(b.props.Float(froze, 0), 0.0f, 1.0f);
    const bool recolour = b.props.Float(changed, 0) > 0.5f;
    const Color tint = b.props.GetColor(color, Color::White());
    const float mix = std::clamp(b.props.Float(value, 1), 0.0f, 1.0f);
    const TextureBase* tex = b.mainTexture;
    const int tw = tex->width(), th = tex->height();
    // Everything is captured by value, so the function may outlive the binding. The texture is
    // captured as a pointer, though, and must stay alive as long as the function is used.
    return [=](const Fragment& f, Color& out) {
        Color c = tex->Sample({f.uv.x, f.uv.y}) * f.color;
        if (fadeV < 1) {
            // The noise is taken per texel, not per screen pixel, so a magnified sprite dissolves
            // in whole texels. Since a texel's noise is fixed, lowering the fade only removes more
            // of them: one with noise 0.4 is kept at fade 0.5 and gone at 0.3.
            const int tx = PixelFloor((f.uv.x * tw)), ty = PixelFloor((f.uv.y * th));
            if (Hash01(tx, ty) >= fadeV) return false;
        }
        // Recolouring comes before the freeze tint, so ice still shows over an element colour.
        // Alpha is kept in both steps.
        if (recolour) c = {c.r + (tint.r - c.r) * mix, c.g + (tint.g - c.g) * mix, c.b + (tint.b - c.b) * mix, c.a};
        if (frozeV > 0) {
            const Color ice{0.55f, 0.85f, 1.0f, c.a};
            // Even a full freeze mixes in just 60% of the ice colour so the sprite's shading stays
            // readable: a red of 1 becomes 1 + (0.55 - 1) * 0.6 = 0.73.
            c = {c.r + (ice.r - c.r) * frozeV * 0.6f, c.g + (ice.g - c.g) * frozeV * 0.6f, c.b + (ice.b - c.b) * frozeV * 0.6f, c.a};
        }
        out = c;
        return true;
    };
}

// Hit flash: the colour replaced by "_Color", the sprite's alpha kept.
FragmentFn BindFlash(const ShaderBinding& b) {
    static const int color = Shader::PropertyToID("_Color");
    const Color flash = b.props.GetColor(color, Color::White());
    const TextureBase* tex = b.mainTexture;
    return [=](const Fragment& f, Color& out) {
        float a = tex->Sample({f.uv.x, f.uv.y}).a * f.color.a;
        out = {flash.r, flash.g, flash.b, a * flash.a};
        // The test uses the sprite's own alpha, before the flash alpha is applied, so pixels
        // outside the silhouette are rejected.
        return a > 0;
    };
}

// A ring around the quad's centre at "_WaveDistanceFromCenter" (uv units), strength "_Size".
FragmentFn BindShockWave(const ShaderBinding& b) {
    static const int dist = Shader::PropertyToID("_WaveDistanceFromCenter"), size = Shader::PropertyToID("_Size");
    static const int color = Shader::PropertyToID("_Color");
    const float r = b.props.Float(dist, 0), strength = b.props.Float(size, 0);
    const Color c = b.props.GetColor(color, Color::White());
    return [=](const Fragment& f, Color& out) {
        const float dx = f.uv.x - 0.5f, dy = f.uv.y - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Full at distance r and falling linearly to nothing 0.05 uv to either side: 0.02 away
        // gives 0.6. Distance is measured in uv, so on a quad that is not square the ring is an
        // ellipse.
        const float ring = std::max(0.0f, 1.0f - std::abs(d - r) / 0.05f);
        // A strength above 1 does not brighten the peak but widens the solid band: at strength 2,
        // everything within 0.025 of r is already at 1. Vertex alpha is applied after the clamp,
        // so it can still fade the whole ring.
        const float a = std::clamp(ring * strength, 0.0f, 1.0f) * f.color.a;
        if (a <= 0) return false;
        out = {c.r * f.color.r, c.g * f.color.g, c.b * f.color.b, a * c.a};
        return true;
    };
}

// Texture times vertex colour times a colour property (fill colour, particle base colour).
FragmentFn BindTinted(const ShaderBinding& b, int colorId, int altId) {
    // The first property wins if the material sets it, then the second, then white. The choice is
    // made once per draw, not per pixel.
    Color t = b.props.Has(colorId) ? b.props.GetColor(colorId) : b.props.GetColor(altId, Color::White());
    const TextureBase* tex = b.mainTexture;
    return [=](const Fragment& f, Color& out) {
        out = tex->Sample({f.uv.x, f.uv.y}) * f.color * t;
        return true;
    };
}

// Reads neither texture nor properties, so it works for geometry drawn without a texture.
FragmentFn BindVertexColor(const ShaderBinding&) {
    return [](const Fragment& f, Color& out) {
        out = f.color;
        return true;
    };
}

// An empty last function, as in the three sprite entries, leaves drawing to the rasteriser's fast
// path; the others name the binder that builds their pixel function.
void RegisterAll() {
    Shader::Register({shaders::kDefaultSprite, {"Sprites/Default", "Default"}, {"_Color", "_MainTex"}, BlendMode::Alpha, false, {}});
    Shader::Register({shaders::kUnlitSprite, {}, {"_Color", "_MainTex"}, BlendMode::Alpha, false, {}});
    Shader::Register({shaders::kLitSprite, {}, {"_Color", "_MainTex"}, BlendMode::Alpha, true, {}, {shaders::kSprite2DPassTag}});
    Shader::Register({shaders::kPixelSprite, {},
                      {"_MainTex", "_Fade", "_Froze", "_Color", "_ColorChanged", "_ColorValue", "_Unit", "_Angle", "_Pivot"},
                      BlendMode::Alpha, false, BindPixelSprite});
    Shader::Register({shaders::kFlash, {}, {"_MainTex", "_Color"}, BlendMode::Alpha, false, BindFlash});
    Shader::Register({shaders::kShockWave, {}, {"_MainTex", "_WaveDistanceFromCenter", "_Size", "_Color"}, BlendMode::Alpha, false, BindShockWave});
    Shader::Register({shaders::kBossHealthFill, {}, {"_MainTex", "_Color", "_FillColor"}, BlendMode::Alpha, false,
                      [](const ShaderBinding& b) {
                          // The fill colour takes precedence, and "_Color" is used only when it is
                          // unset.
                          static const int fill = Shader::PropertyToID("_FillColor"), color = Shader::PropertyToID("_Color");
                          return BindTinted(b, fill, color);
                      }});
    Shader::Register({shaders::kUnlitParticle, {"Particles/Standard Unlit"},
                      {"_BaseMap", "_MainTex", "_BaseColor", "_Color", "_Surface", "_Blend", "_SrcBlend", "_DstBlend", "_ZWrite", "_AlphaClip"},
                      BlendMode::Alpha, false,
                      [](const ShaderBinding& b) {
                          // Materials that set only the older "_Color" still get their tint
                          // through the fallback.
                          static const int base = Shader::PropertyToID("_BaseColor"), color = Shader::PropertyToID("_Color");
                          return BindTinted(b, base, color);
                      }});
    Shader::Register({shaders::kVertexColor, {}, {}, BlendMode::Alpha, false, BindVertexColor});
}

}  // namespace

// Can be called repeatedly; only the first call registers anything. The flag is set before the
// work starts, so a nested call returns at once.
void RegisterBuiltinShaders() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterAll();
    RegisterPixelLookShaders();
}

}  // namespace sky
