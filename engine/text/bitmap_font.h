#pragma once
// A face drawn in code: each glyph is a few rows of texels ('#' covered, top
// row first) at its own small height, scaled by whole steps to the asked
// pixel size so its pixels stay square. Glyphs it lacks go to its fallback.
#include <map>
#include <string>
#include <vector>

#include "engine/text/font.h"

namespace sky {

class BitmapFont final : public Font {
public:
    using Rows = std::vector<std::string>;
    BitmapFont(std::string name, int glyphHeight, std::map<char32_t, Rows> glyphs);

    // Texels per glyph texel at a pixel size: at least 1.
    int Scale(int pixelSize) const;

protected:
    bool HasGlyphImpl(char32_t c) const override { return m_glyphs.count(c) != 0; }
    Raster Rasterise(char32_t c, int pixelSize) override;
    int LineHeightImpl(int pixelSize) override;
    int AscentImpl(int pixelSize) override;

private:
    int m_height;
    std::map<char32_t, Rows> m_glyphs;
};

}  // namespace sky
