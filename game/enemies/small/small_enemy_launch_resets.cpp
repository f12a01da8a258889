#include "game/enemies/small/small_enemy_launch_resets.h"

#include "engine/core/scene.h"
#include "game/enemies/small/skitterling.h"

void RegisterSmallEnemyLaunchResets() {
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "enemies.SkitterlingMarks",
                          [] { Skitterling::ResetMarks(); });
}
