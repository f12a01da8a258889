#include "content/scenes/hub_stage_menu.h"

#include "content/ui/hud_box.h"
#include "content/ui/menu_widgets.h"
#include "content/ui/stage_menu.h"
#include "content/ui/team_selection.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/stages/ui/button_selector.h"

namespace content {

namespace {

constexpr int kMenuCanvasOrder = 18;  // over the HUD, under the dialogue box

// Over the hall the panel needs its own backdrop; the menu's illustration
// moves into it so that it shows and hides with the panel.
void DressStagePanel(ButtonSelector& menu, sky::Transform* panel) {
    auto* backdrop = panel->gameObject()->AddComponent<sky::Image>();
    backdrop->color = {0.06f, 0.07f, 0.12f, 0.7f};  // the hall and the guide's bubble show through
    if (sky::Transform* image = menu.transform()->Find("Image")) image->SetParent(panel, false);
    sky::Button* close = MenuButton("CloseButton", panel, {0, 0}, {72, 24}, {12, 12}, kCloseStagePanelText, 12);
    sky::Ref<sky::SceneObject> target(panel->gameObject());
    // Hiding the panel gives back the input lock it holds while shown.
    close->onClick.AddListener([target] {
        if (sky::SceneObject* p = target.Get()) p->SetActive(false);
    });
}

}  // namespace

void PlaceHubStageMenu() {
    sky::Transform* canvas = MenuCanvas("StageMenuCanvas", kMenuCanvasOrder)->transform();
    ButtonSelector* menu = BuildStageMenu(canvas);
    if (menu && menu->transform()->childCount() > 0) {
        sky::Transform* panel = menu->transform()->GetChild(0);
        DressStagePanel(*menu, panel);
        panel->gameObject()->SetActive(false);
    }
    BuildTeamSelection(canvas);
}

}  // namespace content
