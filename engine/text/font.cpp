/*
 * Decodes UTF-8 and serves glyphs from one growing atlas per pixel size. GetGlyph looks in the
 * cache for that size, and on a miss rasterises the character from this face or its fallback,
 * packs the pixels and remembers the result. Measuring goes through GetGlyph as well, so it also
 * fills the atlas. Sizes are clamped to 1 to 512 before they reach a cache or a face.
 */
#include "engine/text/font.h"

#include <algorithm>

#include "engine/core/log.h"

namespace sky {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte give the length. 0 marks a byte that cannot start a
        // character, such as a lone continuation byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the payload bits of the first byte. For C3 A9, C3 & 1F is 3, and the loop makes (3
        // << 6) | 29 hex, which is E9.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Refuses characters written in more bytes than needed: C0 80 would decode to 0. Only one
        // byte is skipped after an error, so this pair gives two replacement characters.
        const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        if (!ok || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

Font::SizeCache& Font::Cache(int pixelSize) {
    SizeCache& c = m_sizes[pixelSize];
    if (!c.atlas) {
        c.atlas = Texture::Create(256, 256, m_name + " " + std::to_string(pixelSize) + "px");
        c.atlas->filterMode = FilterMode::Point;
    }
    return c;
}

// Packs rows upward from the bottom; a full atlas doubles its height and keeps
// every glyph where it was (texel rows keep their index).
Glyph Font::Pack(SizeCache& cache, const Raster& r) {
    Glyph g{0, 0, r.width, r.height, r.bearingX, r.bearingY, r.advance, false};
    // A glyph without pixels, such as a space, keeps its advance and takes no atlas room.
    if (r.width <= 0 || r.height <= 0) return g;
    Texture& atlas = *cache.atlas;
    // The extra 1 leaves an empty texel between neighbouring glyphs.
    if (cache.penX + r.width + 1 > atlas.width()) {
        cache.penX = 1;
        cache.penY += cache.rowHeight + 1;
        cache.rowHeight = 0;
    }
    while (cache.penY + r.height + 1 > atlas.height()) {
        const int w = atlas.width(), h = atlas.height();
        // The pixels are copied out before Resize and put back after it. Glyph positions are in
        // texels and stay valid, but texture coordinates already divided by the old height do not.
        std::vector<Color32> old = atlas.pixels32();
        atlas.Resize(w, h * 2);
        std::copy(old.begin(), old.end(), atlas.pixels32().begin());
    }
    g.x = cache.penX, g.y = cache.penY;
    for (int row = 0; row < r.height; ++row)
        for (int col = 0; col < r.width; ++col) {
            const uint8_t a = r.coverage[static_cast<size_t>(row) * r.width + col];
            // Coverage has its top row first while the atlas counts rows upward, so rows are
            // flipped here.
            atlas.SetPixel32(g.x + col, g.y + (r.height - 1 - row), {255, 255, 255, a});
        }
    cache.penX += r.width + 1;
    cache.rowHeight = std::max(cache.rowHeight, r.height);
    atlas.Apply();
    return g;
}

const Glyph& Font::GetGlyph(char32_t c, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    SizeCache& cache = Cache(pixelSize);
    auto it = cache.glyphs.find(c);
    if (it != cache.glyphs.end()) return it->second;
    // A glyph this face lacks comes from the fallback, re-packed into this atlas
    // so one text draws from one texture.
    Raster r;
    bool missing = false;
    if (HasGlyphImpl(c) || c == U' ') {
        r = Rasterise(c, pixelSize);
    } else if (fallback && fallback->HasGlyph(c)) {
        r = fallback->Rasterise(c, pixelSize);
    } else {
        r = Rasterise(c, pixelSize);  // the face's box for a missing character
        missing = true;
    }
    Glyph g = Pack(cache, r);
    // Set after packing, because Pack fills in false. Missing characters are cached too, so the
    // fallback is not asked again on a cache hit.
    g.missing = missing;
    return cache.glyphs.emplace(c, g).first->second;
}

const std::shared_ptr<Texture>& Font::Atlas(int pixelSize) { return Cache(std::clamp(pixelSize, 1, 512)).atlas; }
int Font::LineHeight(int pixelSize) { return LineHeightImpl(std::clamp(pixelSize, 1, 512)); }
int Font::Ascent(int pixelSize) { return AscentImpl(std::clamp(pixelSize, 1, 512)); }
bool Font::HasGlyph(char32_t c) const { return HasGlyphImpl(c); }

float Font::MeasureLine(std::u32string_view line, int pixelSize) {
    float w = 0;
    for (char32_t c : line) w += static_cast<float>(GetGlyph(c, pixelSize).advance);
    return w;
}

TextMetrics Font::Measure(std::string_view utf8, int pixelSize) {
    TextMetrics m;
    const std::u32string text = DecodeUtf8(utf8);
    size_t start = 0;
    for (;;) {
        const size_t nl = text.find(U'\n', start);
        const std::u32string_view line = std::u32string_view(text).substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        m.width = std::max(m.width, MeasureLine(line, pixelSize));
        ++m.lines;
        // Tested after counting, so text ending in a newline adds an empty last line, and empty
        // text still counts as one line.
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    m.height = static_cast<float>(m.lines * LineHeight(pixelSize));
    return m;
}

}  // namespace sky
