/*
 * Reshapes the shop's two scroll views and picks the image for the portrait, working on the
 * transforms it is handed and keeping no state of its own. Apply climbs from each content to its
 * scroll-view root, gives up before the first change if either is missing, then moves the hero row
 * into its container and places both views. The row, button template and column helpers set layout
 * components on the contents, from which button and card positions follow. The portrait search
 * comes last and supplies the return value, which may be null although the layout was done.
 */
#include "game/ui/hero_upgrade_shop_layout.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/shop_text_style.h"
#include "game/ui/snap_scroll.h"

namespace {
// Accepts null at each step: a content without a parent or grandparent gives null, which IsRect
// then turns into false.
sky::Transform* ScrollRoot(sky::Transform* content) {
    sky::Transform* viewport = content ? content->parent() : nullptr;
    return viewport ? viewport->parent() : nullptr;
}

bool IsRect(const sky::Transform* t) { return t && t->gameObject()->GetComponent<sky::RectTransform>(); }

// Dereferences the lookup unchecked, so the transform must have a RectTransform; Apply tests both
// roots with IsRect first.
sky::RectTransform& RectOf(sky::Transform& t) { return *t.gameObject()->GetComponent<sky::RectTransform>(); }

void Place(sky::RectTransform& rect, sky::Vec2 anchorMin, sky::Vec2 anchorMax, sky::Vec2 offsetMin, sky::Vec2 offsetMax) {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
}
}  // namespace

template <class T>
T* HeroUpgradeShopLayout::GetOrAdd(sky::SceneObject& obj) {
    return obj.GetOrAddComponent<T>();
}

sky::Image* HeroUpgradeShopLayout::Apply(sky::Transform* heroContent, sky::Button* heroTemplate,
                                         sky::Transform* upgradeContent) {
    sky::Transform* heroRoot = ScrollRoot(heroContent);
    sky::Transform* upgradeRoot = ScrollRoot(upgradeContent);
    if (!heroContent || !upgradeContent || !IsRect(heroRoot) || !IsRect(upgradeRoot)) return nullptr;
    sky::Transform* body = upgradeRoot->parent();
    sky::Transform* row = body ? body->Find("Manu") : nullptr;
    // Without a "Manu" child the row stays under its present parent. That parent can be null as
    // well, in which case nothing is moved.
    if (!row) row = heroRoot->parent();
    if (row) {
        row->gameObject()->SetActive(true);
        if (heroRoot->parent() != row) heroRoot->SetParent(row, false);
    }
    // Comes after the move, so the row fills the container it ends up in.
    RectOf(*heroRoot).Stretch();
    // The column takes the right 72% of its parent, inset by the offsets: in a parent 1000 wide it
    // runs from 280 + 36 = 316 to 1000 - 24 = 976, leaving 108 free below and 190 above.
    Place(RectOf(*upgradeRoot), {0.28f, 0}, {1, 1}, {36, 108}, {-24, -190});
    ConfigureHeroRow(*heroRoot, *heroContent, heroTemplate);
    ConfigureUpgradeColumn(*upgradeRoot, *upgradeContent);
    if (auto* scroll = upgradeRoot->gameObject()->GetComponent<sky::ScrollRect>()) scroll->scrollSensitivity = 35;
    return ConfigureSelectedPortrait(body, *heroRoot, *upgradeRoot);
}

