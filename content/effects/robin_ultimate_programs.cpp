/*
 * Pixel programs written as C++ functions, plus the call that registers them. Each Bind function
 * reads what stays the same for a whole draw and returns a closure that runs per pixel; the
 * closure either writes a colour and returns true, or returns false and leaves the output alone.
 * The curtain does the most work up front: its properties become a CurtainLook, from which the
 * wave and the folds are sampled per column, so that no pixel has to compute those sines.
 * Registration ties the programs to their names, property lists and blend modes.
 */
#include "content/effects/robin_ultimate_programs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "game/robin/robin_curtain.h"

namespace content {
namespace {

constexpr float kTau = 6.2831853f;
constexpr int kCurtainColumns = 512;  // the wave and the folds, sampled across the quad

// Does not clamp t, so a value outside 0..1 runs past the two colours. Alpha is mixed as well.
sky::Color Mix(sky::Color a, sky::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The same cell gives the same value in 0..1 on each frame, so stars keep their places. The
// arithmetic is unsigned and may wrap freely.
float CurtainStarHash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 2246822519u + static_cast<uint32_t>(y) * 3266489917u;
    h = (h ^ (h >> 15)) * 668265263u;
    return static_cast<float>((h ^ (h >> 13)) & 0xFFFFu) / 65535.0f;
}

// A copy of the properties and the time taken once per bind, so that all pixels of one draw agree
// on them.
struct CurtainLook {
    sky::Color top, bottom, backdrop, glow, hot;
    float glowWidth, waveAmp, waveSpeed, streams, stars, progress, alpha, time;
};

CurtainLook ReadCurtainLook(const sky::PropertyReader& p) {
    auto id = [](const char* n) { return sky::Shader::PropertyToID(n); };
    CurtainLook l;
    l.top = p.GetColor(id("_TopColor"), {0.06f, 0.05f, 0.14f, 1});
    l.bottom = p.GetColor(id("_BottomColor"), {0.3f, 0.18f, 0.55f, 1});
    l.backdrop = p.GetColor(id("_BackdropColor"), {0, 0, 0, 1});
    l.glow = p.GetColor(id("_GlowColor"), {0.52f, 0.7f, 1, 1});
    l.hot = p.GetColor(id("_GlowHotColor"), {1, 0.92f, 0.98f, 1});
    // The pixel function divides by this width, hence the floor above zero.
    l.glowWidth = std::max(p.Float(id("_GlowWidth"), 0.12f), 0.002f);
    l.waveAmp = p.Float(id("_WaveAmp"), 0.03f);
    l.waveSpeed = p.Float(id("_WaveSpeed"), 1.4f);
    l.streams = p.Float(id("_StreamStrength"), 0.7f);
    l.stars = p.Float(id("_StarStrength"), 0.55f);
    l.progress = p.Float(id("_Progress"), 0);
    l.alpha = std::clamp(p.Float(id("_Alpha"), 1), 0.0f, 1.0f);
    l.time = sky::Time::UnscaledTime();  // the wave moves on real time, as the curtain does
    return l;
}

// Per column of the quad: the lower edge's height (uv) and the body's fold light.
struct CurtainColumns {
    std::array<float, kCurtainColumns> edge{};
    std::array<float, kCurtainColumns> fold{};
};

std::shared_ptr<CurtainColumns> SampleCurtainColumns(const CurtainLook& l) {
    auto cols = std::make_shared<CurtainColumns>();
    const float w = l.time * l.waveSpeed;
    for (int i = 0; i < kCurtainColumns; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / kCurtainColumns;
        // The weights 0.6 and 0.4 keep the wave within -1..1, and the two sines travel in opposite
        // directions. Whole numbers of cycles across the quad (3 and 7) make the left and right
        // ends meet at the same height.
        const float wave = 0.6f * std::sin(kTau * 3 * x + 2 * w) + 0.4f * std::sin(kTau * 7 * x - 1.3f * w);
        // At "_Progress" 0.5 and "_WaveAmp" 0.03 the edge lies between 0.47 and 0.53. At progress
        // 1 it still swings 0.03 around the bottom of the quad, so a full cover needs a little
        // more than 1.
        cols->edge[i] = 1 - l.progress + l.waveAmp * wave;
        const float s = 0.5f + 0.5f * std::sin(kTau * 9 * x + 0.8f * std::sin(kTau * 2 * x + 0.3f * w));
        // Cubing narrows the bright folds: a middling 0.5 falls to 0.125 while the peak stays 1.
        cols->fold[i] = s * s * s;
    }
    return cols;
}

// The curtain's colour at one pixel: the body above the wavy edge, the
// backdrop below it, the glow straddling it; then all of it times "_Alpha".
sky::FragmentFn BindCurtain(const sky::ShaderBinding& b) {
    const CurtainLook l = ReadCurtainLook(b.props);
    // Held through a shared pointer, so copies of the returned function share one pair of arrays
    // instead of copying 1024 floats.
    const std::shared_ptr<const CurtainColumns> cols = SampleCurtainColumns(l);
    // Guards the division below while the curtain is still fully up.
    const float fabricTop = std::max(l.progress, 0.001f);
    return [l, cols, fabricTop](const sky::Fragment& f, sky::Color& out) {
        // A uv.x of exactly 1 would give column 512, one past the end, so the index is clamped.
        const int col = std::clamp(static_cast<int>(f.uv.x * kCurtainColumns), 0, kCurtainColumns - 1);
        const float edge = cols->edge[col], y = f.uv.y;
        // With a width of 0.12, a pixel 0.06 from the edge has glowT 0.5, a glow of 0.25 and only
        // 0.125 of the hot colour: the hot tint hugs the edge.
        const float glowT = std::max(0.0f, 1 - std::fabs(y - edge) / l.glowWidth);
        const float glow = glowT * glowT;
        const sky::Color glowColour = Mix(l.glow, l.hot, glowT * glowT * glowT);
        sky::Color c;
        if (y < edge) {
            c = Mix(l.backdrop, glowColour, glow * 0.8f);
        } else {
            const float g = std::clamp((1 - y) / fabricTop, 0.0f, 1.0f);  // 0 at the top, 1 at the edge
            c = Mix(l.top, l.bottom, g);
            const float stream = l.streams * 0.14f * cols->fold[col] * (0.35f + 0.65f * g);
            c = {c.r + l.glow.r * stream, c.g + l.glow.g * stream, c.b + l.glow.b * stream, c.a};
            // Stars ride the fabric: cells counted from the edge's resting line.
            const int sx = static_cast<int>(f.uv.x * 160), sy = static_cast<int>((y - (1 - l.progress)) * 90 + 1000);
            const float h = CurtainStarHash(sx, sy);
            // At the default strength of 0.55 about one cell in a hundred passes. The small h that
            // passed is then stretched by 4000 to give each star its own twinkle phase.
            if (h < 0.018f * l.stars) {
                const float twinkle = 0.5f + 0.5f * std::sin(l.time * 3 + h * 4000);
                c = Mix(c, l.hot, l.stars * twinkle);
            }
            c = Mix(c, glowColour, glow);
            // The cloth is opaque whatever alpha its colours carry; the backdrop below the edge
            // keeps its own alpha.
            c.a = 1;
        }
        c.a *= l.alpha;
        if (c.a <= 0) return false;
        out = c;
        return true;
    };
}

sky::FragmentFn BindWhiteFeather(const sky::ShaderBinding& b) {
    const sky::TextureBase* tex = b.mainTexture;
    // Only the raw pointer is captured, so the texture must exist and outlive the returned
    // function. The texture gives alpha alone; the colour is the fragment's, so the feather is
    // white only under a white tint.
    return [tex](const sky::Fragment& f, sky::Color& out) {
        const float a = tex->Sample({f.uv.x, f.uv.y}).a * f.color.a;
        if (a <= 0) return false;
        out = {f.color.r, f.color.g, f.color.b, a};
        return true;
    };
}

// Additive: a white core fading through pink to nothing at the quad's rim.
sky::FragmentFn BindHandRadiance(const sky::ShaderBinding& b) {
    static const int strengthId = sky::Shader::PropertyToID("_Strength");
    const float strength = std::max(b.props.Float(strengthId, 1), 0.0f);
    return [strength](const sky::Fragment& f, sky::Color& out) {
        const float dx = f.uv.x * 2 - 1, dy = f.uv.y * 2 - 1;
        const float d2 = dx * dx + dy * dy;
        if (d2 >= 1 || strength <= 0) return false;
        // Squaring twice keeps the white close to the centre. At d2 = 0.5, soft is 0.25 and core
        // 0.0625, so green is about 0.74 k and blue 0.87 k, a pink; at the centre all three equal
        // k.
        const float soft = (1 - d2) * (1 - d2);
        const float core = soft * soft;
        const float k = soft * strength * f.color.a;
        out = {k, k * (0.72f + 0.28f * core), k * (0.86f + 0.14f * core), k};
        return true;
    };
}

}  // namespace

// Each program only when missing, so a run that lost one gets it back.
void RegisterRobinUltimatePrograms() {
    // The property names listed here must match those ReadCurtainLook asks for.
    if (!sky::Shader::Find(RobinCurtain::kShaderName))
        sky::Shader::Register({RobinCurtain::kShaderName, {},
                               {"_TopColor", "_BottomColor", "_BackdropColor", "_GlowColor", "_GlowHotColor", "_GlowWidth",
                                "_WaveAmp", "_WaveSpeed", "_StreamStrength", "_StarStrength", "_Progress", "_Alpha"},
                               sky::BlendMode::Alpha, false, BindCurtain});
    // Checked apart from the program, since either may be missing alone. The loader looks the
    // shader up when it runs, so it finds the one registered at that time.
    if (!sky::Resources::IsRegistered<sky::Shader>(RobinCurtain::kShaderResource))
        sky::Resources::Register<sky::Shader>(RobinCurtain::kShaderResource,
                                              [] { return sky::Shader::Find(RobinCurtain::kShaderName); });
    if (!sky::Shader::Find(kRobinWhiteFeatherProgram))
        sky::Shader::Register({kRobinWhiteFeatherProgram, {}, {"_MainTex", "_Color"}, sky::BlendMode::Alpha, false, BindWhiteFeather});
    if (!sky::Shader::Find(kRobinHandRadianceProgram))
        sky::Shader::Register({kRobinHandRadianceProgram, {}, {"_Strength"}, sky::BlendMode::Additive, false, BindHandRadiance});
}

}  // namespace content
