/*
 * Builds the team selection: a HeroManager root that is always left active and a full-screen panel
 * below it that starts hidden. The panel holds four portrait frames, the summary labels and the
 * start and back buttons, which are handed to HeroManager and HeroSelectionDetails as they are
 * made. The root stays inactive during the wiring, so both components start with their references
 * set. Going back hides only the panel, and the manager keeps running.
 */
#include "content/ui/team_selection.h"

#include <string>

#include "content/heroes/diluc_content.h"
#include "content/heroes/himeko_content.h"
#include "content/heroes/miyabi_content.h"
#include "content/heroes/older_heroes.h"
#include "content/heroes/phainon_content.h"
#include "content/heroes/robin_content.h"
#include "content/heroes/robin_original_content.h"
#include "content/heroes/sirin_content.h"
#include "content/heroes/sandrone_content.h"
#include "content/heroes/traveler_content.h"
#include "content/ui/hud_box.h"
#include "content/ui/menu_widgets.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/hero_manager.h"
#include "game/stages/ui/button_selector.h"
#include "game/ui/hero_roster_panel.h"
#include "game/ui/hero_selection_details.h"

namespace content {

namespace {

constexpr sky::Vec2 kCentre{0.5f, 0.5f};
constexpr sky::Vec2 kFrameSize{84, 104};

// An image that keeps its sprite's proportions and lets presses through to what lies under it.
sky::Image* Picture(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size, sky::Vec2 at) {
    auto* image = HudBox(name, parent, anchor, size, at)->gameObject()->AddComponent<sky::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

sky::Image* Backdrop(sky::Transform* parent, sky::Color colour) {
    sky::RectTransform* rect = HudBox("Backdrop", parent, kCentre, {0, 0}, {0, 0});
    // With anchors stretched and a zero size, the backdrop covers its whole parent at any view
    // size.
    rect->Stretch();
    auto* image = rect->gameObject()->AddComponent<sky::Image>();
    image->color = colour;
    return image;  // a raycast target: presses do not reach the menu behind
}

// One team frame: a button; child 0 the frame image, child 1 a mask whose
// child 0 is the portrait.
sky::SceneObject* TeamFrame(sky::Transform* panel, int slot) {
    // Centres the row of four: slots 0 to 3 land at -150, -50, 50 and 150. Frames are 84 wide, so
    // 16 pixels stay free between neighbours.
    const float x = (static_cast<float>(slot) - 1.5f) * 100;
    sky::RectTransform* rect = HudBox("TeamFrame_" + std::to_string(slot + 1), panel, kCentre, kFrameSize, {x, 12});
    sky::Image* frame = MenuPanel("Frame", rect->transform(), kCentre, kFrameSize, {0, 0}, {150, 162, 196, 255},
                                  {28, 32, 48, 240});
    auto* button = rect->gameObject()->AddComponent<sky::Button>();
    // The button's object has no graphic of its own, so the child frame is named as the one that
    // shows its state.
    button->targetGraphic = frame;
    // Made after the frame to become child 1 and draw over it. Taking 8 off each dimension gives
    // 76 x 96, which leaves a 4 pixel border of the frame visible around the portrait.
    sky::RectTransform* mask = HudBox("Mask", rect->transform(), kCentre, kFrameSize - sky::Vec2{8, 8}, {0, 0});
    mask->gameObject()->AddComponent<sky::RectMask2D>();
    Picture("Portrait", mask->transform(), kCentre, kFrameSize - sky::Vec2{8, 8}, {0, 0});
    return rect->gameObject();
}

// The summary's texts are drawn at the pixel face's own 16 pixels: at 10 to 13
// its rows drop, and the counts read wrong (a 4 as a q, a 0 as an 8).
void BuildSummary(sky::Transform* panel, HeroSelectionDetails& details) {
    details.teamCount = MenuLabel("TeamCount", panel, {0.5f, 1}, {120, 18}, {0, -30}, "", 16, sky::TextAnchor::MiddleCenter, kMenuGold);
    details.readiness = MenuLabel("Readiness", panel, {0.5f, 1}, {300, 18}, {0, -47}, "", 16, sky::TextAnchor::MiddleCenter, kMenuDimInk);
    for (int i = 0; i < kTeamFrameCount; ++i) {
        // The same spacing as in TeamFrame, so each name and level is centred under its frame;
        // change both together. A frame centred at 12 and 104 high ends at -40, where the 18 high
        // name centred at -49 begins, and the level line follows from -58.
        const float x = (static_cast<float>(i) - 1.5f) * 100;
        details.names.push_back(MenuLabel("Name_" + std::to_string(i + 1), panel, kCentre, {96, 18}, {x, -49}, "", 16));
        details.progression.push_back(
            MenuLabel("Level_" + std::to_string(i + 1), panel, kCentre, {96, 18}, {x, -67}, "", 16,
                      sky::TextAnchor::MiddleCenter, kMenuDimInk));
    }
}

// "返回": the team panel closes and the menu's illustration comes back.
void BindBack(sky::Button* back, sky::SceneObject* panel) {
    // The listener can outlive the panel, so it holds a Ref and checks it at the click instead of
    // keeping a raw pointer.
    sky::Ref<sky::SceneObject> target(panel);
    back->onClick.AddListener([target] {
        if (sky::SceneObject* p = target.Get()) p->SetActive(false);
        // The menu is looked up at the click, so the two screens can be built in either order, and
        // without a menu only the panel closes.
        if (ButtonSelector* menu = ButtonSelector::instance.Get())
            if (sky::Transform* image = menu->transform()->Find("Image")) image->gameObject()->SetActive(true);
    });
}

}  // namespace

// Loads one info per path and keeps the listed order, which is the order the roster offers the
// heroes in. Each call asks Resources again and returns a new vector.
std::vector<HeroInfoPtr> PlayableHeroInfos() {
    std::vector<HeroInfoPtr> infos;
    for (const char* path : {kTravelerInfoPath, kPhainonInfoPath, kDilucInfoPath, kMiyabiInfoPath, kDehyaInfoPath,
                             kZhuJueInfoPath, kAmberInfoPath, kKeQingInfoPath, kVentiInfoPath, kOlderTravelerInfoPath,
                             kFireSwordInfoPath, kHimekoInfoPath, kSandroneInfoPath, kSirinInfoPath, kRobinHeroInfoPath,
                             kRobinOriginalInfoPath})
        infos.push_back(sky::Resources::Load<HeroInfo>(path));
    return infos;
}

HeroManager* BuildTeamSelection(sky::Transform* parent) {
    sky::RectTransform* root = HudBox("TeamSelection", parent, kCentre, {0, 0}, {0, 0});
    root->Stretch();
    root->gameObject()->SetActive(false);
    auto* manager = root->gameObject()->AddComponent<HeroManager>();
    sky::RectTransform* panel = HudBox("TeamPanel", root->transform(), kCentre, {0, 0}, {0, 0});
    panel->Stretch();
    // Opaque: the stage menu's texts showed through beside the heroes' names.
    Backdrop(panel->transform(), {0.05f, 0.06f, 0.10f, 1});
    MenuLabel("Title", panel->transform(), {0.5f, 1}, {200, 22}, {0, -8}, "队伍编成", 16, sky::TextAnchor::MiddleCenter, kMenuGold);
    // A frame's index in UIFrames is its team slot, matching the order of the names and levels in
    // the summary.
    for (int i = 0; i < kTeamFrameCount; ++i) manager->UIFrames.push_back(TeamFrame(panel->transform(), i));
    auto* details = root->gameObject()->AddComponent<HeroSelectionDetails>();
    details->owner = manager;
    BuildSummary(panel->transform(), *details);
    manager->startButton = MenuButton("StartButton", panel->transform(), {1, 0}, {96, 26}, {-12, 12}, "出战", 14);
    BindBack(MenuButton("BackButton", panel->transform(), {0, 0}, {80, 26}, {12, 12}, "返回", 13), panel->gameObject());
    manager->heroInfos = PlayableHeroInfos();
    // The roster panel is optional here: if its template is not registered or yields nothing,
    // rosterPanelPrefab stays unset. Register the template before this runs.
    if (sky::Templates::Has(kHeroRosterPanelTemplate))
        if (sky::SceneObject* roster = sky::Templates::Get(kHeroRosterPanelTemplate))
            manager->rosterPanelPrefab = roster->GetComponent<HeroRosterPanel>();
    // Hidden before the root is activated, so the panel never shows at start while the manager on
    // the root still wakes.
    panel->gameObject()->SetActive(false);
    root->gameObject()->SetActive(true);
    return manager;
}

}  // namespace content
