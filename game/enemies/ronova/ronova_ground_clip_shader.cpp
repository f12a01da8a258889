// The lance's ground clip: the sprite drawn as the default program draws it,
// with every pixel below the world height "_GroundY" cut away, so a lance
// driven into the ground (or rising out of the circle) shows only above it.
#include "engine/render/material.h"
#include "game/enemies/ronova/ronova_shaders.h"

namespace ronova_shaders {
namespace {
sky::FragmentFn BindGroundClip(const sky::ShaderBinding& b) {
    static const int groundY = sky::Shader::PropertyToID("_GroundY");
    const float cut = b.props.Float(groundY, -1e9f);
    const sky::TextureBase* tex = b.mainTexture;
    return [=](const sky::Fragment& f, sky::Color& out) {
        if (f.world.y < cut) return false;
        const sky::Color c = tex->Sample({f.uv.x, f.uv.y}) * f.color;
        if (c.a <= 0) return false;
        out = c;
        return true;
    };
}
}  // namespace

void RegisterGroundClip() {
    sky::Shader::Register(
        {kLanceGroundClip, {}, {"_MainTex", "_Color", "_GroundY"}, sky::BlendMode::Alpha, false, BindGroundClip});
}
}  // namespace ronova_shaders
