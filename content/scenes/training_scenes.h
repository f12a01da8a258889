#pragma once
// The training scenes: the hub "实战模拟区", a wide hall with three
// counterattacking dummies and one that only measures, the currency counter
// and the way back to the stage select; and the practice room "实战演练" with
// two counterattacking dummies and one still one; both have the spawn
// terminal (spawn_terminal.h). The roster is the team committed in team
// selection, else the arena's heroes. And the element reaction stage
// "元素反应关卡": a long hall with seven element stations in a row (火 水 冰 雷
// 风 岩 草), three still dummies (one kept wet in a pool, one overgrown with
// grass), the stage's instructions and its training hero.
#include "content/heroes/older_heroes.h"

namespace sky {
class Scene;
}

namespace content {

inline constexpr const char* kTrainingHubSceneName = "实战模拟区";
inline constexpr const char* kPracticeSceneName = "实战演练";
// The element stage's training hero: the older melee hero, whose weapon
// takes the stations' elements.
inline constexpr const char* kElementStageHero = kZhuJueTemplate;
inline constexpr const char* kElementStageHeroInfo = kZhuJueInfoPath;

void BuildTrainingHubScene(sky::Scene& scene);
void BuildPracticeScene(sky::Scene& scene);
void BuildElementReactionStage(sky::Scene& scene);
void RegisterTrainingScenes();

}  // namespace content