void HeroUpgradeShopLayout::ConfigureHeroRow(sky::Transform& root, sky::Transform& content, sky::Button* heroTemplate) {
    sky::Transform* viewport = content.parent();
    if (auto* rect = viewport->gameObject()->GetComponent<sky::RectTransform>()) rect->Stretch();
    if (auto* image = viewport->gameObject()->GetComponent<sky::Image>()) image->color = {1, 1, 1, 1};
    if (auto* mask = viewport->gameObject()->GetComponent<sky::Mask>()) mask->showMaskGraphic = false;
    // Other direct children of the root are hidden, not destroyed, so the viewport is what remains
    // of the view.
    for (sky::Transform* child : root.children())
        if (child != viewport) child->gameObject()->SetActive(false);
    if (auto* scroll = root.gameObject()->GetComponent<sky::ScrollRect>()) {
        scroll->horizontal = true;
        scroll->vertical = false;
        scroll->movementType = sky::ScrollRect::MovementType::Clamped;
        scroll->content = content.gameObject()->GetComponent<sky::RectTransform>();
    }
    if (auto* snap = root.gameObject()->GetComponent<SnapScroll>()) snap->SetEnabled(false);
    sky::SceneObject& obj = *content.gameObject();
    auto* group = GetOrAdd<sky::HorizontalLayoutGroup>(obj);
    group->SetEnabled(true);
    group->padding = {12, 12, 6, 6};
    group->spacing = 16;
    group->childAlignment = sky::TextAnchor::MiddleCenter;
    // The group sizes the buttons from their layout elements. Height is stretched to the row,
    // while width is not, so a few buttons keep their preferred width instead of spreading out.
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandHeight = true;
    group->childForceExpandWidth = false;
    // Two active layout groups on one object would both position the same children, so the
    // vertical one is switched off.
    if (auto* vertical = obj.GetComponent<sky::VerticalLayoutGroup>()) vertical->SetEnabled(false);
    // Width follows the buttons: four at the preferred 160 need 4 * 160 + 3 * 16 + 24 = 712.
    // Height is left to the anchors set below.
    auto* fitter = GetOrAdd<sky::ContentSizeFitter>(obj);
    fitter->horizontalFit = sky::FitMode::PreferredSize;
    fitter->verticalFit = sky::FitMode::Unconstrained;
    sky::RectTransform& rect = RectOf(content);
    // Anchored and pivoted at the middle, the content grows equally to both sides, so a short row
    // sits centred. The zero height delta makes it as tall as the viewport, and the width is kept
    // for the fitter to set.
    rect.SetAnchors({0.5f, 0}, {0.5f, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({rect.sizeDelta().x, 0});
    if (heroTemplate) ConfigureHeroTemplate(*heroTemplate);
}

// Changes the template itself, so buttons copied from it afterwards inherit these sizes and
// colours, while copies made earlier do not.
void HeroUpgradeShopLayout::ConfigureHeroTemplate(sky::Button& heroTemplate) {
    sky::SceneObject& obj = *heroTemplate.gameObject();
    auto* image = GetOrAdd<sky::Image>(obj);
    image->sprite = nullptr;
    image->color = {0.08f, 0.08f, 0.10f, 0.92f};
    heroTemplate.targetGraphic = image;
    auto* element = GetOrAdd<sky::LayoutElement>(obj);
    element->minWidthValue = 120;
    element->preferredWidthValue = 160;
    element->minHeightValue = 64;
    element->preferredHeightValue = 76;
    element->flexibleWidthValue = element->flexibleHeightValue = -1;
    if (auto* label = obj.GetComponentInChildren<sky::TextGraphic>(true, false)) {
        label->gameObject()->SetActive(true);
        ShopTextStyle::PlaceHeroLabel(*label);
    }
}

// Adjusts the vertical group if there is one but does not add one, whereas the fitter is added
// when absent. Cards fill the width and keep their preferred height.
void HeroUpgradeShopLayout::ConfigureUpgradeColumn(sky::Transform&, sky::Transform& content) {
    sky::SceneObject& obj = *content.gameObject();
    if (auto* group = obj.GetComponent<sky::VerticalLayoutGroup>()) {
        group->padding = {12, 12, 10, 10};
        group->spacing = 14;
        group->childAlignment = sky::TextAnchor::UpperCenter;
        group->childControlWidth = group->childControlHeight = true;
        group->childForceExpandWidth = true;
        group->childForceExpandHeight = false;
    }
    auto* fitter = GetOrAdd<sky::ContentSizeFitter>(obj);
    // Width stays with the anchors; height grows with the cards, which gives the scroll view
    // something to scroll.
    fitter->horizontalFit = sky::FitMode::Unconstrained;
    fitter->verticalFit = sky::FitMode::PreferredSize;
}

sky::Image* HeroUpgradeShopLayout::ConfigureSelectedPortrait(sky::Transform* body, const sky::Transform& heroRoot,
                                                             const sky::Transform& upgradeRoot) {
    if (!body) return nullptr;
    for (sky::Transform* child : body->children()) {
        if (child == &heroRoot || child == &upgradeRoot || child->gameObject()->name() != "Image") continue;
        auto* image = child->gameObject()->GetComponent<sky::Image>();
        // Takes the first "Image" child that is still empty and practically opaque; one with alpha
        // 0.92 is passed over. An image that already has a sprite no longer matches, so the search
        // has to run before a portrait is put on it.
        if (!image || image->sprite || !(image->color.a > 0.99f)) continue;
        child->gameObject()->SetActive(true);
        if (auto* rect = child->gameObject()->GetComponent<sky::RectTransform>())
            Place(*rect, {0, 0}, {0.28f, 1}, {24, 108}, {-18, -190});
        image->preserveAspect = true;
        // Lets clicks pass through the portrait to whatever lies behind it.
        image->raycastTarget = false;
        return image;
    }
    return nullptr;
}
