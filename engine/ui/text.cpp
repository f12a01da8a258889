#include "engine/ui/text.h"

#include <cmath>

namespace sky {

namespace {
int PixelSize(float size) { return std::max(1, static_cast<int>(std::nearbyint(size))); }
}  // namespace

bool TextGraphic::LayoutKey::Same(const LayoutKey& o) const {
    const TextLayoutSettings& a = settings;
    const TextLayoutSettings& b = o.settings;
    return text == o.text && font == o.font && rect == o.rect && atlasWidth == o.atlasWidth &&
           atlasHeight == o.atlasHeight && a.fontSize == b.fontSize && a.color == b.color &&
           a.alignment == b.alignment && a.midlineOnGlyphs == b.midlineOnGlyphs &&
           a.lineSpacingScale == b.lineSpacingScale && a.lineSpacingExtra == b.lineSpacingExtra && a.wrap == b.wrap &&
           a.clipHorizontally == b.clipHorizontally && a.verticalOverflow == b.verticalOverflow &&
           a.richText == b.richText && a.autoSize == b.autoSize && a.minSize == b.minSize && a.maxSize == b.maxSize;
}

void TextGraphic::OnPopulateMesh(VertexHelper& vh) {
    LayoutKey key;
    key.text = text;
    key.settings = Settings();
    FontPtr f = key.settings.font ? key.settings.font : Fonts::Default();
    key.font = f.get();
    key.rect = rectTransform().rect();
    // A grown atlas moves every glyph's texture coordinates.
    if (m_hasLayout && m_layout.atlas) {
        key.atlasWidth = m_layout.atlas->width();
        key.atlasHeight = m_layout.atlas->height();
    }
    if (!m_hasLayout || !key.Same(m_key)) {
        m_layout = TextLayout::Layout(text, key.settings, key.rect);
        if (m_layout.atlas) {
            key.atlasWidth = m_layout.atlas->width();
            key.atlasHeight = m_layout.atlas->height();
        }
        m_key = std::move(key);
        m_hasLayout = true;
    }
    for (const LaidGlyph& g : m_layout.glyphs) {
        Color c = g.color;
        UIVertex q[4] = {
            {{g.quad.x, g.quad.y, 0}, c, {g.uv.x, g.uv.y}},
            {{g.quad.x, g.quad.yMax(), 0}, c, {g.uv.x, g.uv.yMax()}},
            {{g.quad.xMax(), g.quad.yMax(), 0}, c, {g.uv.xMax(), g.uv.yMax()}},
            {{g.quad.xMax(), g.quad.y, 0}, c, {g.uv.xMax(), g.uv.y}},
        };
        vh.AddUIVertexQuad(q);
    }
}

Vec2 TextGraphic::Preferred(std::string_view s, float width) const {
    TextLayoutSettings settings = Settings();
    settings.autoSize = false;
    return TextLayout::PreferredSize(s, settings, width);
}

// ---- Text ----

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings s;
    s.font = font;
    s.fontSize = std::max(1, fontSize);
    s.color = color;
    s.alignment = alignment;
    s.lineSpacingScale = lineSpacing;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.verticalOverflow = verticalOverflow == VerticalWrapMode::Truncate ? TextOverflow::Truncate : TextOverflow::Overflow;
    s.richText = supportRichText;
    s.autoSize = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    return s;
}

float Text::preferredWidth() const { return Preferred(text, 0).x; }
float Text::preferredHeight() const { return Preferred(text, rectTransform().rect().width).y; }

// ---- RichLabel ----

TextLayoutSettings RichLabel::Settings() const {
    TextLayoutSettings s;
    s.font = font;
    s.fontSize = PixelSize(fontSize);
    s.color = color;
    int a = static_cast<int>(alignment);
    if (a >= static_cast<int>(TextAlignmentOptions::MidlineLeft)) {
        s.alignment = static_cast<TextAnchor>(3 + (a - static_cast<int>(TextAlignmentOptions::MidlineLeft)));
        s.midlineOnGlyphs = true;
    } else {
        s.alignment = static_cast<TextAnchor>(a);
    }
    s.lineSpacingExtra = lineSpacing * 0.01f * static_cast<float>(s.fontSize);
    s.wrap = enableWordWrapping;
    s.clipHorizontally = !enableWordWrapping && overflowMode != TextOverflowModes::Overflow;
    s.verticalOverflow = overflowMode == TextOverflowModes::Overflow   ? TextOverflow::Overflow
                         : overflowMode == TextOverflowModes::Ellipsis ? TextOverflow::Ellipsis
                                                                       : TextOverflow::Truncate;
    s.richText = richText;
    s.autoSize = enableAutoSizing;
    s.minSize = PixelSize(fontSizeMin);
    s.maxSize = PixelSize(fontSizeMax);
    return s;
}

Vec2 RichLabel::GetPreferredValues(std::string_view s, float width, float) const {
    // Height does not limit the preferred size; it is the size the text wants.
    return Preferred(s, width);
}

float RichLabel::preferredWidth() const { return Preferred(text, 0).x; }
float RichLabel::preferredHeight() const { return Preferred(text, rectTransform().rect().width).y; }

}  // namespace sky
