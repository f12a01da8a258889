/*
 * On its first frame a summon finds its own combatant and, through the object tagged
 * GameController, the manager whose reaction templates it copies into its slots; without a manager
 * the slots stay as they are.
 */
#include "game/team/older/summons.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/combat/mainbehavier.h"
#include "game/team/gamemanager.h"

void Summons::RemapRefs(sky::RefRemap& remap) { remap(ElementR, Gamemanager, GameController, maincode); }

// Slots 0, 1, 2 take the manager's reaction templates 1, 2, 0; a short table
// leaves the missing slots empty.
void Summons::FirstFrameStep() {
    maincode = gameObject()->GetComponent<Mainbehavier>();
    GameController = sky::FindWithTag("GameController");
    Gamemanager = GameController ? GameController->GetComponent<gamemanager>() : nullptr;
    gamemanager* gm = Gamemanager.Get();
    if (!gm) return;
    constexpr size_t kFrom[] = {1, 2, 0};
    for (size_t slot = 0; slot < 3; ++slot) {
        // Guards the read from the manager's table: with two templates, slot 0 gets number 1, then
        // slot 1 asks for number 2, which logs the error and ends the filling.
        if (kFrom[slot] < gm->ElementReaction.size()) {
            ElementR[slot] = gm->ElementReaction[kFrom[slot]];
        } else {
            sky::Log::Error("A summon's game manager holds fewer than three reaction templates", this);
            return;
        }
    }
}
