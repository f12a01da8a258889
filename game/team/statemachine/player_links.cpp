// The links that wait for the state-machine hero, filled by the game's set-up.
#include <optional>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "game/combat/element/element_hooks.h"
#include "game/team/controlable.h"
#include "game/team/older/player_main_code.h"
#include "game/team/statemachine/player.h"
#include "game/ui/combat_button_icon_override.h"
#include "game/ui/player_controller.h"

namespace {

// The hero inside which the source sits: itself or a parent, inactive ones included.
Player* PlayerAround(Mainbehavier& source) {
    for (sky::Transform* t = source.transform(); t; t = t->parent())
        if (auto* hero = t->gameObject()->GetComponent<Player>()) return hero;
    return nullptr;
}

void InstallPlayerLinks() {
    ElementHooks::RecoverResourceFromReaction = [](Mainbehavier& source) {
        if (Player* hero = PlayerAround(source)) hero->RecoverResourceFromReaction();
    };
    PlayerController::PlayerBodyEnergy = [](sky::SceneObject& hero) -> std::optional<float> {
        if (auto* body = hero.GetComponent<Player>()) return body->energy;
        return std::nullopt;
    };
    // Each hero body answers for itself; any other owner keeps its icon while alive.
    CombatButtonIconOverride::CanUpdateCombatUI = [](const Mainbehavier& owner) {
        if (auto* hero = dynamic_cast<const Player*>(&owner)) return hero->CanUpdateCombatUI();
        if (auto* body = dynamic_cast<const Controlable*>(&owner)) return body->CanUpdateCombatUI();
        if (auto* older = dynamic_cast<const 玩家主要代码*>(&owner)) return older->CanUpdateCombatUI();
        return owner.health > 0;
    };
}

}  // namespace

void RegisterPlayerLinks() {
    static const bool registered = [] {
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "team.Player", [] { InstallPlayerLinks(); });
        return true;
    }();
    (void)registered;
    InstallPlayerLinks();
}
