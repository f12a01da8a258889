/*
 * Makes the small pieces of the HUD: a generated disc sprite, centred labels, text buttons and
 * fill bars. The widgets are placed through `HudPixelBox`, so their sizes and offsets are given in
 * frame pixels, and font sizes go through `HudFont` to match.
 */
#include "content/ui/hud_parts.h"

#include <cmath>

#include "content/ui/hud_box.h"
#include "engine/core/scene_object.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace content {

sky::SpritePtr HudDiscSprite() {
    constexpr int kSize = 32;
    auto texture = sky::Texture::Create(kSize, kSize, "TouchDisc");
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Measured from pixel centres, so the disc is symmetric: x = 0 gives -15.5 and x = 31
            // gives 15.5.
            const float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
            const float r = std::sqrt(dx * dx + dy * dy) / (kSize / 2.0f);
            // Clear outside the circle, a solid rim from 0.82 of the radius (about 13 of 16
            // pixels), and a fainter inside. At the corner r is about 1.37, hence transparent.
            const float alpha = r > 1 ? 0 : (r > 0.82f ? 1 : 0.55f);
            texture->SetPixel(x, y, {1, 1, 1, alpha});
        }
    texture->Apply();
    return sky::Sprite::CreateNormalized(texture, {0, 0, kSize, kSize}, {0.5f, 0.5f}, 100, "TouchDisc");
}

void HudLabel(sky::Transform* parent, const std::string& text, int fontSizePixels, sky::Color colour) {
    sky::RectTransform* rect = HudPixelBox("Label", parent, {0.5f, 0.5f}, {40, 24}, {0, 0});
    auto* label = rect->gameObject()->AddComponent<sky::Text>();
    label->text = text;
    label->fontSize = HudFont(fontSizePixels);
    label->alignment = sky::TextAnchor::MiddleCenter;
    label->color = colour;
    label->raycastTarget = false;
}

sky::Button* HudTextButton(sky::Transform* parent, const std::string& name, const std::string& text,
                           sky::Vec2 sizePixels, sky::Vec2 atPixels) {
    sky::RectTransform* rect = HudPixelBox(name, parent, {0.5f, 0.5f}, sizePixels, atPixels);
    auto* face = rect->gameObject()->AddComponent<sky::Image>();
    face->color = {0.2f, 0.24f, 0.36f, 1};
    auto* label = HudPixelBox("Text", rect->transform(), {0.5f, 0.5f}, sizePixels, {0, 0})->gameObject()->AddComponent<sky::Text>();
    label->text = text;
    // 10 * 3.125 + 0.5 = 31.75, cut to 31.
    label->fontSize = HudFont(10);
    label->alignment = sky::TextAnchor::MiddleCenter;
    label->color = {0.92f, 0.94f, 1, 1};
    // The text covers the whole face; without this it would be the raycast target in place of the
    // button's own graphic.
    label->raycastTarget = false;
    auto* button = rect->gameObject()->AddComponent<sky::Button>();
    button->targetGraphic = face;
    return button;
}

sky::Image* HudFill(const char* name, sky::Transform* parent, sky::Vec2 sizePixels, sky::Vec2 atPixels,
                    sky::Color colour) {
    // Anchored at the parent's bottom left, unlike the centred label and button, so `atPixels`
    // counts from that corner.
    auto* image = HudPixelBox(name, parent, {0, 0}, sizePixels, atPixels)->gameObject()->AddComponent<sky::Image>();
    image->color = colour;
    image->raycastTarget = false;
    // The fill amount is not set here; a caller changes it through the returned image.
    image->type = sky::ImageType::Filled;
    image->fillMethod = sky::FillMethod::Horizontal;
    image->fillOrigin = 0;
    return image;
}

}  // namespace content
