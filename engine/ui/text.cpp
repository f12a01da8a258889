/*
 * Turns text settings into glyph quads and measures text through the same layout code.
 * OnPopulateMesh gathers every layout input into a key, lays out again only when that key differs
 * from the last one, and emits quads from the kept result. Layout runs in screen pixels: settings
 * and rectangle are multiplied by RasterScale() on the way in and the result is divided by it on
 * the way out. Text and RichLabel differ only in how Settings() maps their fields. Preferred()
 * takes the same scaling route but leaves the kept layout alone.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace sky {

namespace {
// Rounds to a whole size of at least 1. In the default rounding mode halves go to the even
// neighbour, so 14.5 gives 14 and 15.5 gives 16.
int PixelSize(float size) { return std::max(1, static_cast<int>(std::nearbyint(size))); }

// The settings in screen pixels: sizes and spacing times the raster scale.
TextLayoutSettings ScaledSettings(TextLayoutSettings s, float scale) {
    if (scale == 1) return s;
    s.fontSize = PixelSize(static_cast<float>(s.fontSize) * scale);
    s.minSize = PixelSize(static_cast<float>(s.minSize) * scale);
    s.maxSize = PixelSize(static_cast<float>(s.maxSize) * scale);
    // An absolute length, so it scales; lineSpacingScale is a ratio and stays as it is.
    s.lineSpacingExtra *= scale;
    return s;
}

Rect Scaled(Rect r, float scale) { return {r.x * scale, r.y * scale, r.width * scale, r.height * scale}; }

// Laid out in screen pixels, handed back in the rectangle's own units.
void Unscale(TextLayoutResult& r, float scale) {
    if (scale == 1) return;
    const float inv = 1 / scale;
    for (LaidGlyph& g : r.glyphs) g.quad = Scaled(g.quad, inv);
    for (CaretStop& c : r.carets) c = {c.x * inv, c.bottom * inv, c.top * inv};
    r.width *= inv;
    r.height *= inv;
    // Rounded again, so the reported size can differ from the requested one: 14 at scale 1.25 is
    // laid out at 18 (17.5 rounded), and 18 / 1.25 = 14.4 comes back as 14.
    r.fontSize = PixelSize(static_cast<float>(r.fontSize) * inv);
}
}  // namespace

float TextGraphic::RasterScale() const {
    float s = std::abs(transform()->lossyScale().y);
    const Canvas* c = canvas();
    if (!c) return 1;
    const Canvas* root = c->rootCanvas();
    if (root->renderMode() != RenderMode::ScreenSpaceOverlay) {
        const Camera* cam = root->worldCamera.Get() ? root->worldCamera.Get() : Camera::main();
        if (!cam || !cam->orthographic || !(cam->orthographicSize > 0)) return 1;
        // orthographicSize is half the view height in world units: 1080 pixels at size 5 give 108
        // pixels per unit, times the object's own scale.
        s *= static_cast<float>(cam->pixelHeight()) / (2 * cam->orthographicSize);
    }
    // Near 1 stays exactly 1 (the unscaled path); nonsense scales change nothing.
    if (!std::isfinite(s) || s <= 1e-4f || std::abs(s - 1) < 1e-3f) return 1;
    return s;
}

// A setting that affects layout must be compared here, or changing it leaves the old glyphs on
// screen. The settings' font is left out because the key's font holds the resolved one, default
// included.
bool TextGraphic::LayoutKey::Same(const LayoutKey& o) const {
    const TextLayoutSettings& a = settings;
    const TextLayoutSettings& b = o.settings;
    return text == o.text && font == o.font && rect == o.rect && rasterScale == o.rasterScale && atlasWidth == o.atlasWidth &&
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
    key.rasterScale = RasterScale();
    // A grown atlas moves every glyph's texture coordinates.
    if (m_hasLayout && m_layout.atlas) {
        // Read from the atlas of the previous layout as it is now, so growth caused by another
        // text also makes the key differ.
        key.atlasWidth = m_layout.atlas->width();
        key.atlasHeight = m_layout.atlas->height();
    }
    if (!m_hasLayout || !key.Same(m_key)) {
        m_layout = TextLayout::Layout(text, ScaledSettings(key.settings, key.rasterScale), Scaled(key.rect, key.rasterScale));
        Unscale(m_layout, key.rasterScale);
        if (m_layout.atlas) {
            // This layout may itself have grown or replaced the atlas. Keeping the earlier size
            // would force a needless second layout on the next rebuild.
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
    // Auto-size would fit the text to a rectangle, while this measures at the set size.
    settings.autoSize = false;
    const float scale = RasterScale();
    // A width of zero or less means unlimited and is passed on unscaled.
    const Vec2 size = TextLayout::PreferredSize(s, ScaledSettings(settings, scale), width > 0 ? width * scale : width);
    return {size.x / scale, size.y / scale};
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
// A rectangle with no width measures as unlimited, giving the unwrapped height.
float Text::preferredHeight() const { return Preferred(text, rectTransform().rect().width).y; }

// ---- RichLabel ----

TextLayoutSettings RichLabel::Settings() const {
    TextLayoutSettings s;
    s.font = font;
    s.fontSize = PixelSize(fontSize);
    s.color = color;
    int a = static_cast<int>(alignment);
    if (a >= static_cast<int>(TextAlignmentOptions::MidlineLeft)) {
        // Midline values map onto the middle row, 3 to 5: Midline is 10 and MidlineLeft 9, so the
        // result is 3 + 1 = 4, the same anchor as Center. The flag below keeps the two apart.
        s.alignment = static_cast<TextAnchor>(3 + (a - static_cast<int>(TextAlignmentOptions::MidlineLeft)));
        s.midlineOnGlyphs = true;
    } else {
        // A direct cast, so the first nine options must stay in the same order as TextAnchor.
        s.alignment = static_cast<TextAnchor>(a);
    }
    // Hundredths of the rounded size: a spacing of 20 at size 36 adds 7.2 units.
    s.lineSpacingExtra = lineSpacing * 0.01f * static_cast<float>(s.fontSize);
    s.wrap = enableWordWrapping;
    // With wrapping on, width is handled by line breaks, so sideways clipping applies only to
    // unwrapped text.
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
