/*
 * Zeroes the shared overload cool-down at both ends of a run, so no leftover seconds block the
 * next run's blasts.
 */
#include "game/combat/element/element_launch_resets.h"

#include "engine/core/scene.h"
#include "game/combat/element/globle.h"

void RegisterElementLaunchResets() {
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "combat.Element", [] { Globle::Reset(); });
    sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "combat.Element", [] { Globle::Reset(); });
}
