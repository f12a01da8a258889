/*
 * Registers the Ronova pixel programs and hooks one reset function to two launch phases, before
 * the first scene and at shutdown. Both ends of a run therefore clear the same list of shared
 * state.
 */
#include "game/enemies/ronova/ronova_launch_resets.h"

#include "engine/core/scene.h"
#include "game/enemies/ronova/ronova_effect.h"
#include "game/enemies/ronova/ronova_hand_drawn_layer.h"
#include "game/enemies/ronova/ronova_feather_mist.h"
#include "game/enemies/ronova/ronova_hazard.h"
#include "game/enemies/ronova/ronova_judgment_stage.h"
#include "game/enemies/ronova/ronova_tornado.h"
#include "game/enemies/ronova/ronova_mask_library.h"
#include "game/enemies/ronova/ronova_shaders.h"

namespace {
// Clearing the cached library drops only this reference; a deck that still holds the library keeps
// it alive.
void ResetRonovaShared() {
    RonovaEffect::ResetShared();
    RonovaMaskLibrary::cached.reset();
    RonovaHandDrawnLayer::material.reset();
    RonovaHazard::ResetShared();
    RonovaTornado::ResetShared();
    RonovaFeatherMist::ResetShared();
    RonovaJudgmentStage::ResetShared();
}
}  // namespace

void RegisterRonovaLaunchResets() {
    // The static initialiser runs once per process, so repeated calls add no second pair of hooks.
    static const bool registered = [] {
        ronova_shaders::Register();
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "ronova.Shared", ResetRonovaShared);
        sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "ronova.Shared", ResetRonovaShared);
        return true;
    }();
    (void)registered;
}
