#include "content/scenes/training_scenes.h"

#include <initializer_list>
#include <string>

#include "content/enemies/training_dummy.h"
#include "content/prefabs/exploration_prefabs.h"
#include "content/prefabs/fight_scene.h"
#include "content/prefabs/townsfolk.h"
#include "content/scenes/hub_stage_menu.h"
#include "content/scenes/arena_scene.h"
#include "content/ui/hud_box.h"
#include "content/ui/menu_widgets.h"
#include "content/ui/return_button.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/stages/ui/game_currency_display.h"
#include "game/ui/in_game_ui.h"

namespace content {

namespace {

constexpr float kGroundTop = -2;

struct DummySpot {
    const char* templateName;
    float x;
};

void PlaceDummies(std::initializer_list<DummySpot> spots) {
    for (const DummySpot& s : spots) {
        sky::SceneObject* source = sky::Templates::Get(s.templateName);
        if (!source) {
            sky::Log::Error(std::string("Training: no template named ") + s.templateName);
            continue;
        }
        sky::Instantiate(*source, {s.x, kGroundTop + 1, 0})->SetName(s.templateName);
    }
}

// The camera keeps inside this rectangle (a collider that touches nothing).
void CameraBounds(float halfWidth, float cameraSize) {
    sky::SceneObject* bounds = sky::SceneObject::Create("MainScene");
    bounds->SetTag("MainScene");
    const float bottom = kGroundTop - 2, top = kGroundTop - 1.5f + 2 * cameraSize;
    bounds->transform()->SetPosition({0, (bottom + top) / 2, 0});
    auto* box = bounds->AddComponent<sky::BoxCollider2D>();
    box->SetSize({2 * halfWidth + 2, top - bottom});
    box->SetEnabled(false);
}

// The way back, top middle (the HUD's pause button holds the corner), on its
// own canvas over the HUD.
void ReturnButton() {
    sky::SceneObject* canvas = MenuCanvas("TrainingCanvas", 15);
    ReturnToStageSelectButton(canvas->transform(), {0.5f, 1}, {96, 22}, {0, -6}, 11);
}

// "菲林 {0}" in the HUD's money text (its `UIList` entry 1).
void CurrencyCounter(sky::SceneObject* hud) {
    auto* ui = hud ? hud->GetComponent<InGameUI>() : nullptr;
    sky::SceneObject* money = ui && ui->UIList.size() > 1 ? ui->UIList[1].Get() : nullptr;
    auto* text = money ? money->GetComponent<sky::TextGraphic>() : nullptr;
    if (!text) {
        sky::Log::Warning("Training: the HUD has no money text; the currency is not shown");
        return;
    }
    if (money->GetComponent<GameCurrencyDisplay>()) return;
    const bool active = money->activeSelf();
    money->SetActive(false);  // the counter takes its text before its creation step
    money->AddComponent<GameCurrencyDisplay>()->currencyText = text;
    money->SetActive(active);
}

// The hub's doors out, beside its return button: the village street (the
// hero arrives at the street's start) and the stage select; and a sign by
// the first dummy that says what the dummies are for.
void HubWays() {
    PlaceSpeechBubble();
    PlaceDoor({-28.5f, kGroundTop, ScenesManager::Scene::SampleScene, "前往村口", {-56, -0.5f}});
    PlaceDoor({27, kGroundTop, ScenesManager::Scene::MainManu, "关卡选择"});
    PlaceSign(-23, kGroundTop, "木桩会还手，最右边的只记伤害", 18);
}

// The guide by the first dummy: talking to it opens the stage menu.
void HubGuide() {
    PlaceHubStageMenu();
    PlaceDialogueController();
    TownspersonDesc guide{"向导", -20, kGroundTop, "Dialogue/实战模拟区/向导", TownsfolkLook::Guide, true};
    guide.zoneWidth = 2.4f;  // clear of the sign beside it
    PlaceTownsperson(guide);
}

FightSceneDesc TrainingDesc(const char* name, float halfWidth) {
    FightSceneDesc d;
    d.name = name;
    d.heroes = ArenaHeroNames();
    d.groundTop = kGroundTop;
    d.halfWidth = halfWidth;
    d.heroStart = {-halfWidth + 4, kGroundTop + 1.5f, 0};
    d.background = {0.12f, 0.18f, 0.20f, 1};
    d.music = false;
    return d;
}

}  // namespace

void BuildTrainingHubScene(sky::Scene& scene) {
    FightSceneDesc d = TrainingDesc(kTrainingHubSceneName, 30);
    FightScene fight = BuildFightScene(scene, d);
    CameraBounds(d.halfWidth, d.cameraSize);
    PlaceDummies({{kDummyTemplate, -18}, {kDummyTemplate, -8}, {kDummyTemplate, 2}, {kStillDummyTemplate, 12}});
    ReturnButton();
    CurrencyCounter(fight.hud);
    HubWays();
    HubGuide();
}

void BuildPracticeScene(sky::Scene& scene) {
    FightSceneDesc d = TrainingDesc(kPracticeSceneName, 15);
    d.background = {0.16f, 0.16f, 0.22f, 1};
    BuildFightScene(scene, d);
    CameraBounds(d.halfWidth, d.cameraSize);
    PlaceDummies({{kDummyTemplate, -2}, {kDummyTemplate, 6}, {kStillDummyTemplate, 12}});
    ReturnButton();
}

void RegisterTrainingScenes() {
    RegisterFightSceneContent();
    RegisterExplorationPrefabs();
    RegisterTrainingDummyTemplates();
    RegisterDialogueTexts();
    sky::Scenes::Register(kTrainingHubSceneName, BuildTrainingHubScene);
    sky::Scenes::Register(kPracticeSceneName, BuildPracticeScene);
}

}  // namespace content
