// The roster panel template team selection copies on its first opening: the
// hero cards on the left, the focused hero large in the middle with its name
// and state, the team slots along the bottom, and its buttons.
#include <string>

#include "content/ui/hud_box.h"
#include "content/ui/menu_widgets.h"
#include "content/ui/team_selection.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/hero_roster_panel.h"

namespace content {

namespace {

constexpr sky::Vec2 kCentre{0.5f, 0.5f};
constexpr sky::Vec2 kTopLeft{0, 1};

sky::Image* Portrait(const std::string& name, sky::Transform* parent, sky::Vec2 size) {
    auto* image = HudBox(name, parent, kCentre, size, {0, 0})->gameObject()->AddComponent<sky::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// A card: the button on its root, "PortraitMask/Portrait", "Name", "Selected", "State".
sky::SceneObject* CardTemplate(sky::Transform* panel) {
    sky::Button* card = MenuButton("CardTemplate", panel, kTopLeft, {132, 30}, {0, 0}, "", 11);
    sky::Transform* t = card->transform();
    sky::RectTransform* mask = HudBox("PortraitMask", t, {0, 0.5f}, {24, 24}, {3, 0});
    mask->gameObject()->AddComponent<sky::RectMask2D>();
    Portrait("Portrait", mask->transform(), {24, 24});
    MenuLabel("Name", t, {0, 1}, {90, 14}, {32, -2}, "", 11, sky::TextAnchor::MiddleLeft);
    MenuLabel("State", t, {0, 0}, {96, 12}, {32, 2}, "", 9, sky::TextAnchor::MiddleLeft, kMenuDimInk);
    sky::Image* selected = MenuPanel("Selected", t, {1, 0.5f}, {8, 8}, {-5, 0}, {255, 214, 92, 255}, {255, 196, 64, 255});
    selected->raycastTarget = false;
    selected->gameObject()->SetActive(false);
    card->gameObject()->SetActive(false);
    return card->gameObject();
}

// A team slot: the button on its root, "Portrait" and "Label".
sky::SceneObject* TeamSlotTemplate(sky::Transform* panel) {
    sky::Button* slot = MenuButton("TeamSlotTemplate", panel, kTopLeft, {76, 30}, {0, 0}, "", 10);
    sky::Transform* t = slot->transform();
    sky::Image* portrait = Portrait("Portrait", t, {22, 22});
    portrait->rectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    portrait->rectTransform().SetAnchoredPosition({15, 0});
    MenuLabel("Label", t, {1, 0.5f}, {48, 14}, {-3, 0}, "", 9, sky::TextAnchor::MiddleRight);
    slot->gameObject()->SetActive(false);
    return slot->gameObject();
}

sky::RectTransform* Row(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size,
                        sky::Vec2 at, bool vertical) {
    sky::RectTransform* rect = HudBox(name, parent, anchor, size, at);
    sky::HorizontalOrVerticalLayoutGroup* layout =
        vertical ? static_cast<sky::HorizontalOrVerticalLayoutGroup*>(rect->gameObject()->AddComponent<sky::VerticalLayoutGroup>())
                 : rect->gameObject()->AddComponent<sky::HorizontalLayoutGroup>();
    layout->spacing = 4;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    return rect;
}

void BuildRosterPanel(sky::SceneObject& root) {
    root.AddComponent<sky::RectTransform>();
    root.AddComponent<sky::Canvas>()->sortingOrder = 20;
    root.AddComponent<sky::GraphicRaycaster>();
    auto* panel = root.AddComponent<HeroRosterPanel>();
    sky::Transform* t = root.transform();
    sky::RectTransform* back = HudBox("Backdrop", t, kCentre, {0, 0}, {0, 0});
    back->Stretch();
    back->gameObject()->AddComponent<sky::Image>()->color = {0.04f, 0.05f, 0.09f, 0.97f};
    MenuLabel("Title", t, kTopLeft, {120, 20}, {12, -6}, "角色名册", 14, sky::TextAnchor::MiddleLeft, kMenuGold);
    panel->rosterCount = MenuLabel("RosterCount", t, kTopLeft, {100, 16}, {12, -26}, "", 10, sky::TextAnchor::MiddleLeft, kMenuDimInk);
    panel->cardContent = Row("Cards", t, kTopLeft, {132, 150}, {12, -46}, true);
    panel->cardTemplate = CardTemplate(t);
    sky::Image* stage = MenuPanel("PortraitStage", t, {0.5f, 1}, {120, 140}, {40, -28}, {96, 108, 140, 255}, {18, 22, 34, 230});
    sky::RectTransform* mask = HudBox("PortraitMask", stage->transform(), kCentre, {112, 132}, {0, 0});
    mask->gameObject()->AddComponent<sky::RectMask2D>();
    panel->portrait = Portrait("Portrait", mask->transform(), {112, 132});
    panel->heroName = MenuLabel("HeroName", t, {1, 1}, {120, 20}, {-12, -30}, "", 15, sky::TextAnchor::MiddleLeft);
    panel->heroIndex = MenuLabel("HeroIndex", t, {1, 1}, {120, 14}, {-12, -50}, "", 10, sky::TextAnchor::MiddleLeft, kMenuDimInk);
    panel->selectionState = MenuLabel("SelectionState", t, {1, 1}, {120, 14}, {-12, -66}, "", 10, sky::TextAnchor::MiddleLeft);
    panel->toggleButton = MenuButton("ToggleButton", t, {1, 1}, {120, 24}, {-12, -88}, "加入队伍   +", 11);
    panel->message = MenuLabel("Message", t, {0.5f, 0}, {300, 14}, {0, 50}, "", 10, sky::TextAnchor::MiddleCenter, kMenuGold);
    panel->teamCount = MenuLabel("TeamCount", t, {0, 0}, {120, 14}, {12, 38}, "", 10, sky::TextAnchor::MiddleLeft);
    panel->teamContent = Row("TeamSlots", t, {0, 0}, {330, 30}, {12, 6}, false);
    panel->teamTemplate = TeamSlotTemplate(t);
    panel->closeButton = MenuButton("CloseButton", t, {1, 1}, {24, 18}, {-6, -6}, "×", 12);
    panel->doneButton = MenuButton("DoneButton", t, {1, 0}, {84, 26}, {-12, 8}, "完成", 12);
    root.SetActive(false);
}

}  // namespace

void RegisterTeamSelectionTemplates() { sky::Templates::Register(kHeroRosterPanelTemplate, BuildRosterPanel); }

}  // namespace content
