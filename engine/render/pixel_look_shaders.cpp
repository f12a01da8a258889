// The pixel-look programs: the display of the entity render textures, the
// entity mask and composite, and the two-step pixel blur. All sample by
// nearest texel; the full-target ones write opaquely.
#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace sky {

namespace {

// Nearest-texel reads of a target or texture by whole texel coordinates (clamped).
class TexelReader {
public:
    explicit TexelReader(const TextureBase* t) : m_tex(t) {
        if (auto* rt = dynamic_cast<const RenderTexture*>(t); rt && rt->IsCreated() &&
                                                              rt->format() == RenderTextureFormat::RGBAHalf)
            m_data = rt->pixels().data();
        m_w = t ? t->width() : 0;
        m_h = t ? t->height() : 0;
    }
    bool valid() const { return m_tex && m_w > 0 && m_h > 0; }
    int width() const { return m_w; }
    int height() const { return m_h; }
    Color At(int x, int y) const {
        x = std::clamp(x, 0, m_w - 1);
        y = std::clamp(y, 0, m_h - 1);
        return m_data ? m_data[static_cast<size_t>(y) * m_w + x] : m_tex->Texel(x, y);
    }
    Color AtUv(float u, float v) const {
        return At(static_cast<int>(std::floor(u * m_w)), static_cast<int>(std::floor(v * m_h)));
    }

private:
    const TextureBase* m_tex;
    const Color* m_data = nullptr;
    int m_w = 0;
    int m_h = 0;
};

// From the capture over black B and over white W: coverage alpha = 1 - mean(W - B),
// and B is already the entities' own light, premultiplied by that coverage. The
// display blends premultiplied (B + (1 - alpha) x behind), so a glow drawn
// additively, which covers nothing and only adds light, comes through as drawn,
// and a multiplied shadow darkens what lies behind it.
// "_EntityTextureFlipY" 1 reads the captures upside down.
FragmentFn BindEntityDisplay(const ShaderBinding& b) {
    static const int black = Shader::PropertyToID("_EntityRenderTexture");
    static const int white = Shader::PropertyToID("_EntityWhiteRenderTexture");
    static const int flipId = Shader::PropertyToID("_EntityTextureFlipY");
    TextureBasePtr bt = b.props.Texture(black), wt = b.props.Texture(white);
    const bool flip = b.props.Float(flipId, 0) > 0.5f;
    if (!bt || !wt) return [](const Fragment&, Color&) { return false; };
    return [bt, wt, flip, br = TexelReader(bt.get()), wr = TexelReader(wt.get())](const Fragment& f, Color& out) {
        const float v = flip ? 1.0f - f.uv.y : f.uv.y;
        const Color cb = br.AtUv(f.uv.x, v), cw = wr.AtUv(f.uv.x, v);
        const float alpha = std::clamp(1.0f - ((cw.r - cb.r) + (cw.g - cb.g) + (cw.b - cb.b)) / 3.0f, 0.0f, 1.0f);
        const float light = std::max({cb.r, cb.g, cb.b, 0.0f});
        if (alpha <= 1.0f / 512.0f && light <= 1.0f / 512.0f) return false;
        const float a = f.color.a;
        out = {cb.r * f.color.r * a, cb.g * f.color.g * a, cb.b * f.color.b * a, alpha * a};
        return true;
    };
}

// Coverage into alpha, the object's origin in target pixels into red and green.
FragmentFn BindEntityMask(const ShaderBinding& b) {
    static const int origin = Shader::PropertyToID("_ObjectOriginPixel");
    const Vec4 o = b.props.Vector(origin);
    const TextureBase* tex = b.mainTexture;
    return [=](const Fragment& f, Color& out) {
        const float a = tex->Sample({f.uv.x, f.uv.y}).a * f.color.a;
        if (a <= 0) return false;
        out = {o.x, o.y, 0, std::min(a, 1.0f)};
        return true;
    };
}

struct CompositeParams {
    float block;
    float intensity;
    bool outline;
    bool anchor;
};

CompositeParams ReadComposite(const PropertyReader& props) {
    static const int blockId = Shader::PropertyToID("_PixelBlockSize"), intensityId = Shader::PropertyToID("_Intensity");
    static const int outlineId = Shader::PropertyToID("_PixelateOutline"), anchorId = Shader::PropertyToID("_AnchorGridToEntity");
    return {std::max(props.Float(blockId, 1), 1.0f), std::clamp(props.Float(intensityId, 1), 0.0f, 1.0f),
            props.Float(outlineId, 1) > 0.5f, props.Float(anchorId, 1) > 0.5f};
}

TextureBasePtr MaskOf(const PropertyReader& props) {
    static const int maskId = Shader::PropertyToID("_EntityMaskTexture");
    return props.Texture(maskId);
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

// One pixel of the composite. Where the mask marks an entity, the pixel takes
// the colour at the centre of its block (anchored at the sprite's origin when
// asked). With the outline pixelated, a pixel just outside the silhouette joins
// a block whose centre is covered; otherwise the original silhouette stays.
Color CompositePixel(const CompositeParams& p, const TexelReader& src, const TexelReader& mask, int px, int py) {
    const Color orig = src.At(px, py);
    const Color m = mask.At(px, py);
    Color anchorSource = m;
    if (m.a <= 0) {
        if (!p.outline) return orig;
        const int h = static_cast<int>(p.block * 0.5f + 0.5f);
        const Color probes[4] = {mask.At(px - h, py), mask.At(px + h, py), mask.At(px, py - h), mask.At(px, py + h)};
        const Color* hit = std::find_if(probes, probes + 4, [](const Color& c) { return c.a > 0; });
        if (hit == probes + 4) return orig;
        anchorSource = *hit;
    }
    const float ax = p.anchor ? anchorSource.r : 0.0f, ay = p.anchor ? anchorSource.g : 0.0f;
    const float cx = ax + (std::floor((px + 0.5f - ax) / p.block) + 0.5f) * p.block;
    const float cy = ay + (std::floor((py + 0.5f - ay) / p.block) + 0.5f) * p.block;
    const int cxi = static_cast<int>(std::floor(cx)), cyi = static_cast<int>(std::floor(cy));
    const Color mc = mask.At(cxi, cyi);
    if (!(p.outline ? mc.a > 0 : m.a > 0) || mc.a <= 0) return orig;
    return Mix(orig, src.At(cxi, cyi), p.intensity);
}

FragmentFn BindEntityComposite(const ShaderBinding& b) {
    TextureBasePtr maskTex = MaskOf(b.props);
    const CompositeParams p = ReadComposite(b.props);
    const TexelReader src(b.mainTexture);
    return [maskTex, p, src, mask = TexelReader(maskTex.get())](const Fragment& f, Color& out) {
        const int px = static_cast<int>(std::floor(f.pixel.x)), py = static_cast<int>(std::floor(f.pixel.y));
        out = mask.valid() ? CompositePixel(p, src, mask, px, py) : src.At(px, py);
        return true;
    };
}

// Starts from a copy of the source, the target's size.
void CopySource(const TexelReader& src, const TextureBase* tex, RenderTexture& dst) {
    dst.Create();
    auto* rt = dynamic_cast<const RenderTexture*>(tex);
    if (rt && rt != &dst && rt->IsCreated() && rt->format() == dst.format() && rt->width() == dst.width() &&
        rt->height() == dst.height()) {
        dst.pixels() = rt->pixels();
        return;
    }
    std::vector<Color> out(static_cast<size_t>(dst.width()) * dst.height());
    for (int y = 0; y < dst.height(); ++y)
        for (int x = 0; x < dst.width(); ++x) out[static_cast<size_t>(y) * dst.width() + x] = src.At(x, y);
    dst.pixels() = std::move(out);
}

// The direct composite: only the box around the covered mask pixels (widened by
// a block for the outline) is worked; the rest is a copy of the source.
void BlitEntityComposite(const ShaderBinding& b, RenderTexture& dst);

// A blit whose source is its own target reads an untouched copy.
template <class Fn>
bool ThroughCopy(const ShaderBinding& b, RenderTexture& dst, Fn blit) {
    if (b.mainTexture != &dst) return false;
    RenderTexture copy(dst.width(), dst.height(), dst.format());
    copy.Create();
    copy.pixels() = dst.pixels();
    blit(ShaderBinding{b.props, &copy, b.targetWidth, b.targetHeight, b.pass}, dst);
    return true;
}

void BlitEntityComposite(const ShaderBinding& b, RenderTexture& dst) {
    if (ThroughCopy(b, dst, BlitEntityComposite)) return;
    const TexelReader src(b.mainTexture);
    if (!src.valid()) return;
    CopySource(src, b.mainTexture, dst);
    TextureBasePtr maskTex = MaskOf(b.props);
    const TexelReader mask(maskTex.get());
    if (!mask.valid()) return;
    int x0 = mask.width(), y0 = mask.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.At(x, y).a > 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) return;
    const CompositeParams p = ReadComposite(b.props);
    const int grow = static_cast<int>(std::ceil(p.block));
    x0 = std::max(x0 - grow, 0), y0 = std::max(y0 - grow, 0);
    x1 = std::min(x1 + grow, dst.width() - 1), y1 = std::min(y1 + grow, dst.height() - 1);
    std::vector<Color>& out = dst.pixels();
    const int w = dst.width();
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out[static_cast<size_t>(y) * w + x] = CompositePixel(p, src, mask, x, y);
}

float BlurCells(const ShaderBinding& b) {
    static const int hId = Shader::PropertyToID("_HorizontalBlur"), vId = Shader::PropertyToID("_VerticalBlur");
    return std::max(b.props.Float(b.pass == 0 ? vId : hId, 1), 1.0f);
}

// Pass 0 quantises v to "_VerticalBlur" rows, pass 1 quantises u to "_HorizontalBlur" columns.
FragmentFn BindPixelBlur(const ShaderBinding& b) {
    const bool vertical = b.pass == 0;
    const float cells = BlurCells(b);
    const TexelReader src(b.mainTexture);
    return [=](const Fragment& f, Color& out) {
        float u = f.uv.x, v = f.uv.y;
        if (vertical) v = (std::floor(v * cells) + 0.5f) / cells;
        else u = (std::floor(u * cells) + 0.5f) / cells;
        out = src.AtUv(u, v);
        return true;
    };
}

void BlitPixelBlur(const ShaderBinding& b, RenderTexture& dst) {
    if (ThroughCopy(b, dst, BlitPixelBlur)) return;
    const TexelReader src(b.mainTexture);
    if (!src.valid()) return;
    dst.Create();
    const bool vertical = b.pass == 0;
    const float cells = BlurCells(b);
    const int w = dst.width(), h = dst.height();
    std::vector<Color>& out = dst.pixels();
    for (int y = 0; y < h; ++y) {
        const float v = (y + 0.5f) / h;
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f) / w, vv = v;
            if (vertical) vv = (std::floor(v * cells) + 0.5f) / cells;
            else u = (std::floor(u * cells) + 0.5f) / cells;
            out[static_cast<size_t>(y) * w + x] = src.AtUv(u, vv);
        }
    }
}

}  // namespace

void RegisterPixelLookShaders() {
    // The display carries its own pass tag so the entity mask never draws the quad that shows the capture.
    Shader::Register({shaders::kEntityDisplay, {}, {"_EntityRenderTexture", "_EntityWhiteRenderTexture", "_EntityTextureFlipY"},
                      BlendMode::Premultiplied, false, BindEntityDisplay, {"EntityDisplay"}});
    Shader::Register({shaders::kEntityMask, {}, {"_MainTex"}, BlendMode::Opaque, false, BindEntityMask, {"EntityPixelation"}});
    Shader::Register({shaders::kEntityComposite, {},
                      {"_MainTex", "_EntityMaskTexture", "_PixelBlockSize", "_Intensity", "_PixelateOutline", "_AnchorGridToEntity"},
                      BlendMode::Opaque, false, BindEntityComposite, {"EntityPixelation"}, BlitEntityComposite});
    Shader::Register({shaders::kPixelBlur, {}, {"_MainTex", "_HorizontalBlur", "_VerticalBlur"}, BlendMode::Opaque, false,
                      BindPixelBlur, {"PixelBlur"}, BlitPixelBlur});
}

}  // namespace sky
