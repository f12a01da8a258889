#pragma once
// The spawn terminal of the training scenes: a console on the floor whose
// interaction point ("刷怪终端") opens the enemy spawn panel on its own screen
// canvas. The panel lists every enemy template the game has, in the order of
// SpawnTerminalTemplateNames(); the copy appears 6 units right of the console.
// With authoredHealthField the panel root carries its own "最大血量输入"
// field (the panel finds it); without, the panel builds it.
#include <string>
#include <vector>

class EnemySpawnPanel;

namespace content {

inline constexpr const char* kSpawnTerminalPrompt = "刷怪终端";
inline constexpr const char* kSpawnPanelName = "刷怪面板";
inline constexpr const char* kSpawnCanvasName = "SpawnTerminalCanvas";
// The training enemy as the terminal offers it: its bar and element icons
// shown, awake and walking in to the hero like a fight scene's enemy.
inline constexpr const char* kTerminalTrainingEnemy = "训练敌人";

// The enemy templates offered, training enemy first, then the small enemies,
// the abyss mage and the bosses; names without a template are left out.
const std::vector<std::string>& SpawnTerminalTemplateNames();

EnemySpawnPanel* PlaceSpawnTerminal(float x, float floorY, bool authoredHealthField);

// The terminal's own templates; idempotent.
void RegisterSpawnTerminalTemplates();

}  // namespace content
