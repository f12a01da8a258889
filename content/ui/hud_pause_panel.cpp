// The HUD's pause panel: a dim backdrop over the whole screen, a sheet with
// the title, the row of "Resume", "Pause" (restart the stage) and "End" (back
// to the stage select through the loading scene), the UI size and volume
// sliders and the pixelation switch. Laid out in frame pixels at the middle
// UI size, on a canvas of its own above the HUD and below modal panels.
#include <string>

#include "content/scenes/stage_flow_scenes.h"
#include "content/ui/hud_box.h"
#include "content/ui/hud_parts.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/scenes_manager.h"
#include "game/team/gamemanager.h"
#include "game/ui/in_game_ui.h"
#include "game/ui/menu_ui_size_adapter.h"

namespace content {
namespace {

constexpr int kPanelOrder = 90;
constexpr sky::Vec2 kMiddle{0.5f, 0.5f};
constexpr sky::Color kInk{0.92f, 0.94f, 1, 1};

// The two pause buttons that leave the stage: each closes the menu first, so
// the kept HUD never arrives in the next scene with its menu open.
class HudMenuActions final : public sky::Behaviour {
    SKY_COMPONENT(HudMenuActions)
    SKY_METHODS();

public:
    sky::Ref<InGameUI> hud;

    void RestartStage() {
        if (InGameUI* ui = hud.Get()) ui->ClosePauseMenu();
        if (gamemanager* gm = gamemanager::instance.Get()) gm->Restart();
    }
    void ReturnToMenu() {
        if (InGameUI* ui = hud.Get()) ui->ClosePauseMenu();
        if (ScenesManager* scenes = ScenesManager::Instance.Get()) scenes->LoadScene(kStageSelectSceneName);
    }
    void RemapRefs(sky::RefRemap& remap) override { remap(hud); }
};

SKY_DEFINE_METHODS(HudMenuActions, sky::Behaviour, SKY_METHOD(HudMenuActions, RestartStage),
                   SKY_METHOD(HudMenuActions, ReturnToMenu))

sky::Image* Sheet(sky::SceneObject& o, sky::Color colour, bool blocks) {
    auto* image = o.AddComponent<sky::Image>();
    image->color = colour;
    image->raycastTarget = blocks;
    return image;
}

sky::RichLabel* RichText(sky::Transform* parent, const char* name, const char* text, sky::Vec2 size, sky::Vec2 at,
                         int fontPixels) {
    auto* label = HudPixelBox(name, parent, kMiddle, size, at)->gameObject()->AddComponent<sky::RichLabel>();
    label->text = text;
    label->fontSize = static_cast<float>(HudFont(fontPixels));
    label->color = kInk;
    label->alignment = sky::TextAlignmentOptions::Center;
    return label;
}

// A horizontal slider: a track, a fill stretched by the value and a handle.
sky::Slider* SliderIn(sky::Transform* row, sky::Vec2 at) {
    sky::RectTransform* rect = HudPixelBox("Slider", row, kMiddle, {120, 8}, at);
    Sheet(*rect->gameObject(), {0.2f, 0.22f, 0.3f, 1}, true);
    sky::RectTransform* fill = HudPixelBox("Fill", rect->transform(), {0, 0}, {0, 0}, {0, 0});
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetPivot(kMiddle);
    Sheet(*fill->gameObject(), {0.45f, 0.75f, 1, 1}, false);
    sky::RectTransform* handle = HudPixelBox("Handle", rect->transform(), {0, 0.5f}, {8, 14}, {0, 0});
    handle->SetPivot(kMiddle);
    Sheet(*handle->gameObject(), {1, 1, 1, 1}, false);
    auto* slider = rect->gameObject()->AddComponent<sky::Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    return slider;
}

// A labelled row: the label on the left, the slider on the right.
sky::Slider* SliderRow(sky::Transform* sheet, const char* name, const char* label, float y) {
    sky::Transform* row = HudPixelBox(name, sheet, kMiddle, {240, 20}, {0, y})->transform();
    RichText(row, "Label", label, {80, 16}, {-76, 0}, 11);
    return SliderIn(row, {36, 0});
}

sky::SceneObject* PanelRoot(sky::Transform* hud) {
    sky::SceneObject* panel = sky::SceneObject::Create("PausePanel", hud);
    auto* rect = panel->AddComponent<sky::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* canvas = panel->AddComponent<sky::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = kPanelOrder;
    panel->AddComponent<MenuUISizeAdapter>();
    sky::SceneObject* backdrop = sky::SceneObject::Create("Backdrop", panel->transform());
    auto* backRect = backdrop->AddComponent<sky::RectTransform>();
    backRect->SetAnchors({0, 0}, {1, 1});
    backRect->SetSizeDelta({0, 0});
    Sheet(*backdrop, {0, 0, 0.02f, 0.55f}, true);
    return panel;
}

}  // namespace

void BuildHudPausePanel(sky::Transform* hud, InGameUI& ui) {
    sky::SceneObject* panel = PanelRoot(hud);
    sky::Transform* root = panel->transform();
    // The rows sit on the panel itself, so the size slider's grandparent is the panel.
    Sheet(*HudPixelBox("Sheet", root, kMiddle, {280, 190}, {0, 0})->gameObject(), {0.06f, 0.07f, 0.12f, 0.94f}, true);
    RichText(root, "Title", "暂停", {120, 24}, {0, 70}, 18);
    // The buttons' row under the title, at y 90 in the panel's units; the
    // input editor moves them aside for its own entry button at the row's end.
    constexpr float kRowY = 90 / kHudUnit;
    auto* actions = panel->AddComponent<HudMenuActions>();
    actions->hud = &ui;
    HudTextButton(root, InGameUI::kResumeName, "继续游戏", {64, 22}, {-210 / kHudUnit, kRowY});
    HudTextButton(root, "Pause", "重新开始", {64, 22}, {0, kRowY})->onClick.AddPersistentListener(actions, "RestartStage");
    HudTextButton(root, "End", "返回菜单", {64, 22}, {210 / kHudUnit, kRowY})
        ->onClick.AddPersistentListener(actions, "ReturnToMenu");
    sky::Slider* size = SliderRow(root, "UISize", "界面大小", -4);
    size->SetMinValue(0);
    size->SetMaxValue(100);
    size->SetWholeNumbers(true);
    size->onValueChanged.AddPersistentListener(&ui, "SetButtonSize");
    ui.UISizeSlider = size;
    SliderRow(root, InGameUI::kVolumeSliderName, "音量", -30);
    sky::Button* pixelation = HudTextButton(root, InGameUI::kPixelationToggleName, "", {150, 20}, {0, -62});
    pixelation->onClick.AddPersistentListener(&ui, "TogglePixelation");
    panel->SetActive(false);
}

}  // namespace content
