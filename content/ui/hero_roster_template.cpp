// The roster panel template team selection copies on its first opening, drawn
// slanted: a film-strip backdrop, the hero cards as sheared cards on a
// diagonal grid that slides with its scroll, the focused hero large on a
// slanted stage with its name and state, the skills view over that stage, the
// team slots along the bottom, and the buttons (skills, upgrades, join, done).
#include <string>

#include "content/ui/hud_box.h"
#include "content/ui/menu_widgets.h"
#include "content/ui/team_selection.h"
#include "content/ui/upgrade_shop.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/hero_roster_panel.h"
#include "game/ui/hero_skills_view.h"
#include "game/ui/hero_upgrade_shop.h"
#include "game/ui/menu_ui_size_adapter.h"
#include "game/ui/roster_card_shear.h"
#include "game/ui/roster_diagonal_layout.h"
#include "game/ui/roster_panel_shape.h"
#include "game/ui/roster_slanted_scroll.h"
#include "game/ui/selection_film_backdrop.h"

namespace content {

namespace {

constexpr sky::Vec2 kCentre{0.5f, 0.5f};
constexpr sky::Vec2 kTopLeft{0, 1};
constexpr sky::Vec2 kCardSize{64, 78};
// The cards' slant, shared by the grid's diagonal and each card's shear. The
// grid reserves a row's shift of width per row of heroes, so a steep slant
// leaves a full roster narrow cards whose state text ("已入队  /  01") no
// longer fits between their slanted sides.
constexpr float kCardSlant = 0.1f;
constexpr sky::Color kInk{0.06f, 0.06f, 0.10f, 1};

sky::Image* Portrait(const std::string& name, sky::Transform* parent, sky::Vec2 size) {
    auto* image = HudBox(name, parent, kCentre, size, {0, 0})->gameObject()->AddComponent<sky::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

RosterPanelShape* Slanted(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size, sky::Vec2 at,
                          float slant, sky::Color colour) {
    auto* shape = HudBox(name, parent, anchor, size, at)->gameObject()->AddComponent<RosterPanelShape>();
    shape->slant = slant;
    shape->color = colour;
    return shape;
}

// A masked scroll view root -> "Viewport" -> "Content"; the content is returned.
sky::RectTransform* ScrollView(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size,
                               sky::Vec2 at, bool vertical) {
    sky::RectTransform* root = HudBox(name, parent, anchor, size, at);
    auto* scroll = root->gameObject()->AddComponent<sky::ScrollRect>();
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    scroll->movementType = sky::ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 20;
    sky::RectTransform* viewport = HudBox("Viewport", root->transform(), kCentre, size, {0, 0});
    viewport->Stretch();
    viewport->gameObject()->AddComponent<sky::RectMask2D>();
    sky::RectTransform* content = HudBox("Content", viewport->transform(), kTopLeft, {size.x, size.y}, {0, 0});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->viewport = viewport;
    return content;
}

// Stretches a card part over a band of the card, from `bottom` to `top` (0..1
// of its height), between the card's slanted sides at the band's middle: the
// grid sizes the card, and its parts follow instead of keeping sizes of their
// own that overrun a card the grid has shrunk.
void CardBand(sky::Transform& part, float bottom, float top) {
    auto* rect = part.gameObject()->GetComponent<sky::RectTransform>();
    const float shift = kCardSlant * (1 - (bottom + top) / 2);  // the shear moves lower parts right
    rect->SetAnchors({shift, bottom}, {1 - kCardSlant + shift, top});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

// A card: the button and its sheared graphic on the root, "PortraitMask/Portrait", "Name", "Selected", "State".
sky::SceneObject* CardTemplate(sky::Transform* panel) {
    sky::RectTransform* rect = HudBox("CardTemplate", panel, kTopLeft, kCardSize, {0, 0});
    auto* image = rect->gameObject()->AddComponent<sky::Image>();
    image->color = {0.16f, 0.18f, 0.25f, 1};
    auto* card = rect->gameObject()->AddComponent<sky::Button>();
    card->targetGraphic = image;
    card->colors.highlightedColor = {1, 0.92f, 0.6f, 1};
    auto* shear = rect->gameObject()->AddComponent<RosterCardShear>();
    shear->bottomShiftRatio = kCardSlant;
    shear->Configure(rect);
    sky::Transform* t = rect->transform();
    sky::RectTransform* mask = HudBox("PortraitMask", t, {0.5f, 1}, {40, 46}, {0, 0});
    CardBand(*mask->transform(), 0.38f, 0.95f);
    mask->gameObject()->AddComponent<sky::RectMask2D>();
    Portrait("Portrait", mask->transform(), {40, 46});
    CardBand(*MenuLabel("Name", t, {0.5f, 0}, {56, 12}, {0, 0}, "", 10, sky::TextAnchor::MiddleCenter)->transform(),
             0.2f, 0.37f);
    CardBand(*MenuLabel("State", t, {0.5f, 0}, {60, 10}, {0, 0}, "", 7, sky::TextAnchor::MiddleCenter, kMenuDimInk)
                  ->transform(),
             0.03f, 0.2f);
    sky::Image* selected = MenuPanel("Selected", t, {1, 1}, {8, 8}, {-14, -5}, {255, 214, 92, 255}, {255, 196, 64, 255});
    selected->raycastTarget = false;
    selected->gameObject()->SetActive(false);
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

// A team slot: the button on its root, "Portrait" and "Label".
sky::SceneObject* TeamSlotTemplate(sky::Transform* panel) {
    sky::Button* slot = MenuButton("TeamSlotTemplate", panel, kTopLeft, {76, 26}, {0, 0}, "", 10);
    sky::Transform* t = slot->transform();
    sky::Image* portrait = Portrait("Portrait", t, {20, 20});
    portrait->rectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    portrait->rectTransform().SetAnchoredPosition({14, 0});
    MenuLabel("Label", t, {1, 0.5f}, {50, 14}, {-3, 0}, "", 9, sky::TextAnchor::MiddleRight);
    slot->gameObject()->SetActive(false);
    return slot->gameObject();
}

HeroRosterPanel* CardGrid(sky::SceneObject& root, HeroRosterPanel& panel) {
    sky::RectTransform* content = ScrollView("CardList", root.transform(), kTopLeft, {212, 174}, {10, -40}, true);
    auto* grid = content->gameObject()->AddComponent<RosterDiagonalLayout>();
    grid->columns = 3;
    grid->cellSize = kCardSize;
    grid->spacing = {2, 4};
    grid->shearRatio = kCardSlant;
    grid->columnStagger = 10;
    grid->padding = {2, 2, 2, 2};
    content->gameObject()->AddComponent<sky::ContentSizeFitter>()->verticalFit = sky::FitMode::PreferredSize;
    root.transform()->Find("CardList")->gameObject()->AddComponent<RosterSlantedScroll>();
    panel.cardContent = content;
    panel.cardTemplate = CardTemplate(root.transform());
    return &panel;
}

void TeamRow(sky::SceneObject& root, HeroRosterPanel& panel) {
    sky::RectTransform* content = ScrollView("TeamSlots", root.transform(), {0, 0}, {330, 30}, {10, 4}, false);
    auto* row = content->gameObject()->AddComponent<sky::HorizontalLayoutGroup>();
    row->spacing = 4;
    row->padding = {2, 2, 2, 2};
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    content->gameObject()->AddComponent<sky::ContentSizeFitter>()->horizontalFit = sky::FitMode::PreferredSize;
    panel.teamContent = content;
    panel.teamTemplate = TeamSlotTemplate(root.transform());
}

sky::SceneObject* SkillTabTemplate(sky::Transform* view) {
    sky::RectTransform* rect = HudBox("SkillTabTemplate", view, kTopLeft, {40, 16}, {0, 0});
    auto* image = rect->gameObject()->AddComponent<sky::Image>();
    rect->gameObject()->AddComponent<sky::Button>()->targetGraphic = image;
    MenuLabel("Label", rect->transform(), kCentre, {40, 16}, {0, 0}, "", 9);
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

// Over the portrait stage: the tabs, the chosen skill's title, icon and text, and the way back.
HeroSkillsView* SkillsView(sky::Transform* parent) {
    RosterPanelShape* back = Slanted("SkillsView", parent, {0.5f, 1}, {140, 176}, {30, -38}, 10, {0.09f, 0.10f, 0.15f, 0.97f});
    auto* view = back->gameObject()->AddComponent<HeroSkillsView>();
    sky::Transform* t = back->transform();
    view->heading = MenuLabel("Heading", t, kTopLeft, {120, 14}, {14, -4}, "", 10, sky::TextAnchor::MiddleLeft, kMenuGold);
    sky::RectTransform* tabs = HudBox("Tabs", t, kTopLeft, {124, 16}, {12, -20});
    auto* row = tabs->gameObject()->AddComponent<sky::HorizontalLayoutGroup>();
    row->spacing = 2;
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    view->tabContent = tabs;
    view->tabTemplate = SkillTabTemplate(t);
    // The chosen skill in a scroll view: the title with the icon beside it, the text below.
    sky::RectTransform* content = ScrollView("Details", t, kTopLeft, {124, 110}, {8, -40}, true);
    view->skillTitle = MenuLabel("Title", content->transform(), kTopLeft, {100, 14}, {2, -2}, "", 11, sky::TextAnchor::MiddleLeft);
    sky::Image* icon = Portrait("Icon", content->transform(), {14, 14});
    icon->rectTransform().SetAnchors({1, 1}, {1, 1});
    icon->rectTransform().SetAnchoredPosition({-10, -9});
    view->icon = icon;
    // A wrapping rich label: the size adapter fits it into its box by auto-size.
    sky::RectTransform* box = HudBox("Description", content->transform(), kTopLeft, {104, 88}, {2, -20});
    auto* text = box->gameObject()->AddComponent<sky::RichLabel>();
    text->fontSize = 9;
    text->color = kMenuDimInk;
    text->enableWordWrapping = true;
    text->raycastTarget = false;
    view->description = text;
    view->scroll = t->Find("Details")->gameObject()->GetComponent<sky::ScrollRect>();
    view->backButton = MenuButton("BackButton", t, {0.5f, 0}, {60, 16}, {0, 6}, "返回", 9);
    back->gameObject()->SetActive(false);
    return view;
}

void FocusColumn(sky::Transform* t, HeroRosterPanel& panel) {
    Slanted("InfoPanel", t, {1, 1}, {132, 150}, {-6, -30}, -12, {0.08f, 0.09f, 0.14f, 0.92f});
    panel.heroName = MenuLabel("HeroName", t, {1, 1}, {110, 20}, {-14, -36}, "", 15, sky::TextAnchor::MiddleLeft);
    panel.heroIndex = MenuLabel("HeroIndex", t, {1, 1}, {110, 14}, {-14, -56}, "", 10, sky::TextAnchor::MiddleLeft, kMenuDimInk);
    panel.selectionState = MenuLabel("SelectionState", t, {1, 1}, {110, 14}, {-14, -72}, "", 9, sky::TextAnchor::MiddleLeft);
    panel.toggleButton = MenuButton("ToggleButton", t, {1, 1}, {112, 22}, {-14, -92}, "加入队伍   +", 11);
    panel.skillsButton = MenuButton("SkillsButton", t, {1, 1}, {112, 20}, {-14, -118}, "技能  ›", 10);
    panel.upgradesButton = MenuButton("UpgradesButton", t, {1, 1}, {112, 20}, {-14, -142}, "影画  ›", 10);
}

void BuildRosterPanel(sky::SceneObject& root) {
    root.AddComponent<sky::RectTransform>();
    root.AddComponent<sky::Canvas>()->sortingOrder = 20;
    root.AddComponent<sky::GraphicRaycaster>();
    auto* panel = root.AddComponent<HeroRosterPanel>();
    root.AddComponent<MenuUISizeAdapter>();
    sky::Transform* t = root.transform();
    sky::RectTransform* back = HudBox("Backdrop", t, kCentre, {0, 0}, {0, 0});
    back->Stretch();
    back->gameObject()->AddComponent<sky::Image>()->color = {0.04f, 0.05f, 0.08f, 1};  // takes the presses meant for the menu
    sky::RectTransform* film = HudBox("Film", t, kCentre, {0, 0}, {0, 0});
    film->Stretch();
    film->gameObject()->AddComponent<SelectionFilmBackdrop>()->color = {0.12f, 0.13f, 0.18f, 1};
    Slanted("TitlePanel", t, kTopLeft, {150, 22}, {6, -6}, 10, {0.86f, 0.70f, 0.30f, 0.95f});
    MenuLabel("Title", t, kTopLeft, {120, 20}, {18, -7}, "角色名册", 13, sky::TextAnchor::MiddleLeft, kInk);
    panel->rosterCount = MenuLabel("RosterCount", t, kTopLeft, {80, 16}, {166, -10}, "", 10, sky::TextAnchor::MiddleLeft, kMenuDimInk);
    CardGrid(root, *panel);
    sky::RectTransform* stage =
        &Slanted("PortraitStage", t, {0.5f, 1}, {120, 176}, {30, -38}, 10, {0.10f, 0.12f, 0.18f, 0.9f})->rectTransform();
    sky::RectTransform* mask = HudBox("PortraitMask", stage->transform(), kCentre, {112, 168}, {0, 0});
    mask->gameObject()->AddComponent<sky::RectMask2D>();
    panel->portrait = Portrait("Portrait", mask->transform(), {112, 168});
    panel->skillsView = SkillsView(t);
    FocusColumn(t, *panel);
    panel->message = MenuLabel("Message", t, {1, 0}, {200, 14}, {-10, 38}, "", 10, sky::TextAnchor::MiddleRight, kMenuGold);
    panel->teamCount = MenuLabel("TeamCount", t, {0, 0}, {120, 14}, {12, 36}, "", 10, sky::TextAnchor::MiddleLeft);
    TeamRow(root, *panel);
    panel->closeButton = MenuButton("CloseButton", t, {1, 1}, {26, 26}, {-6, -4}, "×", 12);
    panel->doneButton = MenuButton("DoneButton", t, {1, 0}, {84, 24}, {-12, 8}, "完成", 12);
    if (sky::SceneObject* shop = sky::Templates::Get(kRosterUpgradeShopTemplate))
        panel->upgradeShopTemplate = shop->GetComponent<HeroUpgradeShop>();
    root.SetActive(false);
}

}  // namespace

void RegisterTeamSelectionTemplates() {
    RegisterUpgradeShopTemplates();
    sky::Templates::Register(kHeroRosterPanelTemplate, BuildRosterPanel);
}

}  // namespace content
