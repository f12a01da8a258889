#pragma once
// The persistent HUD canvas. One copy lives across scene loads; a newer copy
// replaces and destroys the older. It carries the portraits and the energy bar
// with its sprite table, the on-screen controls and the interact button, the
// widgets heroes keep under it (found again by name), and the pause menu with
// its settings: the UI size slider, the master volume and the pixelation
// switch, and the key-binding and touch layout editor. Escape steps back in
// the open editor, else opens and closes the pause menu.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "game/ui/menu_ui_size_adapter.h"

namespace sky {
class CanvasScaler;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace sky
class InputCustomizationUI;

class InGameUI : public sky::Behaviour {
    SKY_COMPONENT(InGameUI)
    SKY_METHODS();

public:
    static sky::Ref<InGameUI> instance;
    static constexpr const char* UISizePrefsKey = MenuUISizeAdapter::kSettingKey;
    static constexpr const char* kResumeName = "Resume";
    static constexpr const char* kVolumeSliderName = "VolumeSlider";
    static constexpr const char* kPixelationToggleName = "PixelationToggle";
    static constexpr const char* kPixelationOnText = "像素化：开启";
    static constexpr const char* kPixelationOffText = "像素化：关闭";

    std::vector<sky::Ref<sky::SceneObject>> UIList;             // entry 1: the room map's money text
    std::vector<sky::Ref<sky::SceneObject>> Portrait;           // one shown at a time
    std::vector<sky::SpritePtr> EBarimage;                      // energy-bar sprites by index
    sky::Ref<sky::Image> Ebar;                                  // the energy-bar image
    std::vector<sky::Ref<sky::SceneObject>> MobileControllers;  // entry 1: the interact button
    float ButtonSize = 0;                                       // the scaler's reference width
    sky::Ref<sky::CanvasScaler> scaler;
    sky::Ref<sky::Slider> UISizeSlider;
    sky::Ref<sky::Slider> VolumeSlider;
    sky::Ref<sky::Text> PixelationToggleLabel;
    sky::Ref<sky::SceneObject> pausePanel;
    sky::Ref<InputCustomizationUI> inputCustomization;  // the key-binding editor

    void CreationStep() override;
    void FrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void SetPortrait(int index);
    void SetEbar(int index);
    sky::SpritePtr GetEbarSprite(int index) const;
    bool OwnsUIObject(const sky::Transform* candidate) const;
    // The first object under the HUD with the name (the template's name +
    // "(Clone)" when empty), else a new copy of the template under the HUD.
    sky::Transform* GetOrCreateCharacterResource(sky::SceneObject* widgetTemplate, const std::string& instanceName);
    sky::Transform* GetOrCreateCharacterResource(sky::Transform* widgetTemplate, const std::string& instanceName);
    void InteractButton();
    void CloseInteractButton();
    void OpenTeamList() {}

    void SetButtonSize();
    void ApplyButtonSize(bool save);
    void SetMasterVolume(float value);
    void TogglePixelation();
    void RefreshPixelationLabel(bool enabled);
    void OpenPauseMenu();
    void ClosePauseMenu();

    // Launch, once the first scene has loaded: the first HUD found becomes
    // `instance` and its pause panel is hidden.
    static void RestorePlayModeUIState();

private:
    void ReplaceOlderCopy();
    void SetUpSizeSlider();
    void BindPauseButtons();
    void SetUpVolumeControl();
    void SetUpPixelationLabel();
    void SetUpInputEditor();
    void HandleEscape();
    bool PauseMenuOpen() const;
    bool CanvasShown() const;

    int m_resumeListener = 0;
    sky::Ref<sky::SceneObject> m_resumeButtonObject;
};

// Fills the link slots through which the hero kits reach the HUD and registers
// the launch hooks (instance cleared before the first scene; the play-mode
// state restored after it).
void RegisterInGameUiLinks();
