#include "game/robin/robin_launch_resets.h"

#include "engine/core/scene.h"
#include "game/robin/robin_note_flight_effects.h"
#include "game/robin/robin_summon_effect.h"

namespace {
void DropSharedPixels() {
    RobinNoteFlightEffects::pixel.reset();
    RobinSummonEffect::pixel.reset();
}
}  // namespace

void RegisterRobinLaunchResets() {
    static const bool registered = [] {
        sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "robin.SharedPixels", DropSharedPixels);
        return true;
    }();
    (void)registered;
}
