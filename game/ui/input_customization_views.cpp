// The editor's views, its key capture and the binding of a ready-made editor
// tree found in the scene.
#include <string>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/input_customization_ui.h"

namespace {

// A null parent gives null, so lookups can be chained through a missing object and checked once at
// the end.
sky::Transform* Child(sky::Transform* parent, const char* name) {
    return parent ? parent->Find(name) : nullptr;
}

// Every click handler of the button goes; the one given is its only one.
void Bind(sky::Transform* parent, const std::string& name, std::function<void()> handler) {
    sky::Transform* t = parent ? parent->Find(name) : nullptr;
    sky::Button* button = t ? t->gameObject()->GetComponent<sky::Button>() : nullptr;
    // A missing object, or one without a Button, is passed over and the remaining buttons still
    // get bound.
    if (!button) return;
    button->onClick = sky::Button::ButtonClickedEvent();
    button->onClick.AddListener(std::move(handler));
}

// The mouse button a pointer id stands for, when it is one.
int PointerOfMouseKey(sky::KeyCode key) {
    switch (key) {
        case sky::KeyCode::Mouse0: return sky::kMouseLeftPointerId;
        case sky::KeyCode::Mouse1: return sky::kMouseRightPointerId;
        case sky::KeyCode::Mouse2: return sky::kMouseMiddlePointerId;
        // 0 means no pointer. PressBeganOverEditor stops on it, so keyboard keys skip the editor
        // test.
        default: return 0;
    }
}

}  // namespace

std::function<void()> InputCustomizationUI::Handler(void (InputCustomizationUI::*op)()) {
    sky::Ref<InputCustomizationUI> self = this;
    // The handler keeps a Ref and resolves it at each click, so a click that arrives after the
    // editor is gone does nothing.
    return [self, op] {
        if (InputCustomizationUI* e = self.Get()) (e->*op)();
    };
}

std::function<void()> InputCustomizationUI::Handler(void (InputCustomizationUI::*op)(float), float amount) {
    sky::Ref<InputCustomizationUI> self = this;
    return [self, op, amount] {
        if (InputCustomizationUI* e = self.Get()) (e->*op)(amount);
    };
}

// --- views ---

void InputCustomizationUI::ShowOnly(sky::SceneObject* view) {
    // Panels that are not set are skipped, and a null view hides those that are.
    for (sky::SceneObject* each : {modePanel.Get(), computerPanel.Get(), mobilePanel.Get()})
        if (each) each->SetActive(each == view);
}

void InputCustomizationUI::Open() {
    sky::SceneObject* r = root.Get();
    if (!r) return;
    r->SetActive(true);
    // The last sibling draws over the others, so the editor covers the rest of its parent's
    // content.
    r->transform()->SetAsLastSibling();
    ShowModeSelection();
}

void InputCustomizationUI::ShowModeSelection() {
    // Leaving the key list must end the wait, or FrameStep would bind the next key pressed on
    // another view. The refresh then replaces the waiting prompt with the key's name.
    CancelCapture();
    RefreshKeyTexts();
    ShowOnly(modePanel.Get());
}

void InputCustomizationUI::ShowComputerEditor() {
    ShowOnly(computerPanel.Get());
    RefreshKeyTexts();
}

void InputCustomizationUI::ShowMobileEditor() {
    ShowOnly(mobilePanel.Get());
    RefreshAllMobilePreviews();
    RefreshSelectionText();
}

void InputCustomizationUI::Close() {
    // Hiding the root does not clear waitingAction. Left set, it would let a later key press
    // rebind the action while the editor is closed.
    CancelCapture();
    RefreshKeyTexts();
    if (sky::SceneObject* r = root.Get()) r->SetActive(false);
}

// One level back: the wait, then the key list or the touch layout, then the editor.
void InputCustomizationUI::HandleEscape() {
    if (IsCapturing()) {
        CancelCapture();
        RefreshKeyTexts();
        return;
    }
    // With a key awaited, three presses leave the editor: the first drops the wait, the second
    // returns to the mode selection, the third closes.
    const bool inSubView = (computerPanel && computerPanel->activeSelf()) || (mobilePanel && mobilePanel->activeSelf());
    if (inSubView) ShowModeSelection();
    else Close();
}

// --- key capture ---

void InputCustomizationUI::CancelCapture() { waitingAction.reset(); }

void InputCustomizationUI::BeginCapture(Action action) {
    waitingAction = action;
    // A missing label costs only the prompt; the wait has already begun and FrameStep will still
    // take the key.
    auto it = keyTexts.find(action);
    if (it != keyTexts.end())
        if (sky::TextGraphic* label = it->second.Get()) label->text = kWaitingText;
}

void InputCustomizationUI::RefreshKeyTexts() {
    // Rewrites each known label from the stored bindings, not just the changed one, which also
    // wipes a waiting prompt.
    for (auto& [action, ref] : keyTexts)
        if (sky::TextGraphic* label = ref.Get())
            label->text = PlayerKeyBindings::GetKeyName(PlayerKeyBindings::GetKeyCode(action));
}

void InputCustomizationUI::ResetKeyboard() {
    PlayerKeyBindings::ResetDefaults();
    RefreshKeyTexts();
}

