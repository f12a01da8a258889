/*
 * Fills a whole render target from a source texture and holds the shared pointer to the current
 * target. A blit takes the first route that fits. Without a material it copies pixels or stretches
 * them with point sampling; with one it runs the program's own blit function if there is one, and
 * otherwise has Painter draw a quad.
 */
#include "engine/render/graphics.h"

#include "engine/render/painter.h"

namespace sky {

namespace {
RenderTexturePtr& Active() {
    static RenderTexturePtr active;
    return active;
}
}  // namespace

void Graphics::Blit(const TextureBasePtr& src, RenderTexture& dst, const Material* mat, int pass) {
    if (!src) return;
    // Runs ahead of every route, since each one writes to dst; a null src has already returned and
    // left dst as it was.
    dst.Create();
    if (!mat) {
        // Same size: a straight copy of the pixels.
        if (auto* rt = dynamic_cast<const RenderTexture*>(src.get());
            rt && rt->IsCreated() && rt->format() == dst.format() && rt->width() == dst.width() && rt->height() == dst.height()) {
            if (rt != &dst) dst.pixels() = rt->pixels();
            return;
        }
        // Nearest copy; the source may be the destination's own contents.
        std::vector<Color> out(static_cast<size_t>(dst.width()) * dst.height());
        // Samples at pixel centres: for a target 2 wide, x becomes 0.25 and 0.75.
        for (int y = 0; y < dst.height(); ++y)
            for (int x = 0; x < dst.width(); ++x)
                out[static_cast<size_t>(y) * dst.width() + x] =
                    src->Sample({(x + 0.5f) / dst.width(), (y + 0.5f) / dst.height()}, FilterMode::Point);
        dst.pixels() = std::move(out);
        return;
    }
    if (mat->shader() && mat->shader()->program().blit) {
        // No property block takes part, so material values win and globals fill the gaps.
        const PropertyReader props(nullptr, &mat->sheet(), &Shader::globals());
        const ShaderBinding binding{props, src.get(), dst.width(), dst.height(), pass};
        mat->shader()->program().blit(binding, dst);
        return;
    }
    Painter painter(dst);
    const float w = static_cast<float>(dst.width()), h = static_cast<float>(dst.height());
    const Vec3 corners[4] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
    DrawState s;
    s.material = mat;
    s.texture = src.get();
    s.pass = pass;
    painter.DrawQuad(corners, s);
}

RenderTexturePtr Graphics::activeTarget() { return Active(); }
void Graphics::SetActiveTarget(RenderTexturePtr rt) { Active() = std::move(rt); }

}  // namespace sky
