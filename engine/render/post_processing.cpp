/*
 * Applies a volume's active overrides, in place, to a rectangle of a render target. Apply rounds
 * and clips the rectangle, then walks the overrides in list order and picks an effect by name;
 * other names are passed over. Each effect reads the pixels the previous one left, so reordering
 * the list can change the picture. Settings are looked up by string through Value, whose fallback
 * stands in for one that is absent.
 */
#include "engine/render/post_processing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/pipeline.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"

namespace sky {
namespace {

// The pixels of the region, row by row from the bottom.
struct Region {
    RenderTexture& target;
    // Half-open bounds in target pixels: x1 and y1 are one past the end. At takes target
    // coordinates, not offsets from x0 and y0.
    int x0, y0, x1, y1;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    Color& At(int x, int y) { return target.pixels()[static_cast<size_t>(y) * target.width() + x]; }
};


void ColorAdjust(const VolumeOverride& o, Region& r) {
    // Exposure is in powers of two: 1 doubles the light, -1 halves it, 0 leaves it alone.
    float exposure = std::exp2(PostProcessing::Value(o, "postExposure", 0));
    float contrast = 1 + PostProcessing::Value(o, "contrast", 0) / 100;
    float saturation = 1 + PostProcessing::Value(o, "saturation", 0) / 100;
    float fr = PostProcessing::Value(o, "colorFilter.r", 1), fg = PostProcessing::Value(o, "colorFilter.g", 1),
          fb = PostProcessing::Value(o, "colorFilter.b", 1);
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            Color& c = r.At(x, y);
            float v[3] = {c.r * exposure * fr, c.g * exposure * fg, c.b * exposure * fb};
            // Contrast pivots on 0.5: at a factor of 1.5, 0.7 becomes 0.8 while 0.5 stays put.
            for (float& ch : v) ch = (ch - 0.5f) * contrast + 0.5f;
            // The weights sum to 1, so a grey pixel has l equal to its channels and no saturation
            // setting can tint it.
            float l = 0.2126f * v[0] + 0.7152f * v[1] + 0.0722f * v[2];
            // Only negatives are cut off. Values above 1 survive for a later override, such as a
            // bloom with a high threshold.
            c.r = std::max(0.0f, l + (v[0] - l) * saturation);
            c.g = std::max(0.0f, l + (v[1] - l) * saturation);
            c.b = std::max(0.0f, l + (v[2] - l) * saturation);
        }
}

// A separable box blur of radius 2, clamped at the region's edges.
std::vector<Color> Blur(const std::vector<Color>& src, int w, int h) {
    constexpr int kRadius = 2;
    constexpr float kWeight = 1.0f / (2 * kRadius + 1);
    std::vector<Color> tmp(src.size()), out(src.size());
    // Two passes of five reads give the same result as a 5 x 5 box of 25. The vertical pass reads
    // what the horizontal one wrote, so tmp must be complete first.
    auto pass = [&](const std::vector<Color>& in, std::vector<Color>& dst, int dx, int dy) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Color sum{0, 0, 0, 0};
                for (int k = -kRadius; k <= kRadius; ++k) {
                    // Clamping repeats the border pixel, so five samples are always summed and
                    // edges do not darken: at x = 0, column 0 counts three times.
                    int sx = std::clamp(x + k * dx, 0, w - 1), sy = std::clamp(y + k * dy, 0, h - 1);
                    const Color& s = in[static_cast<size_t>(sy) * w + sx];
                    sum.r += s.r, sum.g += s.g, sum.b += s.b;
                }
                dst[static_cast<size_t>(y) * w + x] = {sum.r * kWeight, sum.g * kWeight, sum.b * kWeight, 0};
            }
    };
    pass(src, tmp, 1, 0);
    pass(tmp, out, 0, 1);
    return out;
}

