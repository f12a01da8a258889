/*
 * Registers two fragment programs that uncover a texture from its centre. Each binder reads its
 * properties once and returns a function that keeps those values, tests a fragment's UV against
 * the reveal, and returns false for texels outside it or with no alpha.
 */
#include "game/heroes/sirin/sirin_shaders.h"

#include <cmath>

#include "engine/render/material.h"

namespace sirin_shaders {
namespace {

sky::FragmentFn BindChargeReveal(const sky::ShaderBinding& b) {
    static const int centerId = sky::Shader::PropertyToID("_CenterX");
    static const int halfId = sky::Shader::PropertyToID("_HalfWidth");
    static const int revealId = sky::Shader::PropertyToID("_Reveal");
    const float center = b.props.Float(centerId, 0.5f);
    // With a centre of 0.5, a half width of 0.5 and a reveal of 0.4 the reach is 0.2, so u from
    // 0.3 to 0.7 is drawn.
    const float reach = b.props.Float(halfId, 0.5f) * b.props.Float(revealId, 1);
    const sky::TextureBase* tex = b.mainTexture;
    return [=](const sky::Fragment& f, sky::Color& out) {
        if (std::fabs(f.uv.x - center) > reach) return false;
        out = tex->Sample({f.uv.x, f.uv.y}) * f.color;
        return out.a > 0;
    };
}

// Texels within _Reveal of the centre, measured so that the corners come last.
sky::FragmentFn BindCrackReveal(const sky::ShaderBinding& b) {
    static const int revealId = sky::Shader::PropertyToID("_Reveal");
    const float reveal = b.props.Float(revealId, 1);
    const sky::TextureBase* tex = b.mainTexture;
    return [=](const sky::Fragment& f, sky::Color& out) {
        const float dx = f.uv.x - 0.5f, dy = f.uv.y - 0.5f;
        // The factor scales a corner's distance of 0.7071 to 1, while the middle of an edge lies
        // at 0.7071; a reveal of 0.8 therefore shows the edge middles but not the corners.
        if (std::sqrt(dx * dx + dy * dy) * 1.41421356f > reveal) return false;
        out = tex->Sample({f.uv.x, f.uv.y}) * f.color;
        return out.a > 0;
    };
}

}  // namespace

void Register() {
    static bool done = false;
    if (done) return;
    done = true;
    sky::Shader::Register({"Sirin.ChargeReveal", {kChargeReveal}, {"_MainTex", "_CenterX", "_HalfWidth", "_Reveal"},
                           sky::BlendMode::Alpha, false, BindChargeReveal});
    sky::Shader::Register({"Sirin.CrackReveal", {kCrackReveal}, {"_MainTex", "_Color", "_Reveal"}, sky::BlendMode::Alpha,
                           false, BindCrackReveal});
}

}  // namespace sirin_shaders
