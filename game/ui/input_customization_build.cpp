// The editor built in code under the pause panel: the entry button beside the
// pause menu's buttons, the mode view, the key list, the touch layout view
// and the previews. Positions and sizes are in the pause panel's canvas units.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/input_customization_ui.h"
#include "game/ui/mobile_layout_preview_item.h"

namespace {

// Builds the editor's objects once and wires their buttons to the editor's methods. BuildEditor
// makes the root and the mode view, has the key list and the touch view hung under that root, then
// hides the whole. The touch view works from the controls, names and HUD rect that Initialize has
// collected beforehand, so building earlier would give no previews. One index ties a preview to
// its control and to the click that selects it.
constexpr sky::Color kButtonColour{0.08f, 0.08f, 0.10f, 0.96f};
constexpr sky::Color kButtonHighlight{0.24f, 0.24f, 0.30f, 1};
constexpr sky::Color kButtonPressed{0.40f, 0.40f, 0.48f, 1};
constexpr sky::Color kOutlineColour{0.15f, 0.75f, 1, 1};
// The HUD draws its canvas units at about a third of a screen pixel, where a
// glyph below ten pixels cannot be read: no text of the editor is smaller,
// but for the two-line selection text, which must fit its 58 units, and the
// previews' names, which mark more than they are read.
constexpr int kReadableFontSize = 32;
constexpr int kSelectionFontSize = 26;
constexpr int kPreviewFontSize = 24;

// A floor, not a fixed size: a request for 20 comes out as 32, one for 34 stays 34. Text that must
// be smaller has its size set again after MakeText.
int Readable(int size) { return std::max(size, kReadableFontSize); }

// Anchors in opposite corners with no size delta and no offset make the rect equal to its parent,
// and keep it so when the parent changes size.
sky::RectTransform* Stretch(sky::RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return &rect;
}

sky::RectTransform* Stretched(sky::SceneObject& o) { return Stretch(*o.AddComponent<sky::RectTransform>()); }

sky::SceneObject* EmptyPanel(sky::Transform* parent, const char* name) {
    sky::SceneObject* o = sky::SceneObject::Create(name, parent);
    Stretched(*o);
    return o;
}

sky::SceneObject* Panel(sky::Transform* parent, const char* name, sky::Color colour) {
    sky::SceneObject* o = EmptyPanel(parent, name);
    o->AddComponent<sky::Image>()->color = colour;
    return o;
}

// With both anchors in the parent's middle, the size delta is the size itself and the position is
// an offset from that middle, so a negative y lies in the lower half.
sky::RectTransform* Centred(sky::SceneObject& o, sky::Vec2 at, sky::Vec2 size) {
    auto* rect = o.AddComponent<sky::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

template <class T>
T* FirstBelow(sky::SceneObject& o) {
    return o.GetComponentInChildren<T>(true);
}

// Steps of 210 that kEntryAt continues: -315, -105, 105, 315, one row of four centred on the
// panel. The order must match the names listed in CreateEntryButton.
constexpr sky::Vec2 kPauseRow[] = {{-315, 90}, {-105, 90}, {105, 90}};  // "End", "Pause", "Resume"
constexpr sky::Vec2 kEntryAt{315, 90};
constexpr sky::Vec2 kPreviewSize{116, 48};

}  // namespace

sky::Text* InputCustomizationUI::MakeText(sky::Transform* parent, const std::string& text, sky::Vec2 at,
                                          sky::Vec2 size, int fontSize) {
    sky::SceneObject* o = sky::SceneObject::Create("Text", parent);
    Centred(*o, at, size);
    auto* label = o->AddComponent<sky::Text>();
    label->text = text;
    label->font = font;
    label->fontSize = Readable(fontSize);
    label->color = sky::Color::White();
    label->alignment = sky::TextAnchor::MiddleCenter;
    // Overflow lets a text run past its box instead of being cut or wrapped, which matters because
    // the size floor can raise a font above what the caller planned the box for.
    label->horizontalOverflow = sky::HorizontalWrapMode::Overflow;
    label->verticalOverflow = sky::VerticalWrapMode::Overflow;
    // The label lies over its button's face, so it must let presses through to it.
    label->raycastTarget = false;
    return label;
}

sky::Button* InputCustomizationUI::MakeButton(sky::Transform* parent, const std::string& label, sky::Vec2 at,
                                              sky::Vec2 size) {
    // The object's name comes from the label, so the key buttons, made with an empty label, share
    // the name "Button". Whoever needs to find a button by name has to rename it, as the previews
    // do.
    sky::SceneObject* o = sky::SceneObject::Create(label + "Button", parent);
    Centred(*o, at, size);
    auto* face = o->AddComponent<sky::Image>();
    face->color = kButtonColour;
    auto* button = o->AddComponent<sky::Button>();
    button->targetGraphic = face;
    button->colors.highlightedColor = kButtonHighlight;
    button->colors.pressedColor = kButtonPressed;
    // Stretched over the button, so the text follows a preview's size.
    Stretch(*MakeText(o->transform(), label, {0, 0}, size, 20)->gameObject()->GetComponent<sky::RectTransform>());
    return button;
}

// A copy of "Resume" opens the editor; the pause buttons make room for it.
void InputCustomizationUI::CreateEntryButton() {
    sky::SceneObject* panel = pausePanel.Get();
    sky::Transform* resume = panel ? panel->transform()->Find("Resume") : nullptr;
    // Without a "Resume" button there is nothing to copy, so the row stays where it is and no
    // entry button appears. Initialize still goes on to build the editor.
    if (!resume || !resume->gameObject()->GetComponent<sky::Button>()) return;
    const char* row[] = {"End", "Pause", "Resume"};
    for (int i = 0; i < 3; ++i)
        if (sky::Transform* t = panel->transform()->Find(row[i]))
            if (auto* rect = t->gameObject()->GetComponent<sky::RectTransform>()) rect->SetAnchoredPosition(kPauseRow[i]);
    sky::SceneObject* entry = sky::Instantiate(*resume->gameObject(), panel->transform());
    entry->SetName(kEntryButtonName);
    if (auto* rect = entry->GetComponent<sky::RectTransform>()) rect->SetAnchoredPosition(kEntryAt);
    auto* button = entry->GetComponent<sky::Button>();
    // A fresh event drops whatever listeners came along with the copy, so pressing it does not
    // also do what "Resume" does.
    button->onClick = sky::Button::ButtonClickedEvent();
    button->onClick.AddListener(Handler(&InputCustomizationUI::Open));
    // The copied label may be of either text type, so both are tried and a missing one is skipped.
    if (auto* rich = FirstBelow<sky::RichLabel>(*entry)) rich->text = kTitle;
    if (auto* plain = FirstBelow<sky::Text>(*entry)) plain->text = kTitle;
}

void InputCustomizationUI::BuildEditor() {
    sky::SceneObject* panel = pausePanel.Get();
    if (!panel) return;
    sky::SceneObject* r = Panel(panel->transform(), kRootName, {0.035f, 0.035f, 0.05f, 0.98f});
    // Set before the views are built, because both builders parent their view to root. From here
    // on a further Initialize also returns at once.
    root = r;
    MakeText(r->transform(), kTitle, {0, 255}, {600, 55}, 34);
    sky::SceneObject* mode = EmptyPanel(r->transform(), kModeViewName);
    modePanel = mode;
    MakeText(mode->transform(), "选择要编辑的操作方式", {0, 120}, {600, 50}, 26);
    sky::Transform* t = mode->transform();
    MakeButton(t, "电脑", {-170, 20}, {260, 80})->onClick.AddListener(Handler(&InputCustomizationUI::ShowComputerEditor));
    MakeButton(t, "手机", {170, 20}, {260, 80})->onClick.AddListener(Handler(&InputCustomizationUI::ShowMobileEditor));
    MakeButton(t, "返回", {0, -125}, {220, 62})->onClick.AddListener(Handler(&InputCustomizationUI::Close));
    BuildComputerEditor();
    BuildMobileEditor();
    // IsOpen reads this same active flag, so hiding the root is what leaves the editor closed
    // after it is built.
    r->SetActive(false);
}

// Two columns of six rows: the action's name, then its key button.
void InputCustomizationUI::BuildComputerEditor() {
    sky::SceneObject* list = EmptyPanel(root->transform(), kKeyListName);
    computerPanel = list;
    sky::Ref<InputCustomizationUI> self = this;
    int i = 0;
    for (Action action : PlayerKeyBindings::EditableActions()) {
        // Action 7, for example, gets x 320 and y 150 - 58 = 92, with its name at x 215 and its
        // key button at x 425. The grid holds twelve: an index of 12 would land on the slot of
        // index 6. The last row ends at y -163, above the lower buttons, whose top is at -179.
        const float x = i < 6 ? -320.0f : 320.0f;
        const float y = 150.0f - 58.0f * static_cast<float>(i % 6);
        MakeText(list->transform(), PlayerKeyBindings::GetActionName(action), {x - 105, y}, {190, 46}, 20);
        sky::Button* key = MakeButton(list->transform(), "", {x + 105, y}, {190, 46});
        // The action is captured by value, as the loop variable is gone by the time of a press.
        // The editor is looked up through its Ref at the press, so a destroyed one is passed over.
        key->onClick.AddListener([self, action] {
            if (InputCustomizationUI* e = self.Get()) e->BeginCapture(action);
        });
        // Keeps the label MakeButton has just made, filed by action, so that a key's text can be
        // changed later without searching for its button.
        keyTexts[action] = FirstBelow<sky::Text>(*key->gameObject());
        ++i;
    }
    MakeButton(list->transform(), "恢复默认", {-125, -205}, {210, 52})
        ->onClick.AddListener(Handler(&InputCustomizationUI::ResetKeyboard));
    MakeButton(list->transform(), "返回", {125, -205}, {210, 52})
        ->onClick.AddListener(Handler(&InputCustomizationUI::ShowModeSelection));
    RefreshKeyTexts();
}

void InputCustomizationUI::BuildMobileEditor() {
    sky::SceneObject* view = EmptyPanel(root->transform(), kLayoutViewName);
    mobilePanel = view;
    // The hint sits a little higher and the two-line selection hangs from the
    // bottom of its box: at the readable sizes the two would otherwise touch.
    MakeText(view->transform(), "拖动预览中的按钮调整位置，点击按钮后可以修改大小", {0, 212}, {950, 38}, 20);
    sky::SceneObject* area = sky::SceneObject::Create(kPreviewAreaName, view->transform());
    mobilePreviewArea = Centred(*area, {0, 0}, {1080, 330});
    area->AddComponent<sky::Image>()->color = {0.025f, 0.03f, 0.045f, 1};
    // Made after the preview area so that it is drawn above it: this box spans y 139 to 197, while
    // the area reaches up to 165. Presses still reach a preview beneath, since MakeText turns
    // raycasts off.
    sky::Text* selection = MakeText(view->transform(), kNoControlText, {0, 168}, {700, 58}, 18);
    // Set directly because MakeText would have raised the 18 to the readable floor of 32.
    selection->fontSize = kSelectionFontSize;
    selection->alignment = sky::TextAnchor::LowerCenter;
    mobileSelectionText = selection;
    // Needs mobilePreviewArea, set above, and returns without making a preview when it is empty.
    CreateMobilePreviewItems();
    sky::Transform* t = view->transform();
    MakeButton(t, "缩小", {-350, -215}, {150, 48})->onClick.AddListener(Handler(&InputCustomizationUI::ScaleSelected, -kScaleStep));
    MakeButton(t, "放大", {-175, -215}, {150, 48})->onClick.AddListener(Handler(&InputCustomizationUI::ScaleSelected, kScaleStep));
    MakeButton(t, "重置当前", {20, -215}, {175, 48})->onClick.AddListener(Handler(&InputCustomizationUI::ResetSelectedMobile));
    MakeButton(t, "全部重置", {220, -215}, {175, 48})->onClick.AddListener(Handler(&InputCustomizationUI::ResetAllMobile));
    MakeButton(t, "返回", {415, -215}, {150, 48})->onClick.AddListener(Handler(&InputCustomizationUI::ShowModeSelection));
    // Refreshing the previews selects a control too, but returns early without a HUD rect. This
    // call makes the first control the starting selection in either case.
    if (!mobileControls.empty()) SelectMobileControl(0);
}

// One preview per control (at most ten), reusing "Preview_" + i of a
// ready-made preview area; each sized as its control's share of the HUD.
void InputCustomizationUI::CreateMobilePreviewItems() {
    mobilePreviewItems.clear();
    sky::RectTransform* area = mobilePreviewArea.Get();
    if (!area) return;
    sky::RectTransform* hud = mobileCanvasRect.Get();
    sky::Ref<InputCustomizationUI> self = this;
    const int count = std::min(static_cast<int>(mobileControls.size()), kMaxPreviews);
    for (int i = 0; i < count; ++i) {
        sky::RectTransform* control = mobileControls[static_cast<size_t>(i)].Get();
        // A control that has gone still gets a preview, with an empty name and the default base
        // size. Skipping it would shift the later previews against mobileControls.
        const std::string name = control ? mobileControlNames[control] : std::string();
        auto select = [self, i] {
            if (InputCustomizationUI* e = self.Get()) e->SelectMobileControl(i);
        };
        const std::string previewName = kPreviewPrefix + std::to_string(i);
        sky::Transform* existing = area->transform()->Find(previewName);
        sky::Button* button = existing ? existing->gameObject()->GetComponent<sky::Button>() : nullptr;
        if (button) {
            // A reused button loses its earlier listeners here, so the select listener added below
            // is not doubled.
            button->onClick = sky::Button::ButtonClickedEvent();
            if (auto* rich = FirstBelow<sky::RichLabel>(*button->gameObject())) rich->text = name;
            if (auto* plain = FirstBelow<sky::Text>(*button->gameObject())) plain->text = name;
        } else {
            button = MakeButton(area->transform(), name, {0, 0}, kPreviewSize);
            // MakeButton named the object after its label; the indexed name is what the search
            // above looks for.
            button->gameObject()->SetName(previewName);
        }
        button->onClick.AddListener(select);
        sky::SceneObject* o = button->gameObject();
        // Looks for the base type of both label classes, then sets size and alignment by the
        // actual one, as their fields differ in type. Setting the size here also undoes the floor
        // applied by MakeText.
        if (auto* label = FirstBelow<sky::TextGraphic>(*o)) {
            if (auto* plain = dynamic_cast<sky::Text*>(label)) {
                plain->fontSize = std::max(13, kPreviewFontSize);
                plain->alignment = sky::TextAnchor::LowerCenter;
            } else if (auto* rich = dynamic_cast<sky::RichLabel*>(label)) {
                rich->fontSize = static_cast<float>(std::max(13, kPreviewFontSize));
                rich->alignment = sky::TextAlignmentOptions::Bottom;
            }
        }
        auto* outline = o->GetComponent<sky::Outline>();
        if (!outline) outline = o->AddComponent<sky::Outline>();
        outline->effectColor = kOutlineColour;
        outline->effectDistance = {3, -3};
        // Stands when the HUD rect or the control is missing and no share can be worked out.
        sky::Vec2 base{72, 72};
        if (hud && control) {
            const sky::Vec2 hudSize = hud->size(), own = control->size(), areaSize = area->size();
            // On a 2000 by 1000 HUD, a 200 by 200 control in the 1080 by 330 area becomes 108 by
            // 66; one 40 wide would come to 21.6 and is raised to 42. The divisor is at least 1,
            // so a HUD with no size yet does not divide by zero. The control's own scale is left
            // out here and passed on separately by RefreshAllMobilePreviews.
            base = {std::clamp(own.x / std::max(hudSize.x, 1.0f) * areaSize.x, 42.0f, 150.0f),
                    std::clamp(own.y / std::max(hudSize.y, 1.0f) * areaSize.y, 42.0f, 100.0f)};
        }
        auto* item = o->GetComponent<MobileLayoutPreviewItem>();
        if (!item) item = o->AddComponent<MobileLayoutPreviewItem>();
        item->Initialize(this, i, area, outline, base);
        mobilePreviewItems.emplace_back(item);
    }
    // New previews sit in the middle of the area until this gives them their control's position
    // and scale.
    RefreshAllMobilePreviews();
}
