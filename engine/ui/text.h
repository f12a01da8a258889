#pragma once
// The two kinds of UI text. Text is the plain kind (integer size, best fit,
// horizontal wrap or overflow, vertical truncate or overflow, line spacing as a
// multiple). RichLabel is the rich kind (colour tags, float size, auto-size,
// word wrap, overflow modes, line spacing in hundredths of the size). Both lay
// out through TextLayout, so their preferred sizes match what they draw.
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace sky {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// Shared by both kinds: the laid-out result and the mesh built from it.
class TextGraphic : public Graphic {
public:
    SKY_ABSTRACT_COMPONENT(TextGraphic)
    std::string text;
    FontPtr font;  // null: Fonts::Default()

    const TextureBase* mainTexture() const override { return m_layout.atlas.get(); }
    // Lays the text out now (also done before every draw).
    void ForceMeshUpdate() { Rebuild(); }
    const TextLayoutResult& layoutResult() const { return m_layout; }
    int fontSizeUsed() const { return m_layout.fontSize; }
    bool isTextTruncated() const { return m_layout.truncated; }
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }

protected:
    virtual TextLayoutSettings Settings() const = 0;
    void OnPopulateMesh(VertexHelper& vh) override;
    // Preferred size at the current settings without auto-size, in a width (<= 0: unlimited).
    Vec2 Preferred(std::string_view s, float width) const;
    // Screen pixels per unit of this text's rectangle: glyphs are rasterised at
    // the size they are seen at, so a scaled canvas shows whole glyphs instead
    // of a large raster sampled down (which drops rows and strokes). 1 when unknown.
    float RasterScale() const;

private:
    // The inputs of the last layout: the same inputs reuse it (texts rebuild every frame).
    struct LayoutKey {
        std::string text;
        const Font* font = nullptr;
        TextLayoutSettings settings;
        Rect rect;
        float rasterScale = 1;
        int atlasWidth = 0, atlasHeight = 0;
        bool Same(const LayoutKey& o) const;
    };
    TextLayoutResult m_layout;
    LayoutKey m_key;
    bool m_hasLayout = false;
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text final : public TextGraphic {
public:
    SKY_COMPONENT(Text)
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;  // stored: drawn with the regular face
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    // At the current size: unwrapped width, and height at the rectangle's width.
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    TextLayoutSettings Settings() const override;
};

enum class TextOverflowModes { Overflow, Ellipsis, Truncate };
// Horizontal part and vertical part; Midline centres on the glyphs' own extent.
enum class TextAlignmentOptions {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    MidlineLeft, Midline, MidlineRight
};

class RichLabel final : public TextGraphic {
public:
    SKY_COMPONENT(RichLabel)
    float fontSize = 36;
    bool enableAutoSizing = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    bool enableWordWrapping = true;
    TextOverflowModes overflowMode = TextOverflowModes::Overflow;
    TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft;
    float lineSpacing = 0;  // hundredths of the font size added between lines
    bool richText = true;
    // Stored: bold and italic draw with the regular face.
    bool bold = false;
    bool italic = false;

    // The size a text would take at the current size (no auto-size) in a
    // width and height (<= 0: unlimited).
    Vec2 GetPreferredValues(std::string_view s, float width, float height) const;
    Vec2 GetPreferredValues(float width, float height) const { return GetPreferredValues(text, width, height); }
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    TextLayoutSettings Settings() const override;
};

}  // namespace sky
