#pragma once
// Fonts: named FreeType faces rasterised at pixel sizes into a glyph atlas.
// A glyph missing from a face falls back to the CJK face. A built-in test font
// has fixed advances and box glyphs, the same on every machine.

// The module's lists of what is built are in engine/text/text.h.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace sky {

struct Glyph {
    int x = 0, y = 0;          // atlas texel of the bitmap's bottom-left
    int width = 0, height = 0; // bitmap size
    int bearingX = 0;          // pen to bitmap left
    int bearingY = 0;          // baseline to bitmap top
    int advance = 0;           // pen advance in pixels
    bool missing = false;      // drawn as the face's notdef
};

struct TextMetrics {
    float width = 0;
    float height = 0;
    int lines = 0;
};

class Font {
public:
    virtual ~Font() = default;
    const std::string& name() const { return m_name; }
    // Glyph of a code point at a pixel size; never null (a missing one is a box).
    const Glyph& GetGlyph(char32_t c, int pixelSize);
    // The atlas of one pixel size (grows as glyphs are added).
    const std::shared_ptr<Texture>& Atlas(int pixelSize);
    int LineHeight(int pixelSize);
    int Ascent(int pixelSize);
    // Size of a text's lines at a pixel size, split on '\n'.
    TextMetrics Measure(std::string_view utf8, int pixelSize);
    float MeasureLine(std::u32string_view line, int pixelSize);
    bool HasGlyph(char32_t c) const;

    std::shared_ptr<Font> fallback;  // asked for glyphs this face lacks
    bool monochrome = true;          // crisp pixel edges (the game's look)

protected:
    struct Raster {
        int width = 0, height = 0, bearingX = 0, bearingY = 0, advance = 0;
        std::vector<uint8_t> coverage;  // top row first
    };
    virtual bool HasGlyphImpl(char32_t c) const = 0;
    virtual Raster Rasterise(char32_t c, int pixelSize) = 0;
    virtual int LineHeightImpl(int pixelSize) = 0;
    virtual int AscentImpl(int pixelSize) = 0;
    std::string m_name;

private:
    struct SizeCache {
        std::shared_ptr<Texture> atlas;
        std::unordered_map<char32_t, Glyph> glyphs;
        int penX = 1, penY = 1, rowHeight = 0;
    };
    SizeCache& Cache(int pixelSize);
    Glyph Pack(SizeCache& cache, const Raster& r);
    std::unordered_map<int, SizeCache> m_sizes;
};

using FontPtr = std::shared_ptr<Font>;

class Fonts {
public:
    // Loads a face from a file; null with a log line when it cannot.
    static FontPtr Load(const std::string& name, const std::string& path);
    static void Register(const std::string& name, FontPtr font);
    // By name; unknown names log once and return Default().
    static FontPtr Get(std::string_view name);
    // The game's font: the CJK face with the pixel face in front, else the test font.
    static FontPtr Default();
    // Fixed advance (size / 2 for ASCII, size for the rest), solid box glyphs.
    static FontPtr Test();
    static void Reset();
};

// Decodes UTF-8; bad bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view s);

}  // namespace sky
