/*
 * Displays and changes the difficulty that `ScenesManager` holds; the panel stores none itself.
 * The arrows and `SetDifficulty` write to the manager, and its `DifficultyChanged` event, like a
 * change of currency, leads to `Refresh`, which rewrites the texts and the arrows' states.
 * `SetSelectedStage` chooses the stage whose fee is shown and shows or hides the whole panel.
 * Until both managers exist `Refresh` does nothing, so `FrameStep` finishes subscribing with a
 * refresh of its own.
 */
#include "game/stages/ui/difficulty_selection_ui.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scenes_manager.h"
#include "game/stages/ui/setting.h"

SKY_DEFINE_METHODS(DifficultySelectionUI, sky::Behaviour, SKY_METHOD(DifficultySelectionUI, Refresh),
                   SKY_METHOD(DifficultySelectionUI, DecreaseDifficulty),
                   SKY_METHOD(DifficultySelectionUI, IncreaseDifficulty),
                   SKY_METHOD(DifficultySelectionUI, SetDifficulty), SKY_METHOD(DifficultySelectionUI, SetSelectedStage))

sky::Ref<DifficultySelectionUI> DifficultySelectionUI::instance;

namespace {
// Brings a stored difficulty into 0 to 3 before it is shown or stepped: a stored 7 is displayed as
// 3, and one step down from it asks for 2.
int Clamped(int difficulty) { return std::clamp(difficulty, 0, 3); }
}  // namespace

bool DifficultySelectionUI::ManagersLive() {
    return ScenesManager::Instance.Alive() && PlayerDataManager::instance.Alive();
}

void DifficultySelectionUI::CreationStep() {
    instance = this;
    // `SetSelectedStage` needs a group to hide the panel with, so one is added when none was
    // assigned.
    if (!visibilityGroup.Alive()) visibilityGroup = gameObject()->GetOrAddComponent<sky::CanvasGroup>();
    sky::Ref<DifficultySelectionUI> self(this);
    if (sky::Button* down = decreaseButton.Get())
        down->onClick.AddListener([self] {
            if (DifficultySelectionUI* p = self.Get()) p->DecreaseDifficulty();
        });
    if (sky::Button* up = increaseButton.Get())
        up->onClick.AddListener([self] {
            if (DifficultySelectionUI* p = self.Get()) p->IncreaseDifficulty();
        });
}

// Waits, frame by frame, for both managers; then listens to both.
void DifficultySelectionUI::FrameStep() {
    // The managers may appear after this panel, so this polls; `subscribed` keeps the handlers
    // from being connected a second time.
    if (subscribed || !ManagersLive()) return;
    m_difficultyToken = ScenesManager::Instance->DifficultyChanged.Connect(this, [this](int) { Refresh(); });
    m_currencyToken = PlayerDataManager::instance->GameCurrencyChanged.Connect(this, [this](int) { Refresh(); });
    subscribed = true;
    Refresh();
}

void DifficultySelectionUI::EnabledStep() {
    if (ManagersLive()) Refresh();
}

void DifficultySelectionUI::DestroyedStep() {
    // A panel created later may have taken over `instance`; destroying the older one must not
    // clear it.
    if (instance.Get() == this) instance = nullptr;
    if (!subscribed) return;
    // Either manager may be gone before the panel, so each is tested separately. The handlers
    // capture a bare `this` and must not outlive it.
    if (ScenesManager* scenes = ScenesManager::Instance.Get()) scenes->DifficultyChanged.Disconnect(m_difficultyToken);
    if (PlayerDataManager* data = PlayerDataManager::instance.Get())
        data->GameCurrencyChanged.Disconnect(m_currencyToken);
    subscribed = false;
}

void DifficultySelectionUI::DecreaseDifficulty() {
    // `Refresh` disables this arrow at 0, so a press on it does not ask for -1.
    if (ScenesManager* scenes = ScenesManager::Instance.Get()) scenes->SetDifficulty(Clamped(scenes->selectedDifficulty) - 1);
}

void DifficultySelectionUI::IncreaseDifficulty() {
    if (ScenesManager* scenes = ScenesManager::Instance.Get()) scenes->SetDifficulty(Clamped(scenes->selectedDifficulty) + 1);
}

void DifficultySelectionUI::SetDifficulty(int difficulty) {
    if (ScenesManager* scenes = ScenesManager::Instance.Get()) scenes->SetDifficulty(difficulty);
}

void DifficultySelectionUI::SetSelectedStage(const std::string& sceneName) {
    // `Setting` calls this every frame while its button is selected, so the costly refresh runs
    // just when the stage changes. The visibility below is applied on each call.
    if (sceneName != selectedStage) {
        selectedStage = sceneName;
        Refresh();
    }
    sky::CanvasGroup* group = visibilityGroup.Get();
    if (!group) return;
    bool shown = !ScenesManager::IsFreeEntryScene(sceneName);
    // Hidden by transparency and not by deactivating the object, so `FrameStep` can still complete
    // the subscription. Turning off raycast blocking lets clicks reach whatever lies behind the
    // invisible panel.
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

void DifficultySelectionUI::Refresh() {
    if (!ManagersLive()) return;
    ScenesManager& scenes = *ScenesManager::Instance;
    int d = Clamped(scenes.selectedDifficulty);
    int fee = scenes.GetEntryCost(selectedStage);
    WriteTexts(d, fee, scenes.GetBossReward(d), PlayerDataManager::instance->GameCurrency());
    if (sky::Button* down = decreaseButton.Get()) down->SetInteractable(scenes.selectedDifficulty > 0);
    if (sky::Button* up = increaseButton.Get()) up->SetInteractable(d < 3);
    sky::EventSystem* events = sky::EventSystem::current();
    sky::SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // The fee or the balance may have changed, so the selected stage checks its start button
    // again. That method does not call back into this panel, so there is no loop.
    if (Setting* stage = selected ? selected->GetComponent<Setting>() : nullptr) stage->RefreshStartAvailability();
}

void DifficultySelectionUI::WriteTexts(int difficulty, int fee, int reward, int balance) {
    std::string feeText = fee <= 0 ? std::string(kFreeEntryText) : sky::Format(kFeeText, fee);
    const char* label = selectedStage == kWaveStage ? kWaveRewardLabel : kBossRewardLabel;
    sky::TextGraphic* both = difficultyText.Get();
    // Both references may point to one text. It is then written in a single go, because a second
    // write would erase the first. With difficulty 2, fee 100 and reward 300, the first line holds
    // the 2 and the second the 100 and the 300.
    if (both && both == costAndRewardText.Get()) {
        both->text = sky::Format("难度  {0}\n{1}    {2} {3}", difficulty, feeText, label, reward);
    } else {
        if (both) both->text = sky::Format("难度  {0}", difficulty);
        if (sky::TextGraphic* cost = costAndRewardText.Get())
            cost->text = sky::Format("{0}    {1} {2}", feeText, label, reward);
    }
    if (sky::TextGraphic* currency = currencyText.Get()) currency->text = sky::Format("菲林  {0}", balance);
    // The warning needs a balance below the fee: 99 against 100 shows it, while 100 against 100
    // clears it.
    if (sky::TextGraphic* status = statusText.Get()) status->text = balance < fee ? kNotEnoughText : "";
}

void DifficultySelectionUI::RemapRefs(sky::RefRemap& remap) {
    remap(decreaseButton, increaseButton, difficultyText, costAndRewardText, currencyText, statusText, visibilityGroup);
}
