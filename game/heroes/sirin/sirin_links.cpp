/*
 * Each call fills the hooks and registers the programs at once, and the first call also queues
 * both to run again before the first scene.
 */
#include "game/heroes/sirin/sirin_links.h"

#include "engine/core/scene.h"
#include "game/heroes/sirin/sirin.h"
#include "game/heroes/sirin/sirin_shaders.h"

void RegisterSirinLinks() {
    static const bool registered = [] {
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "heroes.Sirin", [] {
            西琳::InstallCombatHooks();
            sirin_shaders::Register();
        });
        return true;
    }();
    (void)registered;
    西琳::InstallCombatHooks();
    sirin_shaders::Register();
}
