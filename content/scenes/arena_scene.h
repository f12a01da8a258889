#pragma once
// "Arena": the battle scene the game starts in. Ground with two one-way
// ledges, a game manager whose roster is the heroes 旅行者 and 白厄, the camera
// rig following the hero on the field, the combat HUD (bars, element icons,
// skill and ultimate buttons) and endless waves of enemies: the next wave
// comes once the last enemy has fallen. What happens (the hero on the field,
// its actions, waves, falls) is written to the log, lines starting "Arena: ".
#include <string>
#include <vector>

namespace sky {
class Scene;
}

namespace content {

inline constexpr const char* kArenaSceneName = "Arena";

// The roster by template name: "旅行者", then "白厄".
const std::vector<std::string>& ArenaHeroNames();

// Builds the arena with the given roster. A hero without a registered template
// is left out with an error line; with none left, the sample kit hero plays.
void BuildArenaScene(sky::Scene& scene, const std::vector<std::string>& heroNames);

void RegisterArenaScene();

} // namespace content
