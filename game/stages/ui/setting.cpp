/*
 * Represents one stage in the menu: it marks the stage as cleared, describes it while selected and
 * leads from the start button to team selection. As long as its button is the selected one,
 * `FrameStep` calls `WhileSelected`, which points the difficulty panel, the description and the
 * start button at this stage. Pressing start runs `StartStage`, which checks the fee again, leaves
 * the stage and boss names with the `ButtonSelector` and opens the team panel. The start button is
 * usually the menu's and shared between stages, so the selected stage has to claim it.
 */
#include "game/stages/ui/setting.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/hero_manager.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scenes_manager.h"
#include "game/stages/ui/button_selector.h"
#include "game/stages/ui/difficulty_selection_ui.h"
#include "game/ui/gameplay_panel_visibility_lock.h"

SKY_DEFINE_METHODS(Setting, sky::Behaviour, SKY_METHOD(Setting, WhileSelected), SKY_METHOD(Setting, WhilePressed),
                   SKY_METHOD(Setting, StartStage))

void Setting::EnabledStep() {
    PlayerDataManager* data = PlayerDataManager::instance.Get();
    // Without a data manager the stage counts as not cleared. `ButtonSelector` reads this flag
    // when it looks for the secret stage, and it is renewed on each enabling.
    completed = data && data->HasClearedScene(SceneName);
    if (sky::Transform* stamp = transform()->Find("Completed")) stamp->gameObject()->SetActive(completed);
}

void Setting::FirstFrameStep() {
    if (sky::TextGraphic* caption = SectionName.Get()) caption->text = BossName;
    button = gameObject()->GetComponent<sky::Button>();
    if (!Description.Alive())
        if (sky::SceneObject* o = sky::FindObjectByName("Description")) Description = o->GetComponent<sky::TextGraphic>();
    if (!startButton.Alive()) {
        TakeMenuStartButton();
        // A stage button outside any menu stays usable: the start button is
        // taken later, from a menu that appears.
        if (!startButton.Alive()) sky::Log::Warning(kNoMenuText, this);
    }
}

void Setting::TakeMenuStartButton() {
    if (ButtonSelector* menu = ButtonSelector::instance.Get()) startButton = menu->startButton;
}

void Setting::FrameStep() {
    sky::EventSystem* events = sky::EventSystem::current();
    if (!events) return;
    // Keeps the menu from being left without a selection: the first stage to run this step takes
    // it, and the others then find it occupied.
    if (!events->currentSelectedGameObject()) events->SetSelectedGameObject(gameObject());
    sky::Button* own = button.Get();
    if (own && events->currentSelectedGameObject() == own->gameObject()) WhileSelected();
}

void Setting::WhileSelected() {
    if (DifficultySelectionUI* panel = DifficultySelectionUI::instance.Get()) panel->SetSelectedStage(SceneName);
    if (sky::TextGraphic* text = Description.Get()) text->text = BossName + "\n" + BossDescription;
    RefreshStartAvailability();
    if (sky::Button* start = startButton.Get()) {
        // This runs every frame on a shared button. Without the clearing, listeners would pile up
        // and one press would start the stage many times, along with stages selected earlier.
        start->onClick.RemoveAllListeners();
        sky::Ref<Setting> self(this);
        start->onClick.AddListener([self] {
            if (Setting* s = self.Get()) s->StartStage();
        });
    }
}

void Setting::RefreshStartAvailability() {
    if (!startButton.Alive()) TakeMenuStartButton();
    if (sky::Button* start = startButton.Get()) start->SetInteractable(CanEnterCharacterSelection());
}

// With a fee of 100, a balance of 100 is enough and 99 is not. A fee of 0 needs no data manager,
// and the two scenes named first need no manager at all; otherwise a missing manager means no.
bool Setting::CanEnterCharacterSelection() const {
    if (SceneName == "实战演练" || SceneName == "实战模拟区") return true;
    ScenesManager* scenes = ScenesManager::Instance.Get();
    if (!scenes) return false;
    int fee = scenes->GetEntryCost(SceneName);
    if (fee == 0) return true;
    PlayerDataManager* data = PlayerDataManager::instance.Get();
    return data && data->GameCurrency() >= fee;
}

void Setting::StartStage() {
    // The balance can change after the button was enabled, and this method is also registered for
    // calls by name, so the button's state alone is not relied on.
    if (!CanEnterCharacterSelection()) return;
    if (SceneName == kElementStage) {
        // This stage skips team selection and goes straight to the scenes manager, leaving the
        // names stored in the menu as they were.
        if (ScenesManager* scenes = ScenesManager::Instance.Get()) scenes->TryBeginChallenge(SceneName, "");
        return;
    }
    if (ButtonSelector* menu = ButtonSelector::instance.Get()) {
        // Written before the team panel opens, because team selection reads the choice from the
        // menu.
        menu->SceneName = SceneName;
        menu->BossName = BossName;
    }
    HeroManager* team = HeroManager::instance.Get();
    // Without a team panel to show, the level selection stays visible.
    if (!team || team->transform()->childCount() == 0) return;
    sky::SceneObject* panel = team->transform()->GetChild(0)->gameObject();
    // Attached while the panel is still to be activated, so the lock is in place when it appears.
    GameplayPanelVisibilityLock::AttachTo(panel);
    panel->SetActive(true);
    HideLevelSelection();
}

void Setting::HideLevelSelection() {
    // The search includes inactive parents. A stage button outside a menu has nothing to hide.
    ButtonSelector* menu = gameObject()->GetComponentInParent<ButtonSelector>(true);
    if (!menu) return;
    if (sky::Transform* image = menu->transform()->Find("Image")) image->gameObject()->SetActive(false);
}

void Setting::RemapRefs(sky::RefRemap& remap) {
    remap(Description, SectionName, button, startButton, selectedObject);
}
