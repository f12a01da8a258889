#pragma once
// The input customisation editor of the pause menu. "电脑" rebinds the keys of
// the eleven actions; "手机" moves and resizes the HUD's touch controls on a
// small preview of the screen, stored under "MobileLayout." + the control's
// path + ".x" / ".y" / ".scale" and applied when the editor is initialised.
// It binds a ready-made editor tree ("InputCustomizationPrefab") when the scene
// has one, else it builds itself in code under the pause panel with an entry
// button "自定义按键" beside the pause menu's buttons. The HUD owns it and
// routes Escape to it while it is open.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/team/player_key_bindings.h"

namespace sky {
class Font;
using FontPtr = std::shared_ptr<Font>;
class Button;
class RectTransform;
class Text;
class TextGraphic;
class Transform;
}  // namespace sky
class MobileLayoutPreviewItem;

class InputCustomizationUI : public sky::Behaviour {
    SKY_COMPONENT(InputCustomizationUI)
    SKY_METHODS();

public:
    using Action = PlayerKeyBindings::Action;

    struct MobileLayout {
        sky::Vec2 position;  // anchored position
        sky::Vec3 scale{1, 1, 1};
    };

    static constexpr const char* MobilePrefsPrefix = "MobileLayout.";
    static constexpr int kMaxControls = 8;
    static constexpr int kMaxPreviews = 10;
    static constexpr float kMinScale = 0.5f, kMaxScale = 2.0f, kScaleStep = 0.1f;
    static constexpr const char* kTitle = "自定义按键";
    static constexpr const char* kWaitingText = "请按新按键…";
    static constexpr const char* kNoControlText = "未找到移动端控件";
    static constexpr const char* kPrefabName = "InputCustomizationPrefab";
    static constexpr const char* kRootName = "InputCustomization";
    static constexpr const char* kEntryButtonName = "InputCustomizationButton";
    static constexpr const char* kModeViewName = "DeviceSelection";
    static constexpr const char* kKeyListName = "ComputerKeyEditor";
    static constexpr const char* kLayoutViewName = "MobileLayoutEditor";
    static constexpr const char* kPreviewAreaName = "MobileScreenPreview";
    static constexpr const char* kPreviewPrefix = "Preview_";

    InputCustomizationUI() = default;

    std::map<Action, sky::Ref<sky::TextGraphic>> keyTexts;
    std::vector<sky::Ref<sky::RectTransform>> mobileControls;
    std::map<sky::Ref<sky::RectTransform>, MobileLayout> mobileDefaults;
    std::map<sky::Ref<sky::RectTransform>, std::string> mobileControlNames;
    std::vector<sky::Ref<MobileLayoutPreviewItem>> mobilePreviewItems;
    sky::Ref<sky::SceneObject> pausePanel;
    sky::Ref<sky::SceneObject> root;
    sky::Ref<sky::SceneObject> modePanel, computerPanel, mobilePanel;
    sky::FontPtr font;
    sky::Ref<sky::TextGraphic> mobileSelectionText;
    sky::Ref<sky::RectTransform> mobilePreviewArea;
    sky::Ref<sky::RectTransform> mobileCanvasRect;
    sky::Ref<sky::RectTransform> mobileJoystickRect;
    std::optional<Action> waitingAction;
    int selectedMobileIndex = 0;

    void Initialize(sky::SceneObject* pauseRoot, sky::FontPtr sharedFont);
    bool IsOpen() const;
    bool IsCapturing() const { return waitingAction.has_value(); }
    void HandleEscape();
    void Open();
    void Close();
    void ShowModeSelection();
    void ShowComputerEditor();
    void ShowMobileEditor();

    void BeginCapture(Action action);
    void RefreshKeyTexts();
    void ResetKeyboard();

    void SelectMobileControl(int index);
    void SelectMobileFromPreview(int index) { SelectMobileControl(index); }
    void RefreshAllMobilePreviews();
    void MoveMobileFromPreview(int index, sky::Vec2 normalized);
    void ScaleSelected(float amount);
    void ResetSelectedMobile();
    void ResetAllMobile();

    // The key stem of a control: its ancestors' names below the editor's
    // object (or up to the scene root), outermost first, then its own name.
    std::string MobileLayoutPath(const sky::Transform& control) const;
    // The selection line of the selected control.
    std::string SelectionLine() const;

    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    // Collecting and the stored layout (input_customization_ui.cpp).
    void CollectMobileControls();
    sky::RectTransform* ResolveMobileLayoutRoot(sky::Transform* control, const std::string& name) const;
    bool IsLowerOnCanvas(const sky::RectTransform& a, const sky::RectTransform& b) const;
    void ApplySavedMobileLayout();
    void SaveMobileLayout(sky::RectTransform& control);
    void ForgetMobileLayout(sky::RectTransform& control);
    void RefreshSelectionText();
    sky::RectTransform* SelectedControl() const;

    // Views, capture and the scene editor (input_customization_views.cpp).
    // A click handler that runs one of the editor's operations while it lives.
    std::function<void()> Handler(void (InputCustomizationUI::*op)());
    std::function<void()> Handler(void (InputCustomizationUI::*op)(float), float amount);
    void ShowOnly(sky::SceneObject* view);
    void CancelCapture();
    bool PressBeganOverEditor(sky::KeyCode key) const;
    bool BindSceneEditor();
    void BindSceneKeyList(sky::Transform& keyList);
    void BindSceneLayoutView(sky::Transform& layoutView);

    // The editor built in code (input_customization_build.cpp).
    void CreateEntryButton();
    void BuildEditor();
    void BuildComputerEditor();
    void BuildMobileEditor();
    void CreateMobilePreviewItems();
    sky::Button* MakeButton(sky::Transform* parent, const std::string& label, sky::Vec2 at, sky::Vec2 size);
    sky::Text* MakeText(sky::Transform* parent, const std::string& text, sky::Vec2 at, sky::Vec2 size, int fontSize);
};
