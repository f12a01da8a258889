/*
 * Builds one menu page from sample data: slanted headings, a staggered card grid, a snapping
 * carousel and a strip of characters, all over a film backdrop. The three scrolling sections share
 * a helper that returns the content box to fill and the scroll component to tune, and each then
 * adds its own layout and behaviour. The sections do not call one another; they are tied together
 * by references written into the components while the page is built. Camera, event system and
 * canvas come first, since the sections hang from the canvas.
 */
#include "content/scenes/roster_visuals_sample.h"

#include <memory>
#include <tuple>
#include <string>

#include "content/scenes/stage_flow_scenes.h"
#include "content/ui/hud_box.h"
#include "content/ui/hud_template.h"
#include "content/ui/menu_widgets.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/scriptable/character_data.h"
#include "game/ui/roster_card_shear.h"
#include "game/ui/roster_diagonal_layout.h"
#include "game/ui/roster_panel_shape.h"
#include "game/ui/roster_slanted_scroll.h"
#include "game/ui/selection_film_backdrop.h"
#include "game/ui/snap_scroll.h"
#include "game/ui/team_manager.h"

namespace content {

namespace {

constexpr sky::Vec2 kCentre{0.5f, 0.5f};
constexpr sky::Color kCardColours[] = {{0.78f, 0.33f, 0.28f, 1}, {0.30f, 0.55f, 0.82f, 1}, {0.36f, 0.70f, 0.42f, 1},
                                       {0.86f, 0.70f, 0.30f, 1}, {0.62f, 0.42f, 0.80f, 1}, {0.35f, 0.72f, 0.74f, 1}};

sky::Image* Fill(const std::string& name, sky::Transform* parent, sky::Color colour) {
    // The zero size is a placeholder, as Stretch then fits the box to its parent.
    sky::RectTransform* rect = HudBox(name, parent, kCentre, {0, 0}, {0, 0});
    rect->Stretch();
    auto* image = rect->gameObject()->AddComponent<sky::Image>();
    image->color = colour;
    return image;
}

// A masked scroll view: root -> "Viewport" -> "Content".
sky::RectTransform* ScrollView(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size,
                               sky::Vec2 at, sky::ScrollRect** out) {
    sky::RectTransform* root = HudBox(name, parent, anchor, size, at);
    auto* scroll = root->gameObject()->AddComponent<sky::ScrollRect>();
    // The mask clips the content to the viewport; without it, cards outside the view would be
    // drawn over the rest of the page.
    Fill("Viewport", root->transform(), {0.05f, 0.06f, 0.09f, 0.55f})->gameObject()->AddComponent<sky::RectMask2D>();
    // The chain above ends in the mask component, so the viewport is fetched again by its name;
    // the two strings have to stay the same.
    sky::Transform* viewport = root->transform()->Find("Viewport");
    // Content starts at the view's own size, pinned to its top left corner. A section that needs
    // it larger adds a size fitter.
    sky::RectTransform* content = HudBox("Content", viewport, {0, 1}, size, {0, 0});
    scroll->content = content;
    scroll->viewport = viewport->gameObject()->GetComponent<sky::RectTransform>();
    if (out) *out = scroll;
    return content;
}

void SlantedPanels(sky::Transform* canvas) {
    // The sign of x stands for the side: 10 gives the left panel, with anchor 0, width 250 and the
    // roster title, and -10 the right one, with anchor 1 and width 206. These widths match the
    // grid and the carousel below them.
    for (auto [name, slant, x] : {std::tuple{"PanelLeft", 18.0f, 10.0f}, std::tuple{"PanelRight", -18.0f, -10.0f}}) {
        sky::RectTransform* rect = HudBox(name, canvas, {x > 0 ? 0.0f : 1.0f, 1}, {x > 0 ? 250.0f : 206.0f, 28}, {x, -6});
        auto* shape = rect->gameObject()->AddComponent<RosterPanelShape>();
        shape->slant = slant;
        shape->color = x > 0 ? sky::Color{0.86f, 0.70f, 0.30f, 0.95f} : sky::Color{0.30f, 0.55f, 0.82f, 0.95f};
        MenuLabel("Label", rect->transform(), kCentre, {180, 20}, {0, 0}, x > 0 ? "角色名册" : "编队", 13,
                  sky::TextAnchor::MiddleCenter, {0.06f, 0.06f, 0.10f, 1});
    }
}

void DiagonalGrid(sky::Transform* canvas) {
    sky::ScrollRect* scroll = nullptr;
    sky::RectTransform* content = ScrollView("Grid", canvas, {0, 1}, {250, 226}, {10, -38}, &scroll);
    scroll->horizontal = false;
    scroll->movementType = sky::ScrollRect::MovementType::Clamped;
    auto* fitter = content->gameObject()->AddComponent<sky::ContentSizeFitter>();
    // The content grows to the height its cards need. Left at the view's 226, a clamped scroll
    // would have no range to move in.
    fitter->verticalFit = sky::FitMode::PreferredSize;
    auto* grid = content->gameObject()->AddComponent<RosterDiagonalLayout>();
    // Three cells across take 3 * 76 + 2 * 6 + 8 of padding, or 248 of the 250 available, so a
    // wider cell or gap would no longer let three fit.
    grid->cellSize = {76, 64};
    grid->columnStagger = 12;
    grid->spacing = {6, 6};
    grid->padding = {4, 4, 4, 4};
    for (int i = 0; i < 12; ++i) {
        sky::RectTransform* card = HudBox("Card_" + std::to_string(i + 1), content->transform(), {0, 1}, {76, 64}, {0, 0});
        auto* image = card->gameObject()->AddComponent<sky::Image>();
        // Twelve cards share six colours, so card 7 repeats the colour of card 1; the remainder
        // keeps the index inside the array.
        image->color = kCardColours[i % 6];
        card->gameObject()->AddComponent<sky::Button>()->targetGraphic = image;
        card->gameObject()->AddComponent<RosterCardShear>()->Configure(card);
        MenuLabel("Number", card->transform(), kCentre, {30, 16}, {0, -18}, std::to_string(i + 1), 11,
                  sky::TextAnchor::MiddleCenter, {0.06f, 0.06f, 0.10f, 1});
    }
    scroll->gameObject()->AddComponent<RosterSlantedScroll>()->topHorizontalOffset = 0;
}

void Carousel(sky::Transform* canvas) {
    sky::ScrollRect* scroll = nullptr;
    sky::RectTransform* content = ScrollView("Carousel", canvas, {1, 1}, {206, 90}, {-10, -38}, &scroll);
    scroll->vertical = false;
    // The content has no fitter and stays as wide as the view, so clamping would hold it still.
    // Item 5 is centred only after a shift of 280, which needs free movement.
    scroll->movementType = sky::ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    auto* row = content->gameObject()->AddComponent<sky::HorizontalLayoutGroup>();
    row->spacing = 14;
    // The layout sets positions alone, so each item keeps the 56 by 72 it was made with and is not
    // stretched over the row.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = sky::TextAnchor::MiddleLeft;
    // Half of the view's width less an item's, (206 - 56) / 2 = 75, so the first item starts
    // exactly in the middle. Recompute it if either width changes.
    row->padding = {75, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        sky::RectTransform* item = HudBox("Item_" + std::to_string(i + 1), content->transform(), {0, 0.5f}, {56, 72}, {0, 0});
        // Indexed without a remainder, which holds for up to six items.
        item->gameObject()->AddComponent<sky::Image>()->color = kCardColours[i];
        MenuLabel("Label", item->transform(), kCentre, {40, 16}, {0, 0}, std::to_string(i + 1), 14,
                  sky::TextAnchor::MiddleCenter, {0.06f, 0.06f, 0.10f, 1});
    }
    // The marker hangs from the scroll root and not from the content, so it stays put while the
    // items pass; SnapScroll takes it as its centre below.
    sky::RectTransform* centre = HudBox("Centre", scroll->transform(), {0.5f, 0}, {30, 3}, {0, 3});
    centre->gameObject()->AddComponent<sky::Image>()->color = {1, 1, 1, 0.6f};
    auto* snap = scroll->gameObject()->AddComponent<SnapScroll>();
    snap->contentPanel = content;
    snap->centerView = centre;
}

void EndlessStrip(sky::Transform* canvas) {
    sky::ScrollRect* scroll = nullptr;
    sky::RectTransform* content = ScrollView("Strip", canvas, {1, 0}, {206, 70}, {-10, 40}, &scroll);
    scroll->vertical = false;
    scroll->movementType = sky::ScrollRect::MovementType::Unrestricted;
    auto* row = content->gameObject()->AddComponent<sky::HorizontalLayoutGroup>();
    row->spacing = 6;
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    // Four items of 60 with three gaps of 6 come to 258, wider than the 206 view, and the fitter
    // widens the content to match.
    content->gameObject()->AddComponent<sky::ContentSizeFitter>()->horizontalFit = sky::FitMode::PreferredSize;
    auto* strip = scroll->gameObject()->AddComponent<TeamManager>();
    const char* names[] = {"旅行者", "白厄", "迪卢克", "西琳"};
    for (int i = 0; i < 4; ++i) {
        auto data = std::make_shared<CharacterData>();
        data->Name = names[i];
        // Data and item are added in the same pass, so one index means the same character in cdl
        // and in ItemList; skipping either for an entry would shift all that follow.
        strip->cdl.push_back(data);
        sky::RectTransform* item = HudBox(std::string("Character_") + names[i], content->transform(), {0, 1}, {60, 60}, {0, 0});
        item->gameObject()->AddComponent<sky::Image>()->color = kCardColours[(i + 2) % 6];
        MenuLabel("Name", item->transform(), kCentre, {58, 16}, {0, 0}, names[i], 11, sky::TextAnchor::MiddleCenter,
                  {0.06f, 0.06f, 0.10f, 1});
        strip->ItemList.push_back(item);
    }
    // The strip gets the very objects built above: the layout group and content given here must be
    // the pair that holds its items.
    strip->scrollRect = scroll;
    strip->viewPortTransform = scroll->viewport;
    strip->contentPanelTransform = content;
    strip->HLG = row;
}

void BuildRosterVisualsSample(sky::Scene&) {
    HidePersistentHud();
    BuildMainCamera({0.05f, 0.05f, 0.08f, 1});
    // The buttons and scroll views take their pointer input through the event system; without one
    // the page would be drawn but not respond.
    MenuEventSystem();
    sky::SceneObject* canvas = MenuCanvas("Canvas");
    // Added to the canvas before the sections, so it is drawn behind them.
    sky::RectTransform* film = HudBox("Film", canvas->transform(), kCentre, {0, 0}, {0, 0});
    film->Stretch();
    film->gameObject()->AddComponent<SelectionFilmBackdrop>()->color = {0.20f, 0.22f, 0.27f, 1};
    SlantedPanels(canvas->transform());
    DiagonalGrid(canvas->transform());
    Carousel(canvas->transform());
    EndlessStrip(canvas->transform());
}

}  // namespace

void RegisterRosterVisualsSample() { sky::Scenes::Register(kRosterVisualsSampleSceneName, BuildRosterVisualsSample); }

}  // namespace content
