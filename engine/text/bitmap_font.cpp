/*
 * Draws glyphs from rows of text by enlarging each texel to a square block of whole pixels. The
 * base class asks for a raster and packs it into an atlas.
 */
#include "engine/text/bitmap_font.h"

#include <algorithm>

namespace sky {

BitmapFont::BitmapFont(std::string name, int glyphHeight, std::map<char32_t, Rows> glyphs)
    : m_height(std::max(1, glyphHeight)), m_glyphs(std::move(glyphs)) {
    m_name = std::move(name);
}

// With height 8, size 20 gives scale 2 and glyphs 16 pixels high; size 5 divides to 0 and is
// raised to 1.
int BitmapFont::Scale(int pixelSize) const { return std::max(1, pixelSize / m_height); }

int BitmapFont::LineHeightImpl(int pixelSize) { return std::max(pixelSize, m_height * Scale(pixelSize)); }

int BitmapFont::AscentImpl(int pixelSize) { return m_height * Scale(pixelSize); }

Font::Raster BitmapFont::Rasterise(char32_t c, int pixelSize) {
    Raster r;
    const int s = Scale(pixelSize);
    auto it = m_glyphs.find(c);
    if (it == m_glyphs.end()) {
        // A missing glyph has no pixels but still moves the pen.
        r.advance = (m_height / 2 + 1) * s;
        return r;
    }
    const Rows& rows = it->second;
    size_t columns = 0;
    for (const std::string& row : rows) columns = std::max(columns, row.size());
    r.width = static_cast<int>(columns) * s;
    r.height = static_cast<int>(rows.size()) * s;
    r.bearingY = r.height;
    r.advance = r.width + s;
    r.coverage.assign(static_cast<size_t>(r.width) * static_cast<size_t>(r.height), 0);
    for (int y = 0; y < r.height; ++y) {
        const std::string& row = rows[static_cast<size_t>(y / s)];
        for (int x = 0; x < r.width; ++x) {
            const size_t col = static_cast<size_t>(x / s);
            // Rows may differ in length; texels past a row's end stay uncovered.
            if (col < row.size() && row[col] == '#') r.coverage[static_cast<size_t>(y * r.width + x)] = 255;
        }
    }
    return r;
}

}  // namespace sky
