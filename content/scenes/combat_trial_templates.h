#pragma once
#include <functional>

class gamemanager;

// The templates the CombatTrial scene's game manager hands its combatants.
namespace content {

// "HitSpark": a small burst of weapon particles.
void RegisterCombatTrialTemplates();

// What every fight scene places: the templates above (the manager's reaction
// and hit-particle tables), the projectiles and the enemies.
void RegisterFightPrefabs();

// A game manager tagged "GameController" with the tables every combatant takes
// at set-up (ground masks, reaction templates, hit particles), the element-icon
// pool (unless the scene brings its own), the hit feedback, the floating
// numbers and the effect spawner beside it.
// groundLayer names the layer of the ground mask; configure, when given, sets
// the manager's fields before its creation step runs.
gamemanager* BuildFightManager(const char* groundLayer, bool withElementPool = true,
                               const std::function<void(gamemanager&)>& configure = {});

// A still main camera (tagged "MainCamera") looking at the origin.
void BuildFightCamera(float orthographicSize);

}  // namespace content
