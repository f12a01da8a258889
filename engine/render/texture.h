#pragma once
// CPU textures. Pixels are stored bottom row first: (0, 0) is the bottom-left
// texel and texture coordinates run up, like world space. Every texture and
// render target in the engine uses this one orientation; the PNG writer flips.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/math.h"

namespace sky {

// Floor and ceiling as ints for pixel loops, defined for every float: NaN gives 0
// and far values clamp, so a broken transform draws nothing instead of overflowing.
inline int PixelFloor(float v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::floor(v < -1e8f ? -1e8f : v > 1e8f ? 1e8f : v));
}
inline int PixelCeil(float v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::ceil(v < -1e8f ? -1e8f : v > 1e8f ? 1e8f : v));
}

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

// Anything a shader can sample: CPU textures and render textures.
class TextureBase {
public:
    virtual ~TextureBase() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // One texel as linear float colour; coordinates clamp (or wrap).
    virtual Color Texel(int x, int y) const = 0;
    // Samples at a texture coordinate (0..1) with the texture's filter and wrap.
    Color Sample(Vec2 uv) const { return Sample(uv, filterMode); }
    Color Sample(Vec2 uv, FilterMode filter) const;
    FilterMode filterMode = FilterMode::Point;
    WrapMode wrapMode = WrapMode::Clamp;
    Vec2 texelSize() const { return {1.0f / static_cast<float>(width() > 0 ? width() : 1), 1.0f / static_cast<float>(height() > 0 ? height() : 1)}; }
};

using TextureBasePtr = std::shared_ptr<TextureBase>;

class Texture : public TextureBase {
public:
    Texture() = default;
    Texture(int width, int height, std::string name = {});
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    // A 1 x 1 texture of one colour.
    static std::shared_ptr<Texture> Solid(Color32 c, std::string name = {});
    // The shared opaque white texel used by untextured draws.
    static const std::shared_ptr<Texture>& White();

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    Color Texel(int x, int y) const override;
    const std::string& name() const { return m_name; }
    void SetName(std::string n) { m_name = std::move(n); }
    // Changes the size; the contents become transparent black.
    void Resize(int width, int height);

    // Out-of-range writes are ignored, out-of-range reads clamp.
    void SetPixel(int x, int y, const Color& c);
    void SetPixel32(int x, int y, Color32 c);
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    void SetPixels32(const std::vector<Color32>& pixels);  // size must be w x h, else ignored (logged)
    void Fill(Color32 c);
    const std::vector<Color32>& pixels32() const { return m_pixels; }
    std::vector<Color32>& pixels32() { return m_pixels; }
    // Uploads: a no-op for the software renderer, kept for callers that expect it.
    void Apply(bool updateMipmaps = false, bool makeNoLongerReadable = false) { (void)updateMipmaps; (void)makeNoLongerReadable; ++m_version; }
    uint32_t version() const { return m_version; }

private:
    int m_width = 0;
    int m_height = 0;
    std::string m_name;
    std::vector<Color32> m_pixels;
    uint32_t m_version = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace sky
