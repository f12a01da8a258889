#pragma once
// Styling shared by the shop and its code-built layout for a text of either
// kind (plain or rich).
namespace sky {
class TextGraphic;
}

class ShopTextStyle {
public:
    // White, centred, auto-sized between the two sizes, not a raycast target.
    static void CentreAutoSized(sky::TextGraphic& text, float minSize, float maxSize);
    // A hero button's label: along the bottom third of the button, drawn last.
    static void PlaceHeroLabel(sky::TextGraphic& label);
};
