// The editor's touch layout: which controls it edits, where they are stored,
// and selecting, moving, scaling and resetting them.
#include "game/ui/input_customization_ui.h"

#include <algorithm>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/team/game_save_prefs.h"
#include "game/ui/joystick.h"
#include "game/ui/mobile_action_button.h"
#include "game/ui/mobile_layout_preview_item.h"

// Finds the touch controls in the HUD, lets the player rearrange them through small previews, and
// keeps the result in the saved preferences. Initialize records the scene's own positions and
// scales as defaults before it applies the stored layout, so a reset has something to return to.
// The order of mobileControls is shared by the selection and the previews, which address a control
// by its index. Moving, scaling and resetting change the real control first and its stored values
// next, then bring the selection text or the previews into line with it.
SKY_DEFINE_METHODS(InputCustomizationUI, sky::Behaviour, SKY_METHOD(InputCustomizationUI, Open),
                   SKY_METHOD(InputCustomizationUI, Close), SKY_METHOD(InputCustomizationUI, HandleEscape))

namespace {

using Action = PlayerKeyBindings::Action;

// The display names of the edited controls, in the order the editor lists them.
constexpr const char* kStickName = "移动摇杆";
// This order fixes the controls' indexes after the stick, and decides which name stays when two
// names lead to the same rect: the earlier one. The strings must equal those given by TriggerName
// and ButtonName, or the control is found but not listed.
constexpr const char* kEditedOrder[] = {"普通攻击", "E技能", "终结技", "闪避", "跳跃", "切换角色", "交互"};
constexpr const char* kDashName = "闪避";

// A scene-bound listener's method name decides an event trigger's control.
struct ListenerName {
    // Matched anywhere inside the method name. If a name held two fragments, the earlier table row
    // would win.
    const char* fragment;
    const char* name;
};
constexpr ListenerName kListenerNames[] = {{"AttackButton", "普通攻击"}, {"AbilityButton", "E技能"},
                                           {"UltButton", "终结技"},      {"DashButton", "闪避"},
                                           {"SwitchButton", "切换角色"}, {"interactButton", "交互"}};

// The layout roots the skill, ultimate and switch buttons stand under.
struct LayoutRoot {
    // The first field is a display name from the list above, the second the name of the scene
    // object to be moved in place of the button.
    const char* name;
    const char* root;
};
constexpr LayoutRoot kLayoutRoots[] = {{"E技能", "E"}, {"终结技", "大招"}, {"切换角色", "Switch"}};

// The first listener that matches names the trigger. No match gives an empty string, which the
// collector takes as "not an editable control".
std::string TriggerName(const sky::EventTrigger& trigger) {
    for (const sky::EventTrigger::Entry& entry : trigger.triggers)
        for (const sky::PersistentCall& call : entry.callback.persistentCalls())
            for (const ListenerName& l : kListenerNames)
                if (call.methodName.find(l.fragment) != std::string::npos) return l.name;
    return {};
}

// Dash and the switch button use the literal names from the lists here, so they meet the event
// triggers of the same control under one name. An action whose name is not in kEditedOrder is
// collected but then left out.
std::string ButtonName(const MobileActionButton& button) {
    if (button.action == Action::Dash) return kDashName;
    if (button.action == Action::SwitchNext) return "切换角色";
    return PlayerKeyBindings::GetActionName(button.action);
}

// A control at path "Controls/Dash" is stored under the prefix followed by "Controls/Dash.x", and
// likewise ".y" and ".scale".
std::string Key(const std::string& path, const char* field) {
    return std::string(InputCustomizationUI::MobilePrefsPrefix) + path + field;
}

}  // namespace

void InputCustomizationUI::RemapRefs(sky::RefRemap& remap) {
    for (auto& [action, text] : keyTexts) remap(text);
    for (auto& c : mobileControls) remap(c);
    for (auto& p : mobilePreviewItems) remap(p);
    // Here the refs are the map's keys, which cannot be changed in place, so the map is rebuilt
    // with remapped keys and swapped in. keyTexts is keyed by action and needs only its values
    // remapped.
    std::map<sky::Ref<sky::RectTransform>, MobileLayout> defaults;
    for (const auto& [key, layout] : mobileDefaults) {
        sky::Ref<sky::RectTransform> rect = key;
        remap(rect);
        defaults[rect] = layout;
    }
    mobileDefaults = std::move(defaults);
    std::map<sky::Ref<sky::RectTransform>, std::string> names;
    for (const auto& [key, name] : mobileControlNames) {
        sky::Ref<sky::RectTransform> rect = key;
        remap(rect);
        names[rect] = name;
    }
    mobileControlNames = std::move(names);
    remap(pausePanel, root, modePanel, computerPanel, mobilePanel, mobileSelectionText, mobilePreviewArea,
          mobileCanvasRect, mobileJoystickRect);
}

