#pragma once
// Render targets: float RGBA pixels (so additive glows above 1 survive until
// presentation), bottom row first like every texture. RGBA8 targets quantise
// when read back; RGBAHalf targets keep floats.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace sky {

enum class RenderTextureFormat { RGBA8, RGBAHalf };

class RenderTexture : public TextureBase {
public:
    RenderTexture(int width, int height, RenderTextureFormat format = RenderTextureFormat::RGBA8,
                  std::string name = {});
    static std::shared_ptr<RenderTexture> Create(int width, int height,
                                                 RenderTextureFormat format = RenderTextureFormat::RGBA8,
                                                 std::string name = {});
    // Pooled targets for passes: same size and format are reused after release.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height,
                                                       RenderTextureFormat format = RenderTextureFormat::RGBA8);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt);
    static void ClearTemporaryPool();
    static bool SupportsFormat(RenderTextureFormat) { return true; }
    static int MaxTextureSize() { return 8192; }

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    Color Texel(int x, int y) const override;
    RenderTextureFormat format() const { return m_format; }
    const std::string& name() const { return m_name; }
    void SetName(std::string n) { m_name = std::move(n); }
    int depth = 0;  // depth bits: stored, a 2D software target has no depth buffer

    // Create allocates (a no-op when already created); Release frees the pixels.
    bool Create();
    void Release();
    bool IsCreated() const { return m_created; }
    // Changes the size (contents cleared); the target stays created.
    void Resize(int width, int height);

    void Clear(const Color& c);
    Color GetPixel(int x, int y) const { return Texel(x, y); }
    void SetPixel(int x, int y, const Color& c);
    std::vector<Color>& pixels() { return m_pixels; }
    const std::vector<Color>& pixels() const { return m_pixels; }
    // Copies into another target of any size (nearest, stretched).
    void CopyTo(RenderTexture& dst) const;
    // Reads a region into a CPU texture at (dstX, dstY), clamped at presentation.
    void ReadPixels(Rect region, Texture& dst, int dstX, int dstY) const;
    // The whole target as an RGBA8 texture.
    std::shared_ptr<Texture> ToTexture() const;
    // RGBA bytes, top row first (what windows and image files expect), clamped.
    // pitch: bytes per output row.
    void CopyRgba8TopRowFirst(uint8_t* out, int pitch) const;
    // Writes a PNG (top row first as image files are); false with a log line on failure.
    bool WritePng(const std::string& path) const;

private:
    int m_width;
    int m_height;
    RenderTextureFormat m_format;
    std::string m_name;
    std::vector<Color> m_pixels;
    bool m_created = false;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace sky
