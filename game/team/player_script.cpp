/*
 * Picks the hero data of the body with the lowest read order, passing over bodies that are no hero
 * or hold no data; on a tie the first one found stays, and without a match the result is null.
 */
#include "game/team/player_script.h"

#include "game/combat/mainbehavier.h"

std::shared_ptr<const HeroInfo> PlayerScript::InfoOf(const sky::SceneObject& hero) {
    HeroInfoPtr found;
    int foundOrder = 0;
    for (Mainbehavier* body : hero.GetComponents<Mainbehavier>()) {
        auto* script = dynamic_cast<PlayerScript*>(body);
        if (!script || !body->Info) continue;
        if (!found || script->InfoReadOrder() < foundOrder) {
            found = body->Info;
            foundOrder = script->InfoReadOrder();
        }
    }
    return found;
}