// A mouse button whose press began on one of the editor's own buttons is that
// button's click ("返回", "恢复默认", another key), not the new key.
bool InputCustomizationUI::PressBeganOverEditor(sky::KeyCode key) const {
    const int pointer = PointerOfMouseKey(key);
    sky::EventSystem* events = sky::EventSystem::current();
    const sky::SceneObject* r = root.Get();
    // Without a mouse pointer, an event system or an editor root there is no click to protect, so
    // the key counts as a new binding.
    if (pointer == 0 || !events || !r) return false;
    const sky::PointerEventData* data = events->PointerData(pointer);
    const sky::SceneObject* pressed = data ? data->pointerPress.Get() : nullptr;
    // The pressed object must itself carry a Selectable and lie below the editor's root. A left
    // press on plain background therefore binds Mouse0, while one on a button of the editor does
    // not.
    return pressed && pressed->GetComponent<sky::Selectable>() && pressed->transform()->IsChildOf(r->transform());
}

void InputCustomizationUI::FrameStep() {
    // Escape is left to HandleEscape. In the frame it goes down no other key is taken either, so
    // cancelling cannot bind one by accident.
    if (!waitingAction || sky::Input::GetKeyDown(sky::KeyCode::Escape)) return;
    for (sky::KeyCode key : sky::KeyCodes::All()) {
        if (key == sky::KeyCode::None || key == sky::KeyCode::Escape || !sky::Input::GetKeyDown(key)) continue;
        // Goes on to the next key instead of returning, so a keyboard key that went down in the
        // same frame as a button click can still be captured.
        if (PressBeganOverEditor(key)) continue;
        // The first match in the order of KeyCodes::All() wins when several keys go down together.
        // The action must be read here, before the reset empties it.
        PlayerKeyBindings::SetKey(*waitingAction, key);
        waitingAction.reset();
        RefreshKeyTexts();
        return;
    }
}

// --- a ready-made editor in the scene ---

void InputCustomizationUI::BindSceneKeyList(sky::Transform& keyList) {
    sky::Ref<InputCustomizationUI> self = this;
    for (Action action : PlayerKeyBindings::EditableActions()) {
        // The scene's button names must match the enum names exactly, with "Key_" in front; a
        // button under another name stays unbound.
        const std::string name = "Key_" + std::string(PlayerKeyBindings::EnumName(action));
        Bind(&keyList, name, [self, action] {
            if (InputCustomizationUI* e = self.Get()) e->BeginCapture(action);
        });
        // The label is searched for among inactive children too, since the key list may be hidden
        // while it is bound. An action without a label gets no entry in keyTexts, yet its button
        // still starts a capture.
        if (sky::Transform* button = keyList.Find(name))
            if (auto* label = button->gameObject()->GetComponentInChildren<sky::TextGraphic>(true)) keyTexts[action] = label;
    }
    Bind(&keyList, "ResetButton", Handler(&InputCustomizationUI::ResetKeyboard));
    Bind(&keyList, "BackButton", Handler(&InputCustomizationUI::ShowModeSelection));
}

void InputCustomizationUI::BindSceneLayoutView(sky::Transform& view) {
    if (sky::Transform* area = view.Find(kPreviewAreaName))
        mobilePreviewArea = area->gameObject()->GetComponent<sky::RectTransform>();
    if (sky::Transform* text = view.Find("SelectionText"))
        mobileSelectionText = text->gameObject()->GetComponentInChildren<sky::TextGraphic>(true);
    // The step is fixed when the handler is made: this button passes -0.1 to ScaleSelected and the
    // next one +0.1.
    Bind(&view, "SmallerButton", Handler(&InputCustomizationUI::ScaleSelected, -kScaleStep));
    Bind(&view, "LargerButton", Handler(&InputCustomizationUI::ScaleSelected, kScaleStep));
    Bind(&view, "ResetCurrentButton", Handler(&InputCustomizationUI::ResetSelectedMobile));
    Bind(&view, "ResetAllButton", Handler(&InputCustomizationUI::ResetAllMobile));
    Bind(&view, "BackButton", Handler(&InputCustomizationUI::ShowModeSelection));
}

// True only when the tree has its screen preview; a tree without one leaves
// the editor to be built in code.
bool InputCustomizationUI::BindSceneEditor() {
    // The component may sit on the prefab itself or elsewhere; in the second case the prefab is
    // looked for directly under the pause panel.
    sky::Transform* container = gameObject()->name() == kPrefabName
                                    ? transform()
                                    : Child(pausePanel ? pausePanel->transform() : nullptr, kPrefabName);
    sky::Transform* editorRoot = Child(container, kRootName);
    sky::Transform* mode = Child(editorRoot, kModeViewName);
    sky::Transform* keys = Child(editorRoot, kKeyListName);
    sky::Transform* layout = Child(editorRoot, kLayoutViewName);
    // Everything required is checked before the first assignment, so a tree that lacks a view or
    // the entry button leaves the editor's fields untouched.
    if (!editorRoot || !mode || !keys || !layout || !Child(container, kEntryButtonName)) return false;
    root = editorRoot->gameObject();
    modePanel = mode->gameObject();
    computerPanel = keys->gameObject();
    mobilePanel = layout->gameObject();
    Bind(container, kEntryButtonName, Handler(&InputCustomizationUI::Open));
    Bind(mode, "ComputerButton", Handler(&InputCustomizationUI::ShowComputerEditor));
    Bind(mode, "MobileButton", Handler(&InputCustomizationUI::ShowMobileEditor));
    Bind(mode, "BackButton", Handler(&InputCustomizationUI::Close));
    BindSceneKeyList(*keys);
    BindSceneLayoutView(*layout);
    // Comes after BindSceneLayoutView, which sets mobilePreviewArea and the selection text.
    CreateMobilePreviewItems();
    RefreshKeyTexts();
    // With no controls collected, index 0 would name nothing, so no selection is made.
    if (!mobileControls.empty()) SelectMobileControl(0);
    return mobilePreviewArea.IsSet();
}
