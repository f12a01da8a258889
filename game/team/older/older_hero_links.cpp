/*
 * Stores captureless functions in static hooks, so that the combat and HUD code can ask about
 * older heroes without including their headers. Each one looks up its component when called and
 * answers false or empty if the hero lacks it.
 */
#include "game/team/older/older_hero_links.h"

#include <optional>

#include "engine/core/scene_object.h"
#include "game/combat/combat_hooks.h"
#include "game/team/older/player_main_code.h"
#include "game/team/older/zhujue.h"
#include "game/ui/player_controller.h"

void OlderHeroLinks::Install() {
    CombatHooks::HasSelectedElement = [](Mainbehavier& m) {
        const ZhuJue* hero = m.gameObject()->GetComponent<ZhuJue>();
        return hero && hero->HasSelectedElement();
    };
    CombatHooks::IsOlderMeleeHero = [](const sky::SceneObject& hero) {
        // The body alone is not enough, as other heroes are built on it too.
        return hero.GetComponent<玩家主要代码>() && hero.GetComponent<ZhuJue>();
    };
    CombatHooks::SetElementEnchantment = [](sky::SceneObject& hero, int element) {
        ZhuJue* driver = hero.GetComponent<ZhuJue>();
        return driver && driver->SetElementEnchantment(static_cast<Mainbehavier::Element>(element));
    };
    PlayerController::OlderBodyTeamEnergyRatio = [](sky::SceneObject& hero) -> std::optional<float> {
        if (const auto* body = hero.GetComponent<玩家主要代码>()) return body->TeamEnergyRatio();
        // Empty means "not an older body", which a ratio of 0 could not express.
        return std::nullopt;
    };
}
