#pragma once
// The builder of every battle scene. From a small description it places, in
// the scene being built:
//  - the ground: a tiled stone floor on the "Ground" layer, walls just outside
//    it and one-way ledges (jumped onto from below, dropped through with Down);
//  - the camera rig (kept inside its bounds) and the sound rig with its music;
//  - `ScenesManager` and a persistent `PlayerDataManager` when none lives;
//  - the game manager with the roster and its shared tables, the element-icon
//    pool, the floating numbers and the effect spawner;
//  - the HUD (content/ui/hud_template.h), which carries the scene's one
//    `PlayerInput`: the field hero's health bar, a team frame per member (at
//    least four), the skill "E" and ultimate "大招" frames, the touch
//    controls, the pause menu, the boss bar (hidden until a boss asks for it), and the battle summary panel
//    that `gamemanager::ShowBattleSummary` opens;
//  - the report of the fight, written into the run report (sky::RunReport):
//    "heroes" [{name, health, alive}], "enemiesAlive", "enemiesFallen",
//    "heroesFallen", "livingByTeam" {Enemy, Friend, Player: the living
//    combatants of each side}, "boss" {name, health, maxHealth, phase and the scene's own
//    boss facts} (only while a boss has been seen), "summaryShown", "currency"
//    (with a PlayerDataManager).
//
// A scene then adds its own combatants and directors:
//
//   void BuildMyStage(sky::Scene& scene) {
//       content::FightSceneDesc d;
//       d.name = "MyStage";                       // log lines "MyStage: ..."
//       d.heroes = {"旅行者", "白厄"};
//       d.ledges = {{{-7, 1.25f}, 5}};
//       content::BuildFightScene(scene, d);
//       content::SpawnFightEnemy("TrainingEnemy", {4, -0.5f, 0});  // enemy_builder.h
//   }
//
// Register the scene after RegisterFightSceneContent() (templates it uses).
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace sky {
class Scene;
class SceneObject;
class Transform;
}  // namespace sky
class gamemanager;
class Enemy;

namespace content {

// A one-way ledge: its top edge's middle point and its width.
struct FightLedge {
    sky::Vec2 top;
    float width = 5;
};

struct FightSceneDesc {
    // The scene's voice in the log ("Arena: 旅行者 takes the field").
    std::string name = "Fight";

    // The floor's top edge lies at groundTop and runs from -halfWidth to
    // +halfWidth; with walls, a wall stands just beyond each end.
    float groundTop = -2;
    float halfWidth = 18;
    bool floor = true;  // off: the scene lays its own ground
    bool walls = true;
    std::vector<FightLedge> ledges;
    // Stretches of x ([left, right]) left open in the floor: pits.
    std::vector<sky::Vec2> floorGaps;

    // The camera's orthographic size and the rectangle its view stays inside;
    // with both corners zero: the floor's width and one view tall above it.
    float cameraSize = 5;
    sky::Vec2 boundsMin{}, boundsMax{};
    sky::Color background{0.16f, 0.20f, 0.32f, 1};
    bool music = true;  // the sound rig's battle loop

    // The roster: hero template names in slot order. A name without a
    // template is skipped with one error line; when none is left, the sample
    // kit hero plays. With committedTeam, a team committed by team selection
    // plays in the roster's place. Without names and without committedTeam
    // the scene has no roster and no hero HUD (a trial with its own
    // combatants); a player-side combatant it places is the manager's team.
    std::vector<std::string> heroes;
    bool committedTeam = true;
    sky::Vec3 heroStart{-4, -0.5f, 0};  // where the field hero enters

    int elementIcons = 8;  // the element-icon pool's first fill
    // More under the HUD's pause panel, placed before the HUD sets itself up.
    std::function<void(sky::Transform& pausePanel)> pausePanelExtras;

    // The boss's phase for the report; none leaves "phase" out.
    std::function<std::optional<int>(const Enemy& boss)> bossPhase;
    // More of the boss for the report, each under its own key ("stance": "side").
    using BossFacts = std::vector<std::pair<std::string, std::variant<int, std::string>>>;
    std::function<BossFacts(const Enemy& boss)> bossFacts;
};

// What the builder placed, for the scene's own set-up.
struct FightScene {
    gamemanager* manager = nullptr;
    sky::SceneObject* hud = nullptr;         // the HUD canvas
    sky::SceneObject* mainCamera = nullptr;  // tagged "MainCamera"
    sky::SceneObject* floor = nullptr;
    int teamSize = 0;                        // the roster slots the game manager fills
};

FightScene BuildFightScene(sky::Scene& scene, const FightSceneDesc& desc);

// The HUD's money text (its `InGameUI::UIList` entry 1) as the currency
// counter: shown in the training hub and the room map, hidden elsewhere.
void HudCurrencyCounter(sky::SceneObject* hud);

// A stretch of the tiled stone floor from left to right, its top edge at
// `top`, `depth` units deep, on the "Ground" layer (a cellar, a lower level).
sky::SceneObject* BuildStoneFloor(float left, float right, float top, float depth);

// The templates the builder and fight scenes use: the manager's tables,
// projectiles, enemies, numbers and effects, bars, icons, the summary panel.
void RegisterFightSceneContent();

}  // namespace content
