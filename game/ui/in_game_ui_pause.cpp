// The HUD's pause menu: Escape, opening and closing, and the settings it
// holds (the UI size slider, the master volume, the pixelation switch).
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/render/audio_manager.h"
#include "game/render/entity_render_texture_pixelator.h"
#include "game/team/game_save_prefs.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/gamemanager.h"
#include "game/ui/in_game_ui.h"
#include "game/ui/input_customization_ui.h"
#include "game/ui/menu_ui_size_adapter.h"
#include "game/ui/modal_panel_controller.h"

namespace {

template <class T>
T* FirstUnder(sky::SceneObject* root, const char* childName) {
    sky::Transform* child = root ? root->transform()->Find(childName) : nullptr;
    return child ? child->gameObject()->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

// The stored size, the middle of the range without one, always within the range.
void InGameUI::SetUpSizeSlider() {
    sky::Slider* slider = UISizeSlider.Get();
    const float lo = slider->minValue(), hi = slider->maxValue();
    const float stored = GameSavePrefs::GetFloat(UISizePrefsKey, (lo + hi) / 2);
    slider->SetValueWithoutNotify(std::clamp(stored, std::min(lo, hi), std::max(lo, hi)));
    ApplyButtonSize(false);
    sky::Transform* parent = slider->transform()->parent();
    sky::Transform* grand = parent ? parent->parent() : nullptr;
    pausePanel = grand ? grand->gameObject() : nullptr;
}

// "Resume" closes the menu; the listener is taken off first, so a second set-up
// never adds it twice.
void InGameUI::BindPauseButtons() {
    if (auto* old = m_resumeButtonObject.Get() ? m_resumeButtonObject->GetComponent<sky::Button>() : nullptr)
        old->onClick.RemoveListener(m_resumeListener);
    m_resumeButtonObject = nullptr;
    auto* resume = FirstUnder<sky::Button>(pausePanel.Get(), kResumeName);
    if (!resume) return;
    sky::Ref<InGameUI> self = this;
    resume->onClick.RemoveListener(m_resumeListener);
    m_resumeListener = resume->onClick.AddListener([self] {
        if (InGameUI* hud = self.Get()) hud->ClosePauseMenu();
    });
    m_resumeButtonObject = resume->gameObject();
}

// The volume slider gets a fresh event (listeners bound in the scene dropped),
// the range 0..1 and the stored volume, which is applied at once without being
// written; every later change is stored and written.
void InGameUI::SetUpVolumeControl() {
    if (!VolumeSlider.Get()) VolumeSlider = FirstUnder<sky::Slider>(pausePanel.Get(), kVolumeSliderName);
    sky::Slider* slider = VolumeSlider.Get();
    if (!slider) return;
    slider->onValueChanged = sky::Slider::SliderEvent();
    slider->SetWholeNumbers(false);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    const float volume = std::clamp(GameSavePrefs::GetFloat(AudioManager::MasterVolumePrefsKey, 1.0f), 0.0f, 1.0f);
    slider->SetValueWithoutNotify(volume);
    sky::Ref<InGameUI> self = this;
    slider->onValueChanged.AddListener([self](float value) {
        if (InGameUI* hud = self.Get()) hud->SetMasterVolume(value);
    });
    AudioManager::SetMasterVolume(volume, false);
}

void InGameUI::SetUpPixelationLabel() {
    if (!PixelationToggleLabel.Get())
        PixelationToggleLabel = FirstUnder<sky::Text>(pausePanel.Get(), kPixelationToggleName);
    RefreshPixelationLabel(EntityRenderTexturePixelator::IsPixelationEnabled());
}

// The editor under the pause panel (else one on the HUD itself), given the
// panel and the font of the size slider's label.
void InGameUI::SetUpInputEditor() {
    sky::SceneObject* panel = pausePanel.Get();
    if (!panel) return;
    InputCustomizationUI* editor = panel->GetComponentInChildren<InputCustomizationUI>(true);
    if (!editor) editor = gameObject()->AddComponent<InputCustomizationUI>();
    inputCustomization = editor;
    sky::Transform* row = UISizeSlider ? UISizeSlider->transform()->parent() : nullptr;
    auto* label = row ? row->gameObject()->GetComponentInChildren<sky::RichLabel>(true) : nullptr;
    editor->Initialize(panel, label ? label->font : nullptr);
}

void InGameUI::SetButtonSize() { ApplyButtonSize(true); }

// The HUD's reference width runs from 2000 (smallest controls) to 1000 over a
// 0..100 slider; menus take the slider's place in its range.
void InGameUI::ApplyButtonSize(bool save) {
    sky::Slider* slider = UISizeSlider.Get();
    sky::CanvasScaler* s = scaler.Get();
    if (!slider || !s) return;
    const float v = slider->value();
    ButtonSize = 2000 - 10 * v;
    s->referenceResolution.x = ButtonSize;
    const float lo = slider->minValue(), hi = slider->maxValue();
    MenuUISizeAdapter::SetSize(hi == lo ? 0.0f : std::clamp((v - lo) / (hi - lo), 0.0f, 1.0f));
    GameSavePrefs::SetFloat(UISizePrefsKey, v);
    if (save) GameSavePrefs::Save();
}

void InGameUI::SetMasterVolume(float value) { AudioManager::SetMasterVolume(value, true); }

void InGameUI::TogglePixelation() {
    EntityRenderTexturePixelator::SetPixelationEnabled(!EntityRenderTexturePixelator::IsPixelationEnabled());
    RefreshPixelationLabel(EntityRenderTexturePixelator::IsPixelationEnabled());
}

void InGameUI::RefreshPixelationLabel(bool enabled) {
    if (sky::Text* label = PixelationToggleLabel.Get()) label->text = enabled ? kPixelationOnText : kPixelationOffText;
}

bool InGameUI::PauseMenuOpen() const {
    sky::SceneObject* panel = pausePanel.Get();
    return panel && panel->activeSelf();
}

// A menu scene hides the kept HUD's canvas: its pause menu is out of play
// there, and Escape is left to the menu's own panels.
bool InGameUI::CanvasShown() const {
    const auto* canvas = gameObject()->GetComponent<sky::Canvas>();
    return !canvas || canvas->enabled();
}

void InGameUI::FrameStep() { HandleEscape(); }

// A press an open panel already closed on is left alone; a press the HUD uses
// is consumed, so a panel that reads the key later in the frame keeps still.
void InGameUI::HandleEscape() {
    if (!sky::Input::GetKeyDown(sky::KeyCode::Escape)) return;
    if (!pausePanel.Get() || !gamemanager::instance.Get() || !CanvasShown()) return;
    if (ModalPanelController::EscapeHandledThisFrame()) return;
    // The open editor takes the press alone; the menu under it stays open.
    if (InputCustomizationUI* editor = inputCustomization.Get(); editor && editor->IsOpen()) {
        sky::Input::ConsumeKeyDown(sky::KeyCode::Escape);
        editor->HandleEscape();
        return;
    }
    if (PauseMenuOpen()) {
        sky::Input::ConsumeKeyDown(sky::KeyCode::Escape);
        ClosePauseMenu();
    } else if (!gamemanager::IsGameplayPaused() && !GameplayPanelInputLock::IsLocked()) {
        sky::Input::ConsumeKeyDown(sky::KeyCode::Escape);
        OpenPauseMenu();
    }
}

void InGameUI::OpenPauseMenu() {
    sky::SceneObject* panel = pausePanel.Get();
    gamemanager* gm = gamemanager::instance.Get();
    if (!panel || !gm || gm->IsDefeatPresentationPaused) return;
    panel->SetActive(true);
    panel->transform()->SetAsLastSibling();
    gm->PauseGame();
}

void InGameUI::ClosePauseMenu() {
    sky::SceneObject* panel = pausePanel.Get();
    gamemanager* gm = gamemanager::instance.Get();
    if (!panel || !gm) return;
    panel->SetActive(false);
    gm->ResumeGame();
}
