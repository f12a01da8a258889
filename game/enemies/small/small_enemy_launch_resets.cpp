#include "game/enemies/small/small_enemy_launch_resets.h"

#include "engine/core/scene.h"
#include "game/enemies/small/skitterling.h"
#include "game/enemies/small/slime.h"

void RegisterSmallEnemyLaunchResets() {
    Slime::RegisterHooks(); // the gauge asks every creature for its native element
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "enemies.SkitterlingMarks",
                          [] { Skitterling::ResetMarks(); });
}
