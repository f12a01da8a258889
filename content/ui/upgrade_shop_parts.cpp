/*
 * Makes the single pieces of the shop: images, labels, buttons, scroll views and the templates for
 * hero buttons and upgrade cards. Each piece is a HudBox rect with components added, and the
 * larger ones are built from the smaller. Images and scroll views come back with no size, so
 * callers must stretch or place them. The two sprites of the card's mark are drawn once and then
 * shared.
 */
#include "content/ui/upgrade_shop_parts.h"

#include "content/effects/pixel_art.h"
#include "content/ui/hud_box.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/skill_description_view.h"

namespace content {

namespace {
constexpr sky::Vec2 kCentre{0.5f, 0.5f};
// Height of the closed card. The title and the mark measure from the card's top with it, so a card
// that opens taller leaves both in place.
constexpr float kCardHeight = 101.12f;

sky::SpritePtr CheckSprite() {
    static const sky::SpritePtr sprite = PixelSprite(
        "ShopCheck", {"........gg", ".......ggg", "......ggg.", "g....ggg..", "gg..ggg...", "ggggggg...", ".ggggg....",
                      "..ggg.....", "...g......"},
        {{'g', {120, 230, 130, 255}}});
    return sprite;
}

sky::SpritePtr MarkFrameSprite() {
    static const sky::SpritePtr sprite = PaintedSprite(
        "ShopMarkFrame", 15, 10,
        [](sky::Texture& t) {
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 15; ++x) {
                    // The white inside takes the image's colour tint in full, while the grey rim
                    // darkens under it: green 160 of 255 times 0.30 gives about 0.19.
                    bool rim = x == 0 || y == 0 || x == 14 || y == 9;
                    t.SetPixel32(x, y, rim ? sky::Color32{150, 160, 190, 255} : sky::Color32{255, 255, 255, 255});
                }
        },
        {0.5f, 0.5f});
    return sprite;
}

sky::RichLabel* CardTitle(sky::Transform* card) {
    sky::RectTransform* rect = HudBox("SectionName", card, {0, 0.5f}, {0, 0}, {0, 0});
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetOffsetMin({24, -kCardHeight});
    // At 600 wide the title runs from 24 to 380. The mark is centred 112 from the right and 190
    // wide, so its left edge lies 207 from there, and the 220 kept free leaves a gap of 13.
    rect->SetOffsetMax({-220, 0});
    auto* title = rect->gameObject()->AddComponent<sky::RichLabel>();
    title->fontSize = 26;
    title->alignment = sky::TextAlignmentOptions::MidlineLeft;
    title->enableWordWrapping = false;
    title->raycastTarget = false;
    return title;
}

void CompletedMark(sky::Transform* card) {
    // In the collapsed band at the top right, so the opened text runs below it;
    // the card's "升级" button takes this place.
    sky::RectTransform* rect = HudBox("Completed", card, {1, 1}, {190, 80}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // Half the closed height puts the centre 50.56 below the top, so the 80 high mark covers 10.56
    // to 90.56 and stays inside the band.
    rect->SetAnchoredPosition({-112, -kCardHeight / 2});
    auto* frame = rect->gameObject()->AddComponent<sky::Image>();
    frame->sprite = MarkFrameSprite();
    frame->color = {0.16f, 0.30f, 0.18f, 1};
    frame->raycastTarget = false;
    // Five times the 10 x 9 grid the check is drawn on, so the sprite fills the box without
    // distortion.
    sky::RectTransform* check = HudBox("Check", rect->transform(), kCentre, {50, 45}, {0, 0});
    auto* image = check->gameObject()->AddComponent<sky::Image>();
    image->sprite = CheckSprite();
    image->preserveAspect = true;
    image->raycastTarget = false;
}
}  // namespace

sky::Image* ShopImage(const std::string& name, sky::Transform* parent, sky::Color colour) {
    sky::RectTransform* rect = HudBox(name, parent, kCentre, {0, 0}, {0, 0});
    auto* image = rect->gameObject()->AddComponent<sky::Image>();
    image->color = colour;
    return image;
}

sky::RichLabel* ShopText(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size,
                         sky::Vec2 at, const std::string& text, float fontSize, sky::TextAlignmentOptions alignment,
                         sky::Color colour) {
    auto* label = HudBox(name, parent, anchor, size, at)->gameObject()->AddComponent<sky::RichLabel>();
    label->enableWordWrapping = false;
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = colour;
    // A label that took raycasts would stand in front of the button it captions.
    label->raycastTarget = false;
    return label;
}

sky::Button* ShopButton(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size,
                        sky::Vec2 at, const std::string& caption) {
    sky::RectTransform* rect = HudBox(name, parent, anchor, size, at);
    auto* image = rect->gameObject()->AddComponent<sky::Image>();
    image->color = {0.16f, 0.18f, 0.24f, 1};
    auto* button = rect->gameObject()->AddComponent<sky::Button>();
    button->targetGraphic = image;
    sky::RichLabel* label = ShopText("Label", rect->transform(), kCentre, size, {0, 0}, caption, 26,
                                     sky::TextAlignmentOptions::Center, {0.93f, 0.92f, 0.86f, 1});
    // The stretch replaces the size passed above, so the caption follows the button's rect if that
    // changes.
    label->rectTransform().Stretch();
    return button;
}

ShopScroll BuildShopScroll(const std::string& name, sky::Transform* parent) {
    sky::RectTransform* root = HudBox(name, parent, kCentre, {0, 0}, {0, 0});
    auto* scroll = root->gameObject()->AddComponent<sky::ScrollRect>();
    sky::RectTransform* viewport = HudBox("Viewport", root->transform(), kCentre, {0, 0}, {0, 0});
    viewport->Stretch();
    // The mask clips to the shape of this image, so the image has to be there.
    viewport->gameObject()->AddComponent<sky::Image>()->color = {0.06f, 0.07f, 0.10f, 1};
    viewport->gameObject()->AddComponent<sky::Mask>();
    sky::RectTransform* content = HudBox("Content", viewport->transform(), kCentre, {0, 0}, {0, 0});
    scroll->content = content;
    scroll->viewport = viewport;
    return {root, content};
}

// Comes back active and with an empty label, while CardTemplate hides its own.
sky::Button* HeroButtonTemplate(sky::Transform* content) {
    sky::RectTransform* rect = HudBox("HeroButton", content, kCentre, {160, 76}, {0, 0});
    rect->gameObject()->AddComponent<sky::Image>();
    auto* button = rect->gameObject()->AddComponent<sky::Button>();
    ShopText("Label", rect->transform(), kCentre, {150, 26}, {0, 0}, "", 22, sky::TextAlignmentOptions::Center,
             {1, 1, 1, 1});
    return button;
}

SkillDescriptionView* CardTemplate(sky::Transform* parent) {
    sky::RectTransform* rect = HudBox("SkillDescriptionTemplate", parent, kCentre, {600, kCardHeight}, {0, 0});
    auto* image = rect->gameObject()->AddComponent<sky::Image>();
    auto* button = rect->gameObject()->AddComponent<sky::Button>();
    button->targetGraphic = image;
    CardTitle(rect->transform());
    CompletedMark(rect->transform());
    // Added after the title and the mark, so both exist whenever the view's creation step runs.
    auto* view = rect->gameObject()->AddComponent<SkillDescriptionView>();
    rect->gameObject()->SetActive(false);
    return view;
}

}  // namespace content
