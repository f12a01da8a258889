// The fight HUD: the persistent HUD template (hud_template.h) with the boss
// bar that the HUD manager shows while a boss is engaged.

#include "content/prefabs/fight_scene_parts.h"
#include "content/ui/combat_ui_content.h"
#include "content/ui/hud_template.h"
#include "content/ui/hud_box.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/ui_manager_common.h"
#include "game/ui/health_bar.h"
#include "game/ui/in_game_ui.h"
#include "game/stages/ui/game_currency_display.h"
#include "engine/core/log.h"
#include "content/prefabs/fight_scene.h"

namespace content::fight {

namespace {

// The boss bar is laid out in units of its own, larger than the HUD's: the
// layer label it makes is sized for them (font 18), and in the HUD's units that
// label would be rasterised 6 pixels high, its digits a smear. One bar unit is
// kBossBarPixelsPerUnit frame pixels at the middle UI size, so the label is
// drawn at 16, the pixel face's own size, where every digit keeps its shape
// (at 10 or 12 pixels rows drop and a 3 reads as a 9); the bar is as tall as
// the label.
constexpr float kBossBarPixelsPerUnit = 16.0f / 18.0f;
constexpr sky::Vec2 kBossBarPixels{240, 21};
constexpr float kBossStaggerPixels = 18;

sky::Vec2 BarUnits(sky::Vec2 pixels) { return {pixels.x / kBossBarPixelsPerUnit, pixels.y / kBossBarPixelsPerUnit}; }

// The boss's stagger label under the boss bar, and the HUD manager that shows
// the bar (it starts hidden) while a boss is engaged. The label is the bar's
// child, so that it hides with the bar when the boss falls or disengages
// instead of showing a gone boss's last stagger.
void BossDisplay(sky::Transform* hud) {
    sky::SceneObject* bar = BuildBossBar(hud);
    sky::RectTransform* labelRect =
        HudBox("BossStagger", bar->transform(), {0.5f, 0}, BarUnits({kBossBarPixels.x, kBossStaggerPixels}), BarUnits({0, -1}));
    labelRect->SetPivot({0.5f, 1});
    auto* staggerText = labelRect->gameObject()->AddComponent<sky::RichLabel>();
    staggerText->fontSize = 16 / kBossBarPixelsPerUnit;
    staggerText->alignment = sky::TextAlignmentOptions::Center;
    sky::SceneObject* uiObject = sky::SceneObject::Create("UIManager", hud);
    uiObject->SetActive(false);  // its bar and label are set before its creation step
    uiObject->AddComponent<UIManagerCommon>()->bossStaggerLabel = staggerText;
    uiObject->SetActive(true);
}

} // namespace

sky::SceneObject* BuildBossBar(sky::Transform* hud) {
    sky::RectTransform* rect = HudPixelBox("BossHealthBar", hud, {0.5f, 1}, kBossBarPixels, {0, -8});
    const float hudUnitsPerBarUnit = kHudUnit * kBossBarPixelsPerUnit;
    rect->SetSizeDelta(BarUnits(kBossBarPixels));
    rect->transform()->SetLocalScale({hudUnitsPerBarUnit, hudUnitsPerBarUnit, 1});
    rect->gameObject()->SetTag(UIManagerCommon::kBossBarTag);
    BuildBarParts(*rect->gameObject(), {0.85f, 0.2f, 0.25f, 1});
    return rect->gameObject();
}

sky::SceneObject* BuildHud(const std::function<void(sky::Transform& pausePanel)>& pausePanelExtras, int teamFrames) {
    sky::SceneObject* hud = BuildHudTemplate(pausePanelExtras, teamFrames);
    BossDisplay(hud->transform());
    return hud;
}

} // namespace content::fight

namespace content {

void HudCurrencyCounter(sky::SceneObject* hud) {
    auto* ui = hud ? hud->GetComponent<InGameUI>() : nullptr;
    sky::SceneObject* money = ui && ui->UIList.size() > 1 ? ui->UIList[1].Get() : nullptr;
    auto* text = money ? money->GetComponent<sky::TextGraphic>() : nullptr;
    if (!text) {
        sky::Log::Warning("the HUD has no money text; the currency is not shown");
        return;
    }
    if (money->GetComponent<GameCurrencyDisplay>()) return;
    const bool active = money->activeSelf();
    money->SetActive(false);  // the counter takes its text before its creation step
    money->AddComponent<GameCurrencyDisplay>()->currencyText = text;
    money->SetActive(active);
}

}  // namespace content
