/*
 * Applies the same look to both text kinds through their separate settings; a text of neither kind
 * gets only the colour and the raycast flag.
 */
#include "game/ui/shop_text_style.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

void ShopTextStyle::CentreAutoSized(sky::TextGraphic& text, float minSize, float maxSize) {
    text.color = {1, 1, 1, 1};
    text.raycastTarget = false;
    if (auto* rich = dynamic_cast<sky::RichLabel*>(&text)) {
        rich->alignment = sky::TextAlignmentOptions::Center;
        rich->enableAutoSizing = true;
        rich->fontSizeMin = minSize;
        rich->fontSizeMax = maxSize;
    } else if (auto* plain = dynamic_cast<sky::Text*>(&text)) {
        plain->alignment = sky::TextAnchor::MiddleCenter;
        plain->resizeTextForBestFit = true;
        // Plain text takes whole sizes, so fractions are rounded to the nearest.
        plain->resizeTextMinSize = static_cast<int>(std::lround(minSize));
        plain->resizeTextMaxSize = static_cast<int>(std::lround(maxSize));
    }
}

void ShopTextStyle::PlaceHeroLabel(sky::TextGraphic& label) {
    auto* rect = label.gameObject()->GetOrAddComponent<sky::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 0.34f});
    // Insets the box by 6 at the sides and 2 above and below: on a button 100 high the label spans
    // 2 to 32.
    rect->SetOffsetMin({6, 2});
    rect->SetOffsetMax({-6, -2});
    label.transform()->SetAsLastSibling();
    CentreAutoSized(label, 14, 30);
}
