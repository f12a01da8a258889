/*
 * Stores pixels in one row-after-row array and samples textures by coordinate. Sample works only
 * through width, height and Texel, so it serves every TextureBase, while Texture supplies the
 * stored pixels. Resize sets dimensions and array together, and the index y * width + x relies on
 * the two agreeing.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace sky {

namespace {
int WrapIndex(int i, int n, WrapMode mode) {
    // C++ remainders take the sign of the dividend, so negatives are shifted up: with n = 4, i =
    // -1 gives -1 and then 3, the last texel.
    if (mode == WrapMode::Repeat) {
        int m = i % n;
        return m < 0 ? m + n : m;
    }
    return std::clamp(i, 0, n - 1);
}
}  // namespace

Color TextureBase::Sample(Vec2 uv, FilterMode filter) const {
    const int w = width(), h = height();
    // An empty texture has no texel to wrap or clamp to; n = 0 would divide by zero in WrapIndex.
    if (w <= 0 || h <= 0) return Color::Clear();
    const float fx = uv.x * static_cast<float>(w);
    const float fy = uv.y * static_cast<float>(h);
    if (filter == FilterMode::Point) {
        int x = WrapIndex(PixelFloor((fx)), w, wrapMode);
        int y = WrapIndex(PixelFloor((fy)), h, wrapMode);
        return Texel(x, y);
    }
    // Texel centres lie at half coordinates, so the shift makes whole numbers fall on centres.
    // With w = 4 and uv.x = 0.5, fx is 2 and sx is 1.5, which blends texels 1 and 2 equally.
    const float sx = fx - 0.5f, sy = fy - 0.5f;
    const int x0 = PixelFloor((sx)), y0 = PixelFloor((sy));
    const float tx = sx - static_cast<float>(x0), ty = sy - static_cast<float>(y0);
    // Each neighbour is wrapped on its own, so with Repeat the last column blends into the first.
    const int xa = WrapIndex(x0, w, wrapMode), xb = WrapIndex(x0 + 1, w, wrapMode);
    const int ya = WrapIndex(y0, h, wrapMode), yb = WrapIndex(y0 + 1, h, wrapMode);
    Color bottom = Color::Lerp(Texel(xa, ya), Texel(xb, ya), tx);
    Color top = Color::Lerp(Texel(xa, yb), Texel(xb, yb), tx);
    return Color::Lerp(bottom, top, ty);
}

Texture::Texture(int width, int height, std::string name) : m_name(std::move(name)) { Resize(width, height); }

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    return std::make_shared<Texture>(width, height, std::move(name));
}

std::shared_ptr<Texture> Texture::Solid(Color32 c, std::string name) {
    auto t = Create(1, 1, std::move(name));
    t->Fill(c);
    return t;
}

const std::shared_ptr<Texture>& Texture::White() {
    // Built on the first call and shared by every caller, so writing to it would change all of
    // them.
    static const std::shared_ptr<Texture> white = Solid({255, 255, 255, 255}, "White");
    return white;
}

void Texture::Resize(int width, int height) {
    if (width < 0 || height < 0) {
        Log::Warning("texture size " + std::to_string(width) + "x" + std::to_string(height) + " is negative; using 0x0");
        width = height = 0;
    }
    m_width = width;
    m_height = height;
    // Widened before multiplying, so a large width times height does not overflow int. Old pixels
    // are not carried over.
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{0, 0, 0, 0});
    ++m_version;
}

void Texture::SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, ToColor32(c)); }

void Texture::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<size_t>(y) * m_width + x] = c;
}

Color32 Texture::GetPixel32(int x, int y) const {
    if (m_width <= 0 || m_height <= 0) return {0, 0, 0, 0};
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return m_pixels[static_cast<size_t>(y) * m_width + x];
}

Color Texture::GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }
Color Texture::Texel(int x, int y) const { return GetPixel(x, y); }

void Texture::SetPixels32(const std::vector<Color32>& pixels) {
    // Assigning a different count would break the match between array and dimensions that the
    // pixel indexing needs.
    if (pixels.size() != m_pixels.size()) {
        Log::Warning("SetPixels32 on '" + m_name + "': " + std::to_string(pixels.size()) + " pixels for a " +
                     std::to_string(m_width) + "x" + std::to_string(m_height) + " texture; ignored");
        return;
    }
    m_pixels = pixels;
}

void Texture::Fill(Color32 c) { std::fill(m_pixels.begin(), m_pixels.end(), c); }

}  // namespace sky
