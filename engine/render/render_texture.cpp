/*
 * Stores float pixels in one row-major vector, bottom row first, and turns them into CPU textures,
 * bytes or a PNG. Reads through Texel round RGBA8 targets to 8-bit steps, while the stored floats
 * stay as written. PNG output goes from WritePng through CopyRgba8TopRowFirst, which flips the
 * rows, to Texel. Temporary targets come from a process-wide pool whose entries are marked free
 * and reused, not destroyed.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <cmath>

// Static so another module compiling the same writer cannot clash with ours.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/core/log.h"

namespace sky {

namespace {
struct PoolEntry {
    // The pool holds its own reference, so a free target keeps its pixel memory until
    // ClearTemporaryPool.
    RenderTexturePtr rt;
    bool inUse;
};
std::vector<PoolEntry>& Pool() {
    static std::vector<PoolEntry> pool;
    return pool;
}
// Clamps, then rounds to the nearest 1/255: 0.5 becomes 127.5, rounds to the even 128 and reads
// back as about 0.502.
float Quantise(float v) { return std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f) / 255.0f; }
}  // namespace

// Negative sizes become 0. No pixels are allocated here: until Create runs, Texel answers
// Color::Clear() and SetPixel does nothing.
RenderTexture::RenderTexture(int width, int height, RenderTextureFormat format, std::string name)
    : m_width(std::max(0, width)), m_height(std::max(0, height)), m_format(format), m_name(std::move(name)) {
    filterMode = FilterMode::Point;
    wrapMode = WrapMode::Clamp;
    if (width <= 0 || height <= 0) Log::Warning("render texture '" + m_name + "' has an empty size");
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, RenderTextureFormat format,
                                                     std::string name) {
    auto rt = std::make_shared<RenderTexture>(width, height, format, std::move(name));
    rt->Create();
    return rt;
}

bool RenderTexture::Create() {
    if (m_created) return true;
    m_pixels.assign(static_cast<size_t>(m_width) * m_height, Color::Clear());
    m_created = true;
    return true;
}

void RenderTexture::Release() {
    m_pixels.clear();
    // clear() keeps the capacity, so this asks for the memory back. The size is kept, and a later
    // Create starts from cleared pixels.
    m_pixels.shrink_to_fit();
    m_created = false;
}

void RenderTexture::Resize(int width, int height) {
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_pixels.assign(static_cast<size_t>(m_width) * m_height, Color::Clear());
    m_created = true;
}

// Only an exact match in size and format is reused. A reused target still holds its last user's
// pixels, because Create does nothing on a created one; clear it before drawing if old content
// matters.
std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, RenderTextureFormat format) {
    for (auto& e : Pool())
        if (!e.inUse && e.rt->width() == width && e.rt->height() == height && e.rt->format() == format) {
            e.inUse = true;
            e.rt->Create();
            return e.rt;
        }
    auto rt = Create(width, height, format, "Temporary");
    Pool().push_back({rt, true});
    return rt;
}

// A target that is not in the pool is ignored.
void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt) {
    for (auto& e : Pool())
        if (e.rt == rt) e.inUse = false;
}

void RenderTexture::ClearTemporaryPool() { Pool().clear(); }

Color RenderTexture::Texel(int x, int y) const {
    if (!m_created || m_width <= 0 || m_height <= 0) return Color::Clear();
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    const Color& c = m_pixels[static_cast<size_t>(y) * m_width + x];
    if (m_format == RenderTextureFormat::RGBA8) return {Quantise(c.r), Quantise(c.g), Quantise(c.b), Quantise(c.a)};
    return c;
}

void RenderTexture::SetPixel(int x, int y, const Color& c) {
    // Writes outside the target are dropped, whereas Texel clamps reads to the edge.
    if (!m_created || x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<size_t>(y) * m_width + x] = c;
}

void RenderTexture::Clear(const Color& c) {
    Create();
    std::fill(m_pixels.begin(), m_pixels.end(), c);
}

void RenderTexture::CopyTo(RenderTexture& dst) const {
    dst.Create();
    if (dst.width() == m_width && dst.height() == m_height) {
        dst.m_pixels = m_pixels;
        if (!m_created) dst.Clear(Color::Clear());
        return;
    }
    for (int y = 0; y < dst.height(); ++y)
        for (int x = 0; x < dst.width(); ++x) {
            // Samples at the centre of the destination pixel: shrinking 4 columns to 2 gives 0.5 *
            // 4 / 2 = 1 and 1.5 * 4 / 2 = 3, so columns 1 and 3 are taken.
            int sx = static_cast<int>((x + 0.5f) * m_width / static_cast<float>(dst.width()));
            int sy = static_cast<int>((y + 0.5f) * m_height / static_cast<float>(dst.height()));
            dst.SetPixel(x, y, m_created ? m_pixels[static_cast<size_t>(sy) * m_width + sx] : Color::Clear());
        }
}

void RenderTexture::ReadPixels(Rect region, Texture& dst, int dstX, int dstY) const {
    const int x0 = static_cast<int>(region.x), y0 = static_cast<int>(region.y);
    for (int y = 0; y < static_cast<int>(region.height); ++y)
        for (int x = 0; x < static_cast<int>(region.width); ++x) {
            const int sx = x0 + x, sy = y0 + y;
            // Region texels outside this target are skipped, so dst keeps what it had there.
            if (sx < 0 || sy < 0 || sx >= m_width || sy >= m_height) continue;
            dst.SetPixel(dstX + x, dstY + y, Texel(sx, sy));
        }
}

std::shared_ptr<Texture> RenderTexture::ToTexture() const {
    auto t = Texture::Create(m_width, m_height, m_name);
    ReadPixels({0, 0, static_cast<float>(m_width), static_cast<float>(m_height)}, *t, 0, 0);
    return t;
}

void RenderTexture::CopyRgba8TopRowFirst(uint8_t* out, int pitch) const {
    for (int y = 0; y < m_height; ++y) {
        // Row 0 is the bottom one and goes last: at height 270, y = 0 lands in output row 269. A
        // pitch above 4 * width leaves the extra bytes of each row untouched.
        uint8_t* row = out + static_cast<size_t>(m_height - 1 - y) * static_cast<size_t>(pitch);
        for (int x = 0; x < m_width; ++x) {
            const Color32 c = ToColor32(Texel(x, y));
            row[4 * x] = c.r, row[4 * x + 1] = c.g, row[4 * x + 2] = c.b, row[4 * x + 3] = c.a;
        }
    }
}

bool RenderTexture::WritePng(const std::string& path) const {
    if (m_width <= 0 || m_height <= 0) {
        Log::Error("cannot write '" + path + "': the frame is empty");
        return false;
    }
    std::vector<Color32> rows(static_cast<size_t>(m_width) * m_height);
    // The cast relies on Color32 being four packed bytes in r, g, b, a order.
    CopyRgba8TopRowFirst(reinterpret_cast<uint8_t*>(rows.data()), m_width * 4);
    if (!stbi_write_png(path.c_str(), m_width, m_height, 4, rows.data(), m_width * 4)) {
        Log::Error("cannot write PNG '" + path + "'");
        return false;
    }
    return true;
}

}  // namespace sky
