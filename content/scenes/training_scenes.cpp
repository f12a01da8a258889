#include "content/scenes/training_scenes.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "content/enemies/training_dummy.h"
#include "content/prefabs/exploration_prefabs.h"
#include "content/prefabs/fight_scene.h"
#include "content/prefabs/townsfolk.h"
#include "content/scenes/hub_stage_menu.h"
#include "content/scenes/arena_scene.h"
#include "content/scenes/effects_showcase_cloth.h"
#include "content/scenes/effects_showcase_props.h"
#include "content/scenes/element_fight_looks.h"
#include "content/scenes/filter_presets.h"
#include "content/scenes/spawn_terminal.h"
#include "content/ui/hud_box.h"
#include "content/ui/menu_widgets.h"
#include "content/ui/return_button.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/assets/resources.h"
#include "game/combat/element_text.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/dialogue/interaction_for_dialogue.h"
#include "game/stages/element_enchantment_station.h"
#include "game/stages/element_reaction_training_stage.h"
#include "game/stages/interactive_editor.h"
#include "game/ui/hero_info.h"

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
sky::Transform* ReturnButton() {
    sky::SceneObject* canvas = MenuCanvas("TrainingCanvas", 15);
    ReturnToStageSelectButton(canvas->transform(), {0.5f, 1}, {96, 22}, {0, -6}, 11);
    return canvas->transform();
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

// The guide by the first dummy: talking to it opens the stage menu. It wears
// a skirt and a scarf that sway as it turns, and a wind streak trails it.
void HubGuide() {
    PlaceHubStageMenu();
    PlaceDialogueController();
    TownspersonDesc guide{"向导", -20, kGroundTop, "Dialogue/实战模拟区/向导", TownsfolkLook::Guide, true};
    guide.zoneWidth = 2.4f;  // clear of the sign beside it
    InteractionForDialogue* zone = PlaceTownsperson(guide);
    sky::Transform* figure = zone->transform();
    sky::Transform* body = figure->Find("Body");
    if (!body) return;
    DressInCloth(figure, body, {0.5f, 1.19f, 10, 16});
    BuildShowcaseWindStreak(figure, body);
}

// The hub's dressing: a banner by the entrance, a curtain on the back wall,
// dust in the light, the station crystals by the terminal, and the screen
// filters in a row under the return button, clear of the HUD's bars and
// buttons along the bottom, their captions large enough to read.
void HubDressing(sky::Transform* canvas) {
    BuildShowcaseBanner({-27, kGroundTop, 0});
    BuildShowcaseCurtain({19, kGroundTop + 4.2f, 0});
    BuildShowcaseDust({-10, kGroundTop + 2.5f, 0});
    BuildShowcaseCrystals({-24, kGroundTop, 0});
    BuildFilterPresets(canvas, canvas, {{0.5f, 1}, {-88, -32}, {44, 0}, {40, 16}, 10});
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
    PlaceSpawnTerminal(-25.3f, kGroundTop, false);  // where the hero enters, before the sign
    sky::Transform* canvas = ReturnButton();
    HudCurrencyCounter(fight.hud);
    HubWays();
    HubGuide();
    HubDressing(canvas);
}

void BuildPracticeScene(sky::Scene& scene) {
    FightSceneDesc d = TrainingDesc(kPracticeSceneName, 15);
    d.background = {0.16f, 0.16f, 0.22f, 1};
    BuildFightScene(scene, d);
    CameraBounds(d.halfWidth, d.cameraSize);
    PlaceDummies({{kDummyTemplate, -2}, {kDummyTemplate, 6}, {kStillDummyTemplate, 12}});
    PlaceSpawnTerminal(-13, kGroundTop, true);
    ReturnButton();
}

// ---- the element reaction stage ----

namespace {

using E = Mainbehavier::Element;

constexpr float kHallHalfWidth = 40;

// Keeps an element on its combatant, as a scene's water or overgrowth would:
// a hit without damage that only applies the element, every few seconds.
class ElementAuraKeeper final : public sky::Behaviour {
public:
    SKY_COMPONENT(ElementAuraKeeper)
    E element = E::水;
    float interval = 3;

    void FirstFrameStep() override { StartRoutine(Keep()); }

private:
    sky::Routine Keep() {
        while (true) {
            auto* body = gameObject()->GetComponent<Mainbehavier>();
            if (body && body->health > 0) body->gethit(0, 0, 0, element, Mainbehavier::hitmode::q轻击, 0, true);
            co_await sky::Wait::Seconds(interval);
        }
    }
};

void PlaceStations(ElementReactionTrainingStage& stage) {
    const E order[] = {E::火, E::水, E::冰, E::雷, E::风, E::岩, E::草};
    float x = -24;
    for (E element : order) {
        const std::string name = EnumName(element);
        InteractiveEditor* point = PlaceInteractionPoint(("Station_" + name).c_str(), {x, kGroundTop}, {3, 3},
                                                         CrystalSprite(Mainbehavier::getcolorcode(element)),
                                                         "切换附魔：" + name);
        auto* station = point->gameObject()->AddComponent<ElementEnchantmentStation>();
        station->stage = &stage;
        station->element = element;
        point->interactionMethods.push_back({ElementEnchantmentStation::kEnchantMethod, point->gameObject()});
        x += 6;
    }
}

// Three still dummies: one kept wet in a pool, one overgrown, one bare.
void PlaceReactionDummies() {
    BuildWaterPool({16.5f, 21.5f}, kGroundTop);
    PlaceDummies({{kStillDummyTemplate, 19}, {kStillDummyTemplate, 27}, {kStillDummyTemplate, 35}});
    const struct {
        float x;
        E element;
    } auras[] = {{19, E::水}, {27, E::草}};
    for (sky::SceneObject* o : sky::FindAllWithTag("enemy"))
        for (const auto& a : auras)
            if (std::fabs(o->transform()->position().x - a.x) < 0.01f) {
                o->SetName(std::string(kStillDummyTemplate) + "·" + EnumName(a.element));
                o->AddComponent<ElementAuraKeeper>()->element = a.element;
            }
}

ElementReactionTrainingStage* PlaceStageScript() {
    sky::SceneObject* canvas = MenuCanvas("ElementStageCanvas", 14);
    // A backing of its own: the dummies' meters stand tall behind it.
    sky::Image* box = MenuPanel("InstructionsBox", canvas->transform(), {0.5f, 1}, {392, 36}, {0, -30},
                                {96, 108, 140, 255}, {16, 20, 32, 235});
    sky::Text* text = MenuLabel("Instructions", box->transform(), {0.5f, 0.5f}, {384, 30}, {0, 0}, "", 11);
    sky::SceneObject* o = sky::SceneObject::Create("ElementReactionStage");
    o->SetActive(false);  // its fields are set before its creation step
    auto* stage = o->AddComponent<ElementReactionTrainingStage>();
    stage->instructions = text;
    stage->trainingHeroInfo = sky::Resources::Load<HeroInfo>(kElementStageHeroInfo);
    o->SetActive(true);
    return stage;
}

}  // namespace

void BuildElementReactionStage(sky::Scene& scene) {
    FightSceneDesc d = TrainingDesc(ElementReactionTrainingStage::StageName, kHallHalfWidth);
    d.heroes = {kElementStageHero};  // the training hero, whatever team was chosen
    d.committedTeam = false;
    d.background = {0.10f, 0.14f, 0.22f, 1};
    BuildFightScene(scene, d);
    CameraBounds(d.halfWidth, d.cameraSize);
    ReturnButton();
    PlaceSpeechBubble();
    PlaceStations(*PlaceStageScript());
    PlaceReactionDummies();
    PlaceDoor({-34, kGroundTop, ScenesManager::Scene::实战模拟区, "返回实战模拟区"});
    PlaceDoor({38.5f, kGroundTop, ScenesManager::Scene::MainManu, "关卡选择"});
}

void RegisterTrainingScenes() {
    RegisterFightSceneContent();
    RegisterExplorationPrefabs();
    RegisterTrainingDummyTemplates();
    RegisterDialogueTexts();
    RegisterSpawnTerminalTemplates();
    RegisterOlderHeroContent();
    sky::Scenes::Register(kTrainingHubSceneName, BuildTrainingHubScene);
    sky::Scenes::Register(kPracticeSceneName, BuildPracticeScene);
    sky::Scenes::Register(ElementReactionTrainingStage::StageName, BuildElementReactionStage);
}

}  // namespace content
