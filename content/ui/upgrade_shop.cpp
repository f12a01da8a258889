/*
 * Builds the upgrade shop's object tree and stores the parts its controller works with in a
 * HeroUpgradeShop component. Two builders share the canvas, panel and text helpers:
 * BuildUpgradeShop makes its own root object, while BuildRosterStyleShop fills a root handed to it
 * through the template registry. The plain hero row and card column leave their scroll views
 * without a size; the roster versions give theirs full rects, padding and size fitters.
 */
#include "content/ui/upgrade_shop.h"

#include "content/effects/pixel_art.h"
#include "content/ui/hud_box.h"
#include "content/ui/menu_widgets.h"
#include "content/ui/upgrade_shop_parts.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/hero_upgrade_shop.h"
#include "game/ui/menu_ui_size_adapter.h"
#include "game/ui/shop_open_button.h"
#include "game/ui/skill_description_view.h"
#include "game/ui/snap_scroll.h"

namespace content {

namespace {

constexpr sky::Vec2 kCentre{0.5f, 0.5f};

// The shop's own overlay canvas, scaled from the 960 x 540 reference.
void MakeShopCanvas(sky::SceneObject& root, int sortingOrder) {
    root.AddComponent<sky::RectTransform>();
    root.AddComponent<sky::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = root.AddComponent<sky::CanvasScaler>();
    scaler->uiScaleMode = sky::UIScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kShopReference;
    // The scale blends the width and height ratios; on a 1920 x 1080 screen both are 2, so one
    // unit covers 2 pixels.
    scaler->matchWidthOrHeight = 0.5f;
    root.AddComponent<sky::GraphicRaycaster>();
}

// The panel the controller shows and scales: its own canvas (raised when
// opened) over a backdrop that takes every press meant for the menu behind.
sky::SceneObject* ShopPanel(sky::Transform* parent) {
    sky::RectTransform* panel = HudBox("Panel", parent, kCentre, {0, 0}, {0, 0});
    panel->Stretch();
    panel->gameObject()->AddComponent<sky::Canvas>();
    panel->gameObject()->AddComponent<sky::GraphicRaycaster>();
    panel->gameObject()->AddComponent<MenuUISizeAdapter>();
    ShopImage("Backdrop", panel->transform(), {0.03f, 0.035f, 0.06f, 1})->rectTransform().Stretch();
    return panel->gameObject();
}

void BuildHeroRow(HeroUpgradeShop& shop, sky::Transform* body) {
    sky::RectTransform* manu = HudBox("Manu", body, {0.5f, 1}, {0, 100}, {0, -78});
    // These anchors and offsets replace the box values above: the strip follows the body's width
    // with 24 units free on each side and lies 78 to 178 below its top, so a 960 wide body gives
    // it 912 x 100.
    manu->SetAnchors({0, 1}, {1, 1});
    manu->SetOffsetMin({24, -178});
    manu->SetOffsetMax({-24, -78});
    ShopScroll views = BuildShopScroll("HeroScroll", manu->transform());
    views.root->gameObject()->AddComponent<SnapScroll>();
    shop.heroListContent = views.content->transform();
    shop.heroButtonTemplate = HeroButtonTemplate(views.content->transform());
}

void BuildCardColumn(HeroUpgradeShop& shop, sky::Transform* body) {
    ShopScroll views = BuildShopScroll("CardScroll", body);
    auto* column = views.content->gameObject()->AddComponent<sky::VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    // Pinned to the viewport's top edge with the pivot there too, so the list grows downward from
    // the first card. With the anchors spread in x, the zero size delta means the viewport's full
    // width.
    views.content->SetAnchors({0, 1}, {1, 1});
    views.content->SetPivot({0.5f, 1});
    views.content->SetAnchoredPosition({0, 0});
    views.content->SetSizeDelta({0, 0});
    views.root->gameObject()->GetComponent<sky::ScrollRect>()->horizontal = false;
    views.root->gameObject()->GetComponent<sky::ScrollRect>()->movementType = sky::ScrollRect::MovementType::Clamped;
    shop.upgradeListContent = views.content->transform();
}

void BuildRosterHeroRow(HeroUpgradeShop& shop, sky::Transform* body) {
    ShopScroll views = BuildShopScroll("HeroScroll", body);
    views.root->SetAnchors({0, 1}, {1, 1});
    views.root->SetOffsetMin({24, -178});
    views.root->SetOffsetMax({-24, -78});
    auto* scroll = views.root->gameObject()->GetComponent<sky::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = sky::ScrollRect::MovementType::Clamped;
    auto* row = views.content->gameObject()->AddComponent<sky::HorizontalLayoutGroup>();
    row->padding = {12, 12, 6, 6};
    row->spacing = 8;
    row->childForceExpandWidth = false;
    views.content->gameObject()->AddComponent<sky::ContentSizeFitter>()->horizontalFit = sky::FitMode::PreferredSize;
    // Here the spread is in y: the row is as tall as the viewport, its width comes from the
    // fitter, and the left pivot makes it grow to the right.
    views.content->SetAnchors({0, 0}, {0, 1});
    views.content->SetPivot({0, 0.5f});
    views.content->SetAnchoredPosition({0, 0});
    views.content->SetSizeDelta({0, 0});
    sky::Button* templ = HeroButtonTemplate(views.content->transform());
    auto* element = templ->gameObject()->AddComponent<sky::LayoutElement>();
    element->preferredWidthValue = 170;
    shop.heroListContent = views.content->transform();
    shop.heroButtonTemplate = templ;
}

// Reuses the plain column and then changes it, finding the scroll view by the name "CardScroll"
// that BuildCardColumn gives it; renaming it there alone would break the lookup here.
void BuildRosterCardColumn(HeroUpgradeShop& shop, sky::Transform* body) {
    BuildCardColumn(shop, body);
    sky::RectTransform* root = body->Find("CardScroll")->gameObject()->GetComponent<sky::RectTransform>();
    // In a 960 x 540 body the left edge is 0.28 * 960 + 36 = 304.8 and the right 936; from the
    // bottom it runs 108 to 350, so the view is 631.2 x 242. Its top, 190 below the body's, keeps
    // 12 clear of the hero row that ends at 178.
    root->SetAnchors({0.28f, 0}, {1, 1});
    root->SetOffsetMin({36, 108});
    root->SetOffsetMax({-24, -190});
    auto* column = shop.upgradeListContent->gameObject()->GetComponent<sky::VerticalLayoutGroup>();
    column->padding = {12, 12, 10, 10};
    column->spacing = 14;
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandWidth = true;
    // BuildCardColumn leaves the content with no height of its own, so the fitter gives it that of
    // its cards and the scroll view has a length to move through.
    shop.upgradeListContent->gameObject()->AddComponent<sky::ContentSizeFitter>()->verticalFit = sky::FitMode::PreferredSize;
}

void BuildTexts(HeroUpgradeShop& shop, sky::Transform* body) {
    ShopText("Title", body, {0, 1}, {300, 44}, {24, -20}, "影画", 32, sky::TextAlignmentOptions::Left, kMenuGold);
    // The inset of 84 is more than the close button's inset and width in the same corner, 12 + 56
    // = 68, which keeps the balance clear of it.
    shop.currencyText = ShopText("Currency", body, {1, 1}, {260, 36}, {-84, -24}, "", 26,
                                 sky::TextAlignmentOptions::Right, kMenuGold);
    shop.selectedHeroName = ShopText("HeroName", body, {0, 0}, {260, 36}, {24, 62}, "", 28,
                                     sky::TextAlignmentOptions::Left, kMenuInk);
    shop.selectedHeroLevel = ShopText("HeroLevel", body, {0, 0}, {300, 30}, {24, 26}, "", 22,
                                      sky::TextAlignmentOptions::Left, kMenuDimInk);
    shop.statusText = ShopText("Status", body, {1, 0}, {560, 36}, {-24, 40}, "", 24, sky::TextAlignmentOptions::Right,
                               kMenuGold);
}

}  // namespace

HeroUpgradeShop* BuildUpgradeShop(const std::vector<HeroInfoPtr>& heroes, int sortingOrder) {
    sky::SceneObject* root = sky::SceneObject::Create(kUpgradeShopObject);
    MakeShopCanvas(*root, sortingOrder);
    root->SetActive(false);  // every reference is set before the shop's creation step
    auto* shop = root->AddComponent<HeroUpgradeShop>();
    shop->heroInfos = heroes;
    sky::SceneObject* panel = ShopPanel(root->transform());
    shop->panelRoot = panel;
    sky::RectTransform* body = HudBox("Body", panel->transform(), kCentre, {0, 0}, {0, 0});
    body->Stretch();
    BuildTexts(*shop, body->transform());
    BuildHeroRow(*shop, body->transform());
    ShopImage("Image", body->transform(), {0.09f, 0.10f, 0.15f, 1});  // the portrait's place
    BuildCardColumn(*shop, body->transform());
    shop->buyButton = ShopButton("BuyButton", body->transform(), {1, 0}, {200, 56}, {-24, 80}, "选择影画");
    shop->closeButton = ShopButton("CloseButton", panel->transform(), {1, 1}, {56, 44}, {-12, -12}, "×");
    // A child of the root and not of the panel, so it is outside the part the controller shows and
    // scales.
    shop->skillDescriptionTemplate = CardTemplate(root->transform());
    root->SetActive(true);
    return shop;
}

// Roster style: the scene's own layout kept, the hero's portrait large across
// the whole panel behind a row of sheared hero buttons and the card column.
static void BuildRosterStyleShop(sky::SceneObject& root) {
    // Order 40 puts it above a shop built with the default of 30. The root comes from the caller
    // and its active state is left as it is.
    MakeShopCanvas(root, 40);
    auto* shop = root.AddComponent<HeroUpgradeShop>();
    shop->useRosterStyle = true;
    sky::SceneObject* panel = ShopPanel(root.transform());
    shop->panelRoot = panel;
    // Made after the backdrop and before the body, so it lies between them; the alpha of 0.35 lets
    // the backdrop darken it.
    sky::Image* portrait = ShopImage("Image", panel->transform(), {1, 1, 1, 0.35f});
    portrait->preserveAspect = true;
    // Presses pass through to the backdrop, which still stops them.
    portrait->raycastTarget = false;
    shop->portraitOverride = portrait;
    sky::RectTransform* body = HudBox("Body", panel->transform(), kCentre, {0, 0}, {0, 0});
    body->Stretch();
    BuildTexts(*shop, body->transform());
    BuildRosterHeroRow(*shop, body->transform());
    BuildRosterCardColumn(*shop, body->transform());
    shop->buyButton = ShopButton("BuyButton", body->transform(), {1, 0}, {200, 56}, {-24, 80}, "选择影画");
    shop->closeButton = ShopButton("CloseButton", panel->transform(), {1, 1}, {56, 44}, {-12, -12}, "×");
    shop->skillDescriptionTemplate = CardTemplate(root.transform());
}

void RegisterUpgradeShopTemplates() {
    if (!sky::Templates::Has(kRosterUpgradeShopTemplate))
        sky::Templates::Register(kRosterUpgradeShopTemplate, BuildRosterStyleShop);
}

// No shop is passed in: the button only carries a ShopOpenButton, so reaching the shop is that
// component's work.
void BuildShopOpenButton(sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size, sky::Vec2 at) {
    sky::Button* button = MenuButton("ShopButton", parent, anchor, size, at, "影画", 13);
    button->gameObject()->AddComponent<ShopOpenButton>();
}

}  // namespace content
