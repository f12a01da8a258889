// Faces read by FreeType, the built-in test font, and the font registry.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "engine/text/font.h"

namespace sky {

namespace {

FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) Log::Error("the font library did not start; texts will use the test font");
        return l;
    }();
    return lib;
}

class FreeTypeFont final : public Font {
public:
    FreeTypeFont(std::string name, FT_Face face) : m_face(face) { m_name = std::move(name); }
    ~FreeTypeFont() override { FT_Done_Face(m_face); }

protected:
    bool HasGlyphImpl(char32_t c) const override { return FT_Get_Char_Index(m_face, c) != 0; }
    int LineHeightImpl(int px) override { return SetSize(px) ? static_cast<int>(m_face->size->metrics.height >> 6) : px; }
    int AscentImpl(int px) override { return SetSize(px) ? static_cast<int>(m_face->size->metrics.ascender >> 6) : px; }
    Raster Rasterise(char32_t c, int px) override {
        Raster r;
        if (!SetSize(px)) return r;
        const FT_Int32 flags = FT_LOAD_RENDER | (monochrome ? (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) : FT_LOAD_DEFAULT);
        if (FT_Load_Char(m_face, c, flags) != 0) return r;
        const FT_GlyphSlot g = m_face->glyph;
        const FT_Bitmap& b = g->bitmap;
        r.width = static_cast<int>(b.width), r.height = static_cast<int>(b.rows);
        r.bearingX = g->bitmap_left, r.bearingY = g->bitmap_top;
        r.advance = static_cast<int>(g->advance.x >> 6);
        r.coverage.assign(static_cast<size_t>(r.width) * r.height, 0);
        for (int y = 0; y < r.height; ++y) {
            const unsigned char* row = b.buffer + static_cast<ptrdiff_t>(y) * b.pitch;
            for (int x = 0; x < r.width; ++x) {
                uint8_t v = b.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : row[x];
                r.coverage[static_cast<size_t>(y) * r.width + x] = v;
            }
        }
        return r;
    }

private:
    bool SetSize(int px) {
        if (px == m_size) return true;
        if (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(px)) != 0) return false;
        m_size = px;
        return true;
    }
    FT_Face m_face;
    int m_size = 0;
};

// Same boxes on every machine: tests measure and draw text without font files.
class TestFont final : public Font {
public:
    TestFont() { m_name = "Test"; }

protected:
    bool HasGlyphImpl(char32_t) const override { return true; }
    int LineHeightImpl(int px) override { return px; }
    int AscentImpl(int px) override { return std::max(1, px * 3 / 4); }
    Raster Rasterise(char32_t c, int px) override {
        Raster r;
        r.advance = c < 0x80 ? std::max(1, px / 2) : px;
        if (c == U' ' || c == U'\n') return r;
        r.width = std::max(1, r.advance - 1);
        r.height = AscentImpl(px);
        r.bearingY = r.height;
        r.coverage.assign(static_cast<size_t>(r.width) * r.height, 255);
        return r;
    }
};

std::map<std::string, FontPtr, std::less<>>& Registry() {
    static std::map<std::string, FontPtr, std::less<>> fonts;
    return fonts;
}

}  // namespace

FontPtr Fonts::Load(const std::string& name, const std::string& path) {
    FT_Library lib = Library();
    if (!lib) return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Warning("font file '" + path + "' not found");
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0 || !face) {
        Log::Warning("font file '" + path + "' could not be read");
        return nullptr;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    return std::make_shared<FreeTypeFont>(name, face);
}

void Fonts::Register(const std::string& name, FontPtr font) {
    if (font) Registry()[name] = std::move(font);
}

FontPtr Fonts::Get(std::string_view name) {
    auto it = Registry().find(name);
    if (it != Registry().end()) return it->second;
    Log::WarningOnce("font:" + std::string(name), "no font named '" + std::string(name) + "'; using the default font");
    return Default();
}

FontPtr Fonts::Test() {
    auto it = Registry().find("Test");
    if (it != Registry().end()) return it->second;
    FontPtr f = std::make_shared<TestFont>();
    Registry()["Test"] = f;
    return f;
}

// The pixel face (unifont, which also covers the CJK block) with the CJK outline
// face behind it for anything it lacks.
FontPtr Fonts::Default() {
    auto it = Registry().find("Default");
    if (it != Registry().end()) return it->second;
    FontPtr cjk = Load("WenQuanYi Zen Hei", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc");
    FontPtr pixel = Load("Unifont", "/usr/share/fonts/opentype/unifont/unifont.otf");
    FontPtr f = pixel ? pixel : cjk;
    if (pixel && cjk) pixel->fallback = cjk;
    if (!f) {
        Log::Warning("no system font found; texts use the built-in box font");
        f = Test();
    }
    Registry()["Default"] = f;
    if (cjk) Registry()["CJK"] = cjk;
    return f;
}

void Fonts::Reset() { Registry().clear(); }

}  // namespace sky
