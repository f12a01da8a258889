// The persistent HUD: the canvas with its scaler, the portraits, the field
// hero's bar, the team frames, the energy-bar sprites, the touch layout, the
// interact and pause buttons, the wave banner (wave_banner.cpp) and the pause
// panel (hud_pause_panel.cpp).
#include "content/ui/hud_template.h"

#include <algorithm>
#include <string>

#include "content/effects/pixel_art.h"
#include "content/ui/combat_ui_content.h"
#include "content/ui/hud_box.h"
#include "content/ui/hud_parts.h"
#include "content/ui/hud_report.h"
#include "content/ui/touch_controls.h"
#include "content/ui/wave_banner.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/team/player_input.h"
#include "game/ui/health_bar.h"
#include "game/ui/in_game_ui.h"
#include "game/ui/player_controller.h"

namespace content {
namespace {

constexpr sky::Vec2 kUpperLeft{0, 1}, kUpperRight{1, 1}, kLowerLeft{0, 0}, kLowerRight{1, 0};
constexpr sky::Vec2 kMiddle{0.5f, 0.5f};
constexpr int kHudPortraits = 5;  // the heads SetPortrait picks from; the last is the singer's

// Five heads in pixels: skin, hair and eyes, one hair colour per portrait, in
// the order the heroes ask for them: the first hero blond, 迪卢克 red, 白厄
// silver, the gunners' crimson and 知更鸟's dark blue.
sky::SpritePtr HeadSprite(int index) {
    static const sky::Color32 kHair[kHudPortraits] = {
        {236, 208, 120, 255}, {196, 92, 72, 255}, {235, 235, 245, 255}, {150, 24, 44, 255}, {58, 66, 128, 255}};
    return PixelSprite("HudHead" + std::to_string(index),
                       {"....hhhh....", "..hhhhhhhh..", ".hhhhhhhhhh.", ".hhsssssshh.", "hhsssssssshh",
                        "hsseesseessh", "hsseesseessh", ".sssssssss..", ".sssmmmmsss.", "..ssssssss..",
                        "...ssssss...", "....cccc...."},
                       {{'h', kHair[index]}, {'s', {246, 214, 188, 255}}, {'e', {40, 44, 70, 255}},
                        {'m', {204, 120, 120, 255}}, {'c', {70, 90, 150, 255}}},
                       {0.5f, 0.5f}, 12);
}

// The portrait group (one head shown at a time) in the lower left.
sky::SceneObject* Portraits(sky::Transform* hud, InGameUI& ui) {
    sky::RectTransform* group = HudPixelBox("Portraits", hud, kLowerLeft, {24, 24}, {6, 6});
    auto* frame = group->gameObject()->AddComponent<sky::Image>();
    frame->color = {0.05f, 0.06f, 0.1f, 0.8f};
    frame->raycastTarget = false;
    for (int i = 0; i < kHudPortraits; ++i) {
        sky::RectTransform* p = HudPixelBox("Portrait" + std::to_string(i), group->transform(), kMiddle, {22, 22}, {0, 0});
        auto* head = p->gameObject()->AddComponent<sky::Image>();
        head->sprite = HeadSprite(i);
        head->raycastTarget = false;
        p->gameObject()->SetActive(i == 0);
        ui.Portrait.push_back(p->gameObject());
    }
    return group->gameObject();
}

sky::SceneObject* MoneyText(sky::Transform* hud) {
    auto* text = HudPixelBox("Money", hud, kUpperLeft, {80, 12}, {96, -6})->gameObject()->AddComponent<sky::Text>();
    text->fontSize = HudFont(10);
    text->color = {1, 0.9f, 0.5f, 1};
    text->raycastTarget = false;
    return text->gameObject();
}

// The field hero's bar, lower left beside the portrait, with its number.
sky::SceneObject* HeroHealthBar(sky::Transform* hud) {
    sky::RectTransform* rect = HudPixelBox("HeroHealthBar", hud, kLowerLeft, {120, 12}, {34, 8});
    HealthBar* bar = BuildBarParts(*rect->gameObject(), {0.35f, 0.85f, 0.4f, 1});
    auto* number = HudPixelBox("Number", rect->transform(), kMiddle, {120, 12}, {0, 1})->gameObject()->AddComponent<sky::Text>();
    number->fontSize = HudFont(8);
    number->alignment = sky::TextAnchor::MiddleCenter;
    number->color = {1, 1, 1, 0.95f};
    number->raycastTarget = false;
    bar->text = number;
    return rect->gameObject();
}

// The team frames in the upper left; the last is the hero on the field. Each
// holds the names the binder looks for, its portrait under a mask.
sky::Image* TeamFrames(sky::Transform* binder, int count) {
    sky::RectTransform* background =
        HudPixelBox(PlayerController::kFrameBackgroundName, binder, kUpperLeft, {84, 22.0f * count}, {6, -6});
    sky::Image* lastEnergy = nullptr;
    for (int i = 0; i < count; ++i) {
        std::string name = std::string(PlayerController::kFramePrefix) + std::to_string(i + 1);
        sky::RectTransform* frame = HudPixelBox(name, background->transform(), kUpperLeft, {84, 20}, {0, -22.0f * i});
        auto* back = frame->gameObject()->AddComponent<sky::Image>();
        back->color = {0.05f, 0.06f, 0.1f, 0.75f};
        back->raycastTarget = false;
        sky::RectTransform* portrait = HudPixelBox("Portrait", frame->transform(), {0, 0.5f}, {18, 18}, {1, 0});
        portrait->gameObject()->AddComponent<sky::Image>()->color = {0.15f, 0.17f, 0.24f, 1};
        portrait->gameObject()->AddComponent<sky::Mask>();
        HudFill("HBar", frame->transform(), {60, 6}, {22, 10}, {0.35f, 0.85f, 0.4f, 1});
        lastEnergy = HudFill("EnergyBar", frame->transform(), {60, 4}, {22, 3}, {1, 1, 1, 1});
    }
    return lastEnergy;
}

// Bar sprites made in code: 0 the normal bar, 1 to 5 the forms' colours, in
// the order the heroes ask for them: 1 白厄's transformed form, 2 the gunner's
// bar, 3 fire (the pyro infusion, an overheat, the mech), 4 spare, 5 the
// swordsman's transformed form.
void EnergyBarSprites(InGameUI& ui) {
    const sky::Color32 colours[kHudEnergyBarSprites] = {{110, 190, 255, 255}, {255, 120, 150, 255},
                                                         {255, 220, 90, 255},  {255, 100, 24, 255},
                                                         {200, 140, 255, 255}, {240, 250, 255, 255}};
    for (int i = 0; i < kHudEnergyBarSprites; ++i)
        ui.EBarimage.push_back(BlockSprite("HudEnergyBar" + std::to_string(i), 4, 4, colours[i]));
}

void Binder(sky::Transform* hud, InGameUI& ui, int teamFrames) {
    sky::SceneObject* binderObject = sky::SceneObject::Create("PlayerController", hud);
    auto* rect = binderObject->AddComponent<sky::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    sky::Image* energy = TeamFrames(binderObject->transform(), teamFrames);
    EnergyBarSprites(ui);
    energy->sprite = ui.EBarimage.front();
    ui.Ebar = energy;
    binderObject->AddComponent<PlayerController>()->HealthBar = HeroHealthBar(hud);
}

// Shown by interaction objects while the hero stands in their range; holding
// it holds Interact.
sky::SceneObject* InteractButton(sky::Transform* hud, PlayerInput& input) {
    sky::RectTransform* rect = HudPixelBox("Interact", hud, kLowerRight, {34, 34}, {-104, 44});
    CentrePivotInPlace(*rect);
    auto* face = rect->gameObject()->AddComponent<sky::Image>();
    face->sprite = HudDiscSprite();
    face->color = {1, 0.95f, 0.6f, 0.9f};
    HudLabel(rect->transform(), "交互", 11, {0.1f, 0.1f, 0.15f, 1});
    auto* trigger = rect->gameObject()->AddComponent<sky::EventTrigger>();
    trigger->EntryFor(sky::EventTriggerType::PointerDown).callback.AddPersistentListener(&input, "OninteractButtonDown");
    trigger->EntryFor(sky::EventTriggerType::PointerUp).callback.AddPersistentListener(&input, "OninteractButtonUp");
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

// Upper right: the way to pause on a phone (and with the mouse).
void PauseButton(sky::Transform* hud, InGameUI& ui) {
    sky::RectTransform* rect = HudPixelBox("PauseButton", hud, kUpperRight, {20, 20}, {-6, -6});
    auto* face = rect->gameObject()->AddComponent<sky::Image>();
    face->sprite = HudDiscSprite();
    face->color = {0.8f, 0.85f, 1, 0.8f};
    for (float x : {-3.0f, 3.0f}) {
        auto* bar = HudPixelBox("Glyph", rect->transform(), kMiddle, {3, 9}, {x, 0})->gameObject()->AddComponent<sky::Image>();
        bar->color = {0.08f, 0.09f, 0.14f, 1};
        bar->raycastTarget = false;
    }
    auto* button = rect->gameObject()->AddComponent<sky::Button>();
    button->targetGraphic = face;
    button->onClick.AddPersistentListener(&ui, "OpenPauseMenu");
}

sky::SceneObject* Canvas() {
    auto* hud = sky::SceneObject::Create(kHudName);
    hud->SetActive(false);  // every part is in place before the HUD's creation step
    hud->AddComponent<sky::RectTransform>();
    auto* canvas = hud->AddComponent<sky::Canvas>();
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = kHudSortingOrder;
    AddHudScaler(*hud);
    hud->AddComponent<sky::GraphicRaycaster>();
    return hud;
}

}  // namespace

sky::SceneObject* BuildHudTemplate(const std::function<void(sky::Transform& pausePanel)>& pausePanelExtras,
                                   int teamFrames) {
    sky::SceneObject* hud = Canvas();
    auto* ui = hud->AddComponent<InGameUI>();
    auto* input = sky::SceneObject::Create("Input", hud->transform())->AddComponent<PlayerInput>();
    ui->UIList = {Portraits(hud->transform(), *ui), MoneyText(hud->transform())};
    Binder(hud->transform(), *ui, std::max(teamFrames, 1));
    ui->MobileControllers = {BuildTouchControls(hud), InteractButton(hud->transform(), *input)};
    PauseButton(hud->transform(), *ui);
    BuildWaveBanner(hud->transform());
    BuildHudPausePanel(hud->transform(), *ui);
    if (pausePanelExtras) pausePanelExtras(*hud->transform()->Find("PausePanel"));
    AddHudReport(*hud);
    if (!sky::FindObjectOfType<sky::EventSystem>(true))
        sky::SceneObject::Create("EventSystem")->AddComponent<sky::EventSystem>();
    hud->SetActive(true);
    return hud;
}

void AddHudScaler(sky::SceneObject& canvas) {
    auto* scaler = canvas.AddComponent<sky::CanvasScaler>();
    scaler->uiScaleMode = sky::UIScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1500, 844};
    scaler->matchWidthOrHeight = 0.5f;
}

void HidePersistentHud() {
    InGameUI* hud = InGameUI::instance.Get();
    if (auto* canvas = hud ? hud->gameObject()->GetComponent<sky::Canvas>() : nullptr) canvas->SetEnabled(false);
}

}  // namespace content