// Extracts the bright part into its own buffer, blurs that and adds it back, so the glow being
// added never feeds into its own source.
void Bloom(const VolumeOverride& o, Region& r) {
    float threshold = PostProcessing::Value(o, "threshold", 0.9f);
    float intensity = PostProcessing::Value(o, "intensity", 0);
    if (!(intensity > 0) || r.width() <= 0 || r.height() <= 0) return;
    float tr = PostProcessing::Value(o, "tint.r", 1), tg = PostProcessing::Value(o, "tint.g", 1),
          tb = PostProcessing::Value(o, "tint.b", 1);
    int w = r.width(), h = r.height();
    std::vector<Color> bright(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color& c = r.At(r.x0 + x, r.y0 + y);
            float peak = std::max({c.r, c.g, c.b});
            // Scaling all channels by one factor keeps the hue. With a peak of 1.2 and a threshold
            // of 0.9, keep is 0.3 / 1.2 = 0.25.
            float keep = peak > threshold ? (peak - threshold) / peak : 0;
            bright[static_cast<size_t>(y) * w + x] = {c.r * keep, c.g * keep, c.b * keep, 0};
        }
    std::vector<Color> glow = Blur(bright, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color& c = r.At(r.x0 + x, r.y0 + y);
            const Color& g = glow[static_cast<size_t>(y) * w + x];
            c.r += g.r * intensity * tr, c.g += g.g * intensity * tg, c.b += g.b * intensity * tb;
        }
}

void Vignette(const VolumeOverride& o, Region& r) {
    float intensity = std::clamp(PostProcessing::Value(o, "intensity", 0), 0.0f, 1.0f);
    if (!(intensity > 0) || r.width() <= 0 || r.height() <= 0) return;
    // The lower limit keeps the exponent below above zero; an exponent of 0 would make keep 1
    // everywhere and hide the effect.
    float smoothness = std::clamp(PostProcessing::Value(o, "smoothness", 0.2f), 0.01f, 1.0f);
    float cx = PostProcessing::Value(o, "center.x", 0.5f), cy = PostProcessing::Value(o, "center.y", 0.5f);
    Color tint{PostProcessing::Value(o, "color.r", 0), PostProcessing::Value(o, "color.g", 0),
               PostProcessing::Value(o, "color.b", 0), 1};
    float aspect = static_cast<float>(r.width()) / static_cast<float>(r.height());
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            // Distance is measured from the pixel centre in fractions of the region. The aspect
            // factor makes the falloff round in pixels: in a 200 x 100 region, 50 pixels sideways
            // is 0.25 * 2 = 0.5, the same as 50 pixels up.
            float dx = std::fabs((x - r.x0 + 0.5f) / r.width() - cx) * intensity * aspect;
            float dy = std::fabs((y - r.y0 + 0.5f) / r.height() - cy) * intensity;
            // keep is 1 at the centre and falls outwards. At the corner of a square region with
            // intensity 1 and smoothness 0.2, it is about (1 - 0.5) to the power 1, or 0.5.
            float keep = std::pow(std::clamp(1 - (dx * dx + dy * dy), 0.0f, 1.0f), smoothness * 5);
            Color& c = r.At(x, y);
            c.r = tint.r + (c.r - tint.r) * keep;
            c.g = tint.g + (c.g - tint.g) * keep;
            c.b = tint.b + (c.b - tint.b) * keep;
        }
}

}  // namespace

float PostProcessing::Value(const VolumeOverride& o, const std::string& name, float fallback) {
    // The first match wins when a name is stored twice.
    for (const auto& [key, value] : o.values)
        if (key == name) return value;
    return fallback;
}

void PostProcessing::Apply(const PostProcessVolume& volume, RenderTexture& target, const Rect& region) {
    if (!(volume.weight > 0) || target.pixels().empty()) return;
    // Edges round to the nearest pixel, halves upwards, so 10.5 becomes 11. A rectangle wholly off
    // the target ends up with no width or height, and the effects then change nothing.
    Region r{target, std::max(0, static_cast<int>(std::floor(region.x + 0.5f))),
             std::max(0, static_cast<int>(std::floor(region.y + 0.5f))),
             std::min(target.width(), static_cast<int>(std::floor(region.xMax() + 0.5f))),
             std::min(target.height(), static_cast<int>(std::floor(region.yMax() + 0.5f)))};
    for (const auto& ptr : volume.overrides) {
        if (!ptr || !ptr->active) continue;
        const VolumeOverride& o = *ptr;
        if (o.name == "ColorAdjustments") ColorAdjust(o, r);
        else if (o.name == "Bloom") Bloom(o, r);
        else if (o.name == "Vignette") Vignette(o, r);
    }
}

}  // namespace sky
