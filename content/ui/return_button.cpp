/*
 * Builds a button whose click runs through a StageSelectReturn component on the button's own
 * object. The click hides the optional panel, then asks the live scene manager for the stage
 * select; without a manager a warning is logged and the scene stays.
 */
#include "content/ui/return_button.h"

#include "content/scenes/stage_flow_scenes.h"
#include "content/ui/menu_widgets.h"
#include "engine/core/log.h"
#include "engine/core/methods.h"
#include "engine/ui/selectable.h"
#include "game/stages/scenes_manager.h"

namespace content {

SKY_DEFINE_METHODS(StageSelectReturn, sky::Behaviour, SKY_METHOD(StageSelectReturn, Return))

void LoadStageSelect() {
    ScenesManager* scenes = ScenesManager::Instance.Get();
    if (!scenes) {
        sky::Log::Warning("No scene manager lives; the stage select cannot be loaded");
        return;
    }
    scenes->LoadScene(kStageSelectSceneName);
}

void StageSelectReturn::Return() {
    if (sky::SceneObject* panel = hide.Get()) panel->SetActive(false);
    LoadStageSelect();
}

sky::Button* ReturnToStageSelectButton(sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size, sky::Vec2 at,
                                       int fontSize, sky::SceneObject* hide) {
    sky::Button* button = MenuButton("ReturnToStageSelect", parent, anchor, size, at, kReturnToStageSelectText, fontSize);
    auto* back = button->gameObject()->AddComponent<StageSelectReturn>();
    back->hide = hide;
    // The listener is looked up by name, so "Return" must match the method listed in
    // SKY_DEFINE_METHODS above.
    button->onClick.AddPersistentListener(back, "Return");
    return button;
}

}  // namespace content
