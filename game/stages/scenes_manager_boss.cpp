// The difficulty's factors on a boss body.
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/scenes_manager.h"

void ScenesManager::ApplyDifficultyToBody(Mainbehavier& boss) const {
    int d = SelectedDifficulty();
    boss.MaxHealth = boss.MaxHealth * GetMultiplier(bossHealthMultipliers, d);
    boss.health = boss.MaxHealth;
    boss.SetATK(boss.ATK() * GetMultiplier(bossAttackMultipliers, d));
    boss.restriction = boss.restriction * GetMultiplier(bossRestrictionMultipliers, d);
}

// The enemy body answers whether it is a boss through the combat hooks, so
// this works for any body handed over (an Enemy converts to its base).
void ScenesManager::ApplyDifficultyToBoss(Mainbehavier* boss) const {
    if (!boss || !CombatHooks::IsBossBody || !CombatHooks::IsBossBody(*boss)) return;
    ApplyDifficultyToBody(*boss);
}
