/*
 * Fills function slots of the team and combat code with functions that know the Robin classes, so
 * that code can ask about kits and birds without naming their types.
 */
#include "game/robin/robin_links.h"

#include "game/combat/combat_hooks.h"
#include "game/robin/robin_kit.h"
#include "game/robin/robin_original_kit.h"
#include "game/robin/robin_summoned_bird.h"
#include "game/team/controlable.h"
#include "game/team/robin_switch_dodge.h"
#include "game/team/team_combat_context.h"

namespace {
// Every Robin kit turns a parry into its switch dodge; each kit answers for itself.
bool StartRobinKitDodge(sky::SceneObject& actor) {
    // On an actor with both kits only this one dodges, because the first match returns.
    if (auto* kit = actor.GetComponent<知更鸟>()) {
        kit->StartSwitchDodge();
        return true;
    }
    if (auto* kit = actor.GetComponent<知更鸟原>()) {
        kit->StartSwitchDodge();
        return true;
    }
    return false;
}
}  // namespace

void InstallRobinLinks() {
    RobinSwitchDodge::StartKitDodge = StartRobinKitDodge;
    CombatHooks::SummonOwner = [](Mainbehavier& m) -> Mainbehavier* {
        // The cast gives null for other creatures, so they have no summon owner.
        auto* bird = dynamic_cast<RobinSummonedBird*>(&m);
        return bird ? bird->Summoner() : nullptr;
    };
    TeamCombatContext::IsSummonedBird = [](const Mainbehavier& m) {
        return dynamic_cast<const RobinSummonedBird*>(&m) != nullptr;
    };
}
