// The battle summary panel of fight scenes: a canvas of its own over the HUD,
// a dark sheet with a title and the "Description" text under its first child
// that the game manager reveals, and the button "返回关卡选择"; the damage table is laid out beside the text
// when the summary shows.
#include "content/prefabs/fight_scene_parts.h"
#include "content/ui/return_button.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content::fight {
namespace {

sky::RectTransform* Fit(sky::SceneObject& o, sky::Vec2 min, sky::Vec2 max) {
    auto* rect = o.AddComponent<sky::RectTransform>();
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

void BuildPanel(sky::SceneObject& root) {
    root.SetName("BattleSummary");
    root.AddComponent<sky::RectTransform>();
    root.AddComponent<sky::Canvas>()->sortingOrder = 30;
    root.AddComponent<sky::GraphicRaycaster>();  // its button takes clicks
    // Laid out on a 960 by 540 sheet, so the table's type reads at the game's size.
    auto* scaler = root.AddComponent<sky::CanvasScaler>();
    scaler->uiScaleMode = sky::UIScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {960, 540};
    sky::SceneObject* panel = sky::SceneObject::Create("Panel", root.transform());
    Fit(*panel, {0.04f, 0.03f}, {0.96f, 0.97f});
    auto* sheet = panel->AddComponent<sky::Image>();
    sheet->color = {0.04f, 0.05f, 0.09f, 0.88f};
    sky::SceneObject* title = sky::SceneObject::Create("Title", panel->transform());
    Fit(*title, {0.05f, 0.78f}, {0.44f, 0.95f});
    auto* titleText = title->AddComponent<sky::RichLabel>();
    titleText->text = "战斗结算";
    titleText->fontSize = 40;
    titleText->color = {1, 0.85f, 0.3f, 1};
    sky::SceneObject* description = sky::SceneObject::Create("Description", panel->transform());
    Fit(*description, {0.05f, 0.26f}, {0.44f, 0.69f});
    auto* text = description->AddComponent<sky::RichLabel>();
    text->fontSize = 28;
    // Hides the panel (giving back its lock) and leads to the stage select.
    ReturnToStageSelectButton(panel->transform(), {0.5f, 0}, {180, 36}, {0, 18}, 18, &root);
}

}  // namespace

void RegisterSummaryPanel() { sky::Templates::Register(kSummaryPanelTemplate, BuildPanel); }

}  // namespace content::fight
