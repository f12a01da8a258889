/*
 * Registers a shader program that tints a beam's texture and dims alternate bands along its
 * direction. BindLaser reads the properties once per binding, and the function it returns then
 * colours single fragments from those captured values.
 */
#include "content/effects/laser_program.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace content {
namespace {

sky::FragmentFn BindLaser(const sky::ShaderBinding& b) {
    static const int angle = sky::Shader::PropertyToID("_Angle"), color = sky::Shader::PropertyToID("_Color");
    const float a = b.props.Float(angle, 0) * sky::kDeg2Rad;
    const sky::Vec2 along{std::cos(a), std::sin(a)};
    const sky::Color tint = b.props.GetColor(color, sky::Color::White());
    const sky::TextureBase* tex = b.mainTexture;
    return [=](const sky::Fragment& f, sky::Color& out) {
        sky::Color c = tex->Sample({f.uv.x, f.uv.y}) * f.color * tint;
        // Quarter-unit bands across the beam, alternately a little dimmer.
        const float s = f.world.x * along.x + f.world.y * along.y;
        // floor keeps the bands even across zero, and comparing with 0 rather than 1 covers
        // negative bands: s = -0.1 gives band -1, whose remainder is -1, so it is dim.
        const bool dim = static_cast<int>(std::floor(s * 4)) % 2 != 0;
        if (dim) c = {c.r * 0.8f, c.g * 0.9f, c.b, c.a * 0.85f};
        // A fully transparent fragment returns false and leaves out unwritten.
        if (c.a <= 0) return false;
        out = c;
        return true;
    };
}

}  // namespace

void RegisterLaserProgram() {
    static bool done = false;
    if (done) return;
    done = true;
    sky::Shader::Register({kLaserProgram, {}, {"_MainTex", "_Color", "_Angle"}, sky::BlendMode::Alpha, false, BindLaser});
}

}  // namespace content