void InputCustomizationUI::Initialize(sky::SceneObject* pauseRoot, sky::FontPtr sharedFont) {
    // A set root means the editor exists already. Running on would collect again and take the
    // player's changed layout for the defaults.
    if (root.IsSet()) return;
    pausePanel = pauseRoot;
    font = std::move(sharedFont);
    // Must come before the stored layout is applied: collecting records the current position and
    // scale as the defaults for a reset.
    CollectMobileControls();
    ApplySavedMobileLayout();
    // When an editor is bound from the scene, it is hidden and nothing is built, neither the entry
    // button nor the views.
    if (BindSceneEditor()) {
        if (sky::SceneObject* r = root.Get()) r->SetActive(false);
        return;
    }
    CreateEntryButton();
    BuildEditor();
}

// False as well before Initialize has run, when there is no root yet.
bool InputCustomizationUI::IsOpen() const {
    const sky::SceneObject* r = root.Get();
    return r && r->activeSelf();
}

// --- collecting ---

sky::RectTransform* InputCustomizationUI::ResolveMobileLayoutRoot(sky::Transform* control,
                                                                  const std::string& name) const {
    const char* rootName = nullptr;
    for (const LayoutRoot& l : kLayoutRoots)
        if (name == l.name) rootName = l.root;
    // Climbs from the control itself towards the editor's object, which is not tested, and takes
    // the nearest object with the wanted name and a rect. An ultimate button under "大招", for
    // example, yields that parent, so the group moves as one.
    if (rootName)
        for (sky::Transform* t = control; t && t != transform(); t = t->parent())
            if (t->gameObject()->name() == rootName)
                if (auto* rect = t->gameObject()->GetComponent<sky::RectTransform>()) return rect;
    // Used for names without a layout root and when no such ancestor is found. The collector has
    // already checked that the control has a rect.
    return control->gameObject()->GetComponent<sky::RectTransform>();
}

// Lower on the screen: a smaller y in the editor's own rect space (anchored y
// when the editor's object is no rect).
bool InputCustomizationUI::IsLowerOnCanvas(const sky::RectTransform& a, const sky::RectTransform& b) const {
    if (!gameObject()->GetComponent<sky::RectTransform>()) return a.anchoredPosition().y < b.anchoredPosition().y;
    // Anchored positions are relative to each control's own parent. Going through world space
    // makes two buttons under different parents comparable.
    const float ya = transform()->InverseTransformPoint(a.transform()->position()).y;
    const float yb = transform()->InverseTransformPoint(b.transform()->position()).y;
    return ya < yb;
}

void InputCustomizationUI::CollectMobileControls() {
    mobileControls.clear();
    mobileDefaults.clear();
    mobileControlNames.clear();
    sky::SceneObject* panel = pausePanel.Get();
    sky::Transform* parent = panel ? panel->transform()->parent() : nullptr;
    // The pause panel's parent is searched, so the controls are looked for beside the panel; the
    // editor's own object serves when there is no panel or parent.
    sky::SceneObject* searchRoot = parent ? parent->gameObject() : gameObject();
    // May be empty when the search root has no rect. Previews are then not placed, and a move from
    // a preview does nothing.
    mobileCanvasRect = searchRoot->GetComponent<sky::RectTransform>();

    std::map<std::string, sky::RectTransform*> found;
    auto offer = [&](sky::Component& control, const std::string& name) {
        if (name.empty() || !control.gameObject()->GetComponent<sky::RectTransform>()) return;
        // Buttons inside the pause panel belong to the menu, and are not touch controls to be
        // arranged.
        if (panel && control.transform()->IsChildOf(panel->transform())) return;
        sky::RectTransform* candidate = ResolveMobileLayoutRoot(control.transform(), name);
        auto kept = found.find(name);
        // The first candidate for a name is kept, except for the dash, where the one lower on the
        // screen replaces it.
        if (kept == found.end()) found[name] = candidate;
        else if (name == kDashName && IsLowerOnCanvas(*candidate, *kept->second)) kept->second = candidate;
    };
    // Triggers are offered before action buttons, so when both carry the same name the trigger's
    // rect is kept, the dash aside.
    for (sky::EventTrigger* trigger : searchRoot->GetComponentsInChildren<sky::EventTrigger>(true))
        offer(*trigger, TriggerName(*trigger));
    for (MobileActionButton* button : searchRoot->GetComponentsInChildren<MobileActionButton>(true))
        offer(*button, ButtonName(*button));

    auto add = [&](sky::RectTransform* rect, const std::string& name) {
        if (!rect || static_cast<int>(mobileControls.size()) >= kMaxControls) return;
        // Two buttons may resolve to the same layout root. Listing it twice would give two
        // previews that move one object.
        if (std::find(mobileControls.begin(), mobileControls.end(), sky::Ref<sky::RectTransform>(rect)) !=
            mobileControls.end())
            return;
        mobileControls.emplace_back(rect);
        mobileControlNames[rect] = name;
        mobileDefaults[rect] = {rect->anchoredPosition(), rect->transform()->localScale()};
    };
    // Added first, so the stick has index 0 whenever it is present, and its background is the part
    // that is moved.
    if (Joystick* stick = searchRoot->GetComponentInChildren<Joystick>(true); stick && stick->joystickBG) {
        mobileJoystickRect = stick->joystickBG;
        add(stick->joystickBG.Get(), kStickName);
    }
    for (const char* name : kEditedOrder)
        if (auto it = found.find(name); it != found.end()) add(it->second, name);
}

