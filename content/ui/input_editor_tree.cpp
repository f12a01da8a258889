/*
 * Builds the input editor under a pause panel as plain named objects, with no listeners attached.
 * The panel's button row is shifted first, which frees its right end for the entry button. The
 * editor itself is a dark layer holding three views: the device choice, the key list and the touch
 * layout. Each view has a "BackButton" of its own, so a search by that name has to start from the
 * view.
 */
#include "content/ui/input_editor_tree.h"

#include <string>

#include "content/ui/hud_box.h"
#include "content/ui/hud_parts.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/team/player_key_bindings.h"

namespace content {
namespace {

constexpr sky::Vec2 kMiddle{0.5f, 0.5f};

// Anchors at opposite corners with no size delta make the layer as large as its parent, so
// positions measured from its middle match the parent's.
sky::Transform* Layer(sky::Transform* parent, const char* name) {
    sky::SceneObject* o = sky::SceneObject::Create(name, parent);
    auto* rect = o->AddComponent<sky::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return o->transform();
}

void Caption(sky::Transform* parent, const std::string& text, sky::Vec2 size, sky::Vec2 at) {
    auto* label = HudPixelBox("Caption", parent, kMiddle, size, at)->gameObject()->AddComponent<sky::Text>();
    label->text = text;
    label->fontSize = HudFont(10);
    label->alignment = sky::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
}

// The pause row as the editor's own entry button needs it: four across.
void MakeRoomInThePauseRow(sky::Transform& panel) {
    const char* row[] = {"End", "Pause", "Resume"};
    // Centres 210 apart, in the panel's own units; the fourth place, 315, is left for the entry
    // button. A button that is not found is skipped.
    const float x[] = {-315, -105, 105};
    for (int i = 0; i < 3; ++i)
        if (sky::Transform* t = panel.Find(row[i]))
            if (auto* rect = t->gameObject()->GetComponent<sky::RectTransform>()) rect->SetAnchoredPosition({x[i], 90});
}

void KeyList(sky::Transform* editor) {
    sky::Transform* list = Layer(editor, "ComputerKeyEditor");
    int i = 0;
    for (PlayerKeyBindings::Action action : PlayerKeyBindings::EditableActions()) {
        // Two columns of six rows: index 7 goes right, to x 102 and y 48 - 18.5 = 29.5, with its
        // caption at 68 and its key button at 136. There is room for twelve actions; index 12
        // would land on index 6.
        const float x = i < 6 ? -102.0f : 102.0f;
        const float y = 48 - 18.5f * static_cast<float>(i % 6);
        Caption(list, PlayerKeyBindings::GetActionName(action), {60, 15}, {x - 34, y});
        HudTextButton(list, "Key_" + std::string(PlayerKeyBindings::EnumName(action)), "", {60, 15}, {x + 34, y});
        ++i;
    }
    HudTextButton(list, "ResetButton", "恢复默认", {66, 17}, {-40, -66});
    HudTextButton(list, "BackButton", "返回", {66, 17}, {40, -66});
}

void LayoutView(sky::Transform* editor, bool withPreview) {
    sky::Transform* view = Layer(editor, "MobileLayoutEditor");
    Caption(view, "拖动预览中的按钮调整位置，点击按钮后可以修改大小", {300, 12}, {0, 76});
    if (withPreview) {
        sky::RectTransform* area = HudPixelBox("MobileScreenPreview", view, kMiddle, {345, 96}, {0, -2});
        area->gameObject()->AddComponent<sky::Image>()->color = {0.05f, 0.06f, 0.09f, 1};
        for (int i = 0; i < 2; ++i)
            HudTextButton(area->transform(), "Preview_" + std::to_string(i), "", {37, 15}, {0, 0});
    }
    // The named object is only the box; the text component sits on its "Caption" child and starts
    // empty.
    sky::Transform* selection = HudPixelBox("SelectionText", view, kMiddle, {224, 18}, {0, 59})->transform();
    Caption(selection, "", {224, 18}, {0, 0});
    const struct {
        const char *name, *text;
        float x, width;
    } buttons[] = {{"SmallerButton", "缩小", -112, 48},
                   {"LargerButton", "放大", -56, 48},
                   {"ResetCurrentButton", "重置当前", 6, 56},
                   {"ResetAllButton", "全部重置", 70, 56},
                   {"BackButton", "返回", 133, 48}};
    for (const auto& b : buttons) HudTextButton(view, b.name, b.text, {b.width, 15}, {b.x, -69});
}

}  // namespace

void BuildInputEditorTree(sky::Transform& pausePanel, bool withPreview) {
    MakeRoomInThePauseRow(pausePanel);
    sky::Transform* prefab = Layer(&pausePanel, "InputCustomizationPrefab");
    // HudTextButton takes frame pixels while the row was moved in panel units, hence the division.
    HudTextButton(prefab, "InputCustomizationButton", "自定义按键", {64, 22}, {315 / kHudUnit, 90 / kHudUnit});
    sky::Transform* editor = Layer(prefab, "InputCustomization");
    auto* back = editor->gameObject()->AddComponent<sky::Image>();
    back->color = {0.04f, 0.05f, 0.08f, 0.97f};
    Caption(editor, "自定义按键", {160, 18}, {0, 100});
    sky::Transform* mode = Layer(editor, "DeviceSelection");
    Caption(mode, "选择要编辑的操作方式", {190, 16}, {0, 38});
    HudTextButton(mode, "ComputerButton", "电脑", {84, 26}, {-54, 6});
    HudTextButton(mode, "MobileButton", "手机", {84, 26}, {54, 6});
    HudTextButton(mode, "BackButton", "返回", {70, 20}, {0, -40});
    // All three views are left active here; only the editor that holds them is switched off at the
    // end.
    KeyList(editor);
    LayoutView(editor, withPreview);
    editor->gameObject()->SetActive(false);  // shown by its entry button
}

}  // namespace content
