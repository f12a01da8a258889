#include "game/enemies/composite/composite_launch_resets.h"

#include "engine/core/scene.h"
#include "game/enemies/composite/composite_dirt_clump.h"
#include "game/enemies/composite/composite_monster_leg.h"

void RegisterCompositeLaunchResets() {
    CompositeMonsterLeg::RegisterHooks();
    // The shadow's texture belongs to one engine: a rebuilt one makes its own.
    sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "enemies.CompositeDirtShadow",
                          [] { CompositeDirtClump::ResetShadowSprite(); });
}