// --- the stored layout ---

std::string InputCustomizationUI::MobileLayoutPath(const sky::Transform& control) const {
    // Builds the path from the control upwards and leaves out the editor's object: "Dash" under
    // "Controls" gives "Controls/Dash". Renaming or reparenting an object on the way changes the
    // key, and the layout stored under the old path is no longer found.
    std::string path = control.gameObject()->name();
    for (const sky::Transform* t = control.parent(); t && t != transform(); t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

void InputCustomizationUI::ApplySavedMobileLayout() {
    for (const sky::Ref<sky::RectTransform>& ref : mobileControls) {
        sky::RectTransform* control = ref.Get();
        if (!control) continue;
        const std::string path = MobileLayoutPath(*control->transform());
        // The x key marks that a layout is stored at all; without it the control keeps its place
        // and scale from the scene.
        if (!GameSavePrefs::HasKey(Key(path, ".x"))) continue;
        control->SetAnchoredPosition({GameSavePrefs::GetFloat(Key(path, ".x")), GameSavePrefs::GetFloat(Key(path, ".y"), 0)});
        // The fallback for a missing or rejected scale is the control's present x scale, which is
        // then set on the three axes alike.
        float s = control->transform()->localScale().x;
        if (GameSavePrefs::HasKey(Key(path, ".scale"))) {
            const float stored = GameSavePrefs::GetFloat(Key(path, ".scale"), s);
            // The editor never writes a scale at or below 0: a stored one is damage.
            if (stored > 0) s = stored;
            else sky::Log::WarningOnce("MobileLayout.scale", "Touch layout: ignoring the stored scale of " + path + ", which is not above 0");
        }
        control->transform()->SetLocalScale({s, s, s});
    }
}

void InputCustomizationUI::SaveMobileLayout(sky::RectTransform& control) {
    const std::string path = MobileLayoutPath(*control.transform());
    GameSavePrefs::SetFloat(Key(path, ".x"), control.anchoredPosition().x);
    GameSavePrefs::SetFloat(Key(path, ".y"), control.anchoredPosition().y);
    // One number is enough, because the editor scales the axes evenly and loading spreads it over
    // them again.
    GameSavePrefs::SetFloat(Key(path, ".scale"), control.transform()->localScale().x);
    GameSavePrefs::Save();
}

// Puts the control back and deletes its keys, but leaves the Save call to the caller, so that
// resetting many controls writes once. A control without a recorded default keeps both its layout
// and its keys.
void InputCustomizationUI::ForgetMobileLayout(sky::RectTransform& control) {
    auto it = mobileDefaults.find(sky::Ref<sky::RectTransform>(&control));
    if (it == mobileDefaults.end()) return;
    control.SetAnchoredPosition(it->second.position);
    control.transform()->SetLocalScale(it->second.scale);
    const std::string path = MobileLayoutPath(*control.transform());
    for (const char* field : {".x", ".y", ".scale"}) GameSavePrefs::DeleteKey(Key(path, field));
}

// --- selection, moving, scaling, resetting ---

sky::RectTransform* InputCustomizationUI::SelectedControl() const {
    // Null for an index outside the list and for a control that has since gone, so callers have
    // one check to make.
    if (selectedMobileIndex < 0 || selectedMobileIndex >= static_cast<int>(mobileControls.size())) return nullptr;
    return mobileControls[static_cast<size_t>(selectedMobileIndex)].Get();
}

std::string InputCustomizationUI::SelectionLine() const {
    sky::RectTransform* control = SelectedControl();
    if (!control) return kNoControlText;
    auto name = mobileControlNames.find(sky::Ref<sky::RectTransform>(control));
    const sky::Vec2 at = control->anchoredPosition();
    // For the dash at (120, -40) with scale 1.2 this gives "闪避", then on the next line "X 120  Y
    // -40  大小 1.2".
    return (name != mobileControlNames.end() ? name->second : std::string()) + "\nX " + sky::FormatNumber(at.x, "0") +
           "  Y " + sky::FormatNumber(at.y, "0") + "  大小 " +
           sky::FormatNumber(control->transform()->localScale().x, "0.0");
}

void InputCustomizationUI::RefreshSelectionText() {
    if (sky::TextGraphic* text = mobileSelectionText.Get()) text->text = SelectionLine();
}

void InputCustomizationUI::SelectMobileControl(int index) {
    if (mobileControls.empty()) return;
    // An index past the end falls back to the last control: 5 with three controls selects 2. With
    // an empty list the index is left as it was.
    selectedMobileIndex = std::clamp(index, 0, static_cast<int>(mobileControls.size()) - 1);
    // Goes through the whole list, so the previously selected preview is switched off in the same
    // pass.
    for (size_t i = 0; i < mobilePreviewItems.size(); ++i)
        if (MobileLayoutPreviewItem* item = mobilePreviewItems[i].Get())
            item->SetSelected(static_cast<int>(i) == selectedMobileIndex);
    RefreshSelectionText();
}

void InputCustomizationUI::RefreshAllMobilePreviews() {
    sky::RectTransform* hud = mobileCanvasRect.Get();
    if (!mobilePreviewArea.Get() || !hud) return;
    const sky::Rect r = hud->rect();
    for (size_t i = 0; i < mobilePreviewItems.size() && i < mobileControls.size(); ++i) {
        MobileLayoutPreviewItem* item = mobilePreviewItems[i].Get();
        sky::RectTransform* control = mobileControls[i].Get();
        if (!item || !control) continue;
        // Expressed in the HUD's own space, where the rect's x and y are its lower left corner.
        // With x -1000 and width 2000, a control at 500 gets 0.75. One outside the HUD is held at
        // the edge, and a HUD without width or height gives 0.
        const sky::Vec3 p = hud->transform()->InverseTransformPoint(control->transform()->position());
        const float nx = r.width != 0 ? std::clamp((p.x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
        const float ny = r.height != 0 ? std::clamp((p.y - r.y) / r.height, 0.0f, 1.0f) : 0.0f;
        item->SetPreviewScale(control->transform()->localScale().x);
        item->SetNormalizedPosition({nx, ny});
    }
    // Selecting again brings the highlight and the selection text up to date with the values just
    // read.
    SelectMobileControl(selectedMobileIndex);
}

void InputCustomizationUI::MoveMobileFromPreview(int index, sky::Vec2 normalized) {
    sky::RectTransform* hud = mobileCanvasRect.Get();
    if (index < 0 || index >= static_cast<int>(mobileControls.size()) || !hud) return;
    // Moving a preview also selects its control, so the scale and reset buttons then act on the
    // one just moved.
    SelectMobileControl(index);
    sky::RectTransform* control = mobileControls[static_cast<size_t>(index)].Get();
    if (!control) return;
    const sky::Rect r = hud->rect();
    // The reverse of the step in RefreshAllMobilePreviews: 0.75 on a HUD with x -1000 and width
    // 2000 gives 500.
    const sky::Vec3 local{r.x + std::clamp(normalized.x, 0.0f, 1.0f) * r.width,
                          r.y + std::clamp(normalized.y, 0.0f, 1.0f) * r.height, 0};
    // Set as a world position, so the control's own parent and anchors do not matter; saving then
    // reads the anchored position that results.
    control->transform()->SetPosition(hud->transform()->TransformPoint(local));
    SaveMobileLayout(*control);
    // The selection above wrote the text with the old position, so it is written again after the
    // move. The previews are not refreshed here.
    RefreshSelectionText();
}

void InputCustomizationUI::ScaleSelected(float amount) {
    sky::RectTransform* control = SelectedControl();
    if (!control) return;
    // Starts from the x scale and sets the three axes to the clamped result, so a step at either
    // limit changes nothing, though it is still saved.
    const float s = std::clamp(control->transform()->localScale().x + amount, kMinScale, kMaxScale);
    control->transform()->SetLocalScale({s, s, s});
    SaveMobileLayout(*control);
    RefreshAllMobilePreviews();
}

void InputCustomizationUI::ResetSelectedMobile() {
    sky::RectTransform* control = SelectedControl();
    // Without a recorded default there is nothing to return to, so neither the control nor its
    // stored layout is touched.
    if (!control || !mobileDefaults.count(sky::Ref<sky::RectTransform>(control))) return;
    ForgetMobileLayout(*control);
    GameSavePrefs::Save();
    RefreshAllMobilePreviews();
}

void InputCustomizationUI::ResetAllMobile() {
    // Controls that have gone are skipped, and their stored keys stay. The single Save after the
    // loop covers the whole reset.
    for (const sky::Ref<sky::RectTransform>& ref : mobileControls)
        if (sky::RectTransform* control = ref.Get()) ForgetMobileLayout(*control);
    GameSavePrefs::Save();
    RefreshAllMobilePreviews();
}
