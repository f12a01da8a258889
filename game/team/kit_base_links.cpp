/*
 * Answers for the presentation code whether a unit is dashing, from the Dashing flag of a Player
 * or else of a Controlable; other units read as not dashing.
 */
#include "game/team/kit_base_links.h"

#include "engine/core/scene.h"
#include "game/render/presentation_links.h"
#include "game/team/controlable.h"
#include "game/team/statemachine/player.h"

void InstallKitBaseLinks() {
    PresentationLinks::IsDashing = [](Mainbehavier& unit) {
        if (auto* hero = dynamic_cast<Player*>(&unit)) return hero->Dashing;
        auto* body = dynamic_cast<Controlable*>(&unit);
        return body && body->Dashing;
    };
}

void RegisterKitBaseLinks() {
    // The static adds the launch hook once, however often this is called.
    static const bool registered = [] {
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "team.KitBase", [] { InstallKitBaseLinks(); });
        return true;
    }();
    (void)registered;
    InstallKitBaseLinks();
}
