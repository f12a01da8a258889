#pragma once
// The pieces the upgrade shop is built from, in the shop canvas's units.
#include <string>

#include "engine/core/math.h"
#include "engine/text/world_text.h"

namespace sky {
enum class TextAlignmentOptions;
}

class SkillDescriptionView;
namespace sky {
class Button;
class Image;
class RectTransform;
class RichLabel;
class Transform;
}  // namespace sky

namespace content {

struct ShopScroll {
    sky::RectTransform* root = nullptr;
    sky::RectTransform* content = nullptr;
};

sky::Image* ShopImage(const std::string& name, sky::Transform* parent, sky::Color colour);
// A rich label: the size adapter scales it by auto-size, so it stays as tall as its rect allows.
sky::RichLabel* ShopText(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size,
                         sky::Vec2 at, const std::string& text, float fontSize, sky::TextAlignmentOptions alignment,
                         sky::Color colour);
sky::Button* ShopButton(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size,
                        sky::Vec2 at, const std::string& caption);
// A scroll view nested root -> "Viewport" (masked) -> "Content".
ShopScroll BuildShopScroll(const std::string& name, sky::Transform* parent);
// The hero button template, a child of the hero row's content, with its label.
sky::Button* HeroButtonTemplate(sky::Transform* content);
// The card template (hidden): its button and background, "SectionName" and the
// "Completed" mark with a check drawn in code.
SkillDescriptionView* CardTemplate(sky::Transform* parent);

}  // namespace content
