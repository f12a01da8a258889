#include "game/robin/robin_links.h"

#include "game/combat/combat_hooks.h"
#include "game/robin/robin_summoned_bird.h"
#include "game/team/controlable.h"
#include "game/team/team_combat_context.h"

void InstallRobinLinks() {
    CombatHooks::SummonOwner = [](Mainbehavier& m) -> Mainbehavier* {
        auto* bird = dynamic_cast<RobinSummonedBird*>(&m);
        return bird ? bird->Summoner() : nullptr;
    };
    TeamCombatContext::IsSummonedBird = [](const Mainbehavier& m) {
        return dynamic_cast<const RobinSummonedBird*>(&m) != nullptr;
    };
}
