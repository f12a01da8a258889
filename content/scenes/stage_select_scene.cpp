// "MainManu": the stage select. A full-screen background that keeps a stage
// button selected, the stage menu over it and the hidden team selection;
// the scene and save-data managers; the "影画" button and the upgrade shop it
// opens. A menu scene has no game manager.
#include "content/ui/hud_template.h"
#include "content/prefabs/stage_managers.h"
#include "content/scenes/stage_flow_scenes.h"
#include "content/ui/hud_box.h"
#include "content/ui/menu_widgets.h"
#include "content/ui/stage_menu.h"
#include "content/ui/team_selection.h"
#include "content/ui/upgrade_shop.h"
#include "engine/core/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/stages/ui/stage_difficulty_focus_keeper.h"

namespace content {

void BuildStageSelectScene(sky::Scene&) {
    HidePersistentHud();
    BuildMainCamera({0.06f, 0.07f, 0.12f, 1});
    BuildStageManagers();
    MenuEventSystem();
    sky::Transform* canvas = MenuCanvas("Canvas")->transform();
    sky::RectTransform* background = HudBox("Background", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    background->Stretch();
    background->gameObject()->AddComponent<sky::Image>()->color = {0.08f, 0.10f, 0.16f, 1};
    auto* keeper = background->gameObject()->AddComponent<StageDifficultyFocusKeeper>();
    sky::Transform* stageList = nullptr;
    BuildStageMenu(background->transform(), &stageList);
    keeper->stageList = stageList;
    BuildShopOpenButton(background->transform(), {0, 0}, {80, 26}, {12, 12});
    BuildTeamSelection(canvas);
    BuildUpgradeShop(PlayableHeroInfos());
}

}  // namespace content
