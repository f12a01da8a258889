#pragma once
// The wave stages: "veved", the six-wave stage on a flat arena from x = -12 to
// 40, and the tower "爬塔", the same stage on stacked floors with a heavier
// wave table. Both are fight scenes (content/prefabs/fight_scene.h) with a
// `DivaruBattleStage` on their arena object showing the HUD's wave banner,
// and the stage's state in the run report ("stage": wave, living, completed,
// difficulty).
#include <vector>

#include "game/stages/divaru_battle_stage.h"

namespace sky {
class Scene;
}

namespace content {

inline constexpr const char* kWaveStageSceneName = "veved";
inline constexpr const char* kTowerSceneName = "爬塔";

// The seven monster kinds of both stages: 0, 1, 2 and 6 the common small
// enemies, 3 and 4 heavier ones, 5 the abyss mage with its summoner.
std::vector<DivaruBattleStage::Monster> WaveStageMonsters();
// The tower's six waves: the same kinds as the default table, in larger numbers.
std::vector<DivaruBattleStage::Wave> TowerWaves();

void BuildWaveStageScene(sky::Scene& scene);
void BuildTowerScene(sky::Scene& scene);
void RegisterWaveStageScenes();

}  // namespace content
