// The difficulty's factors on a boss body.
#include "game/combat/mainbehavier.h"
#include "game/stages/scenes_manager.h"

void ScenesManager::ApplyDifficultyToBody(Mainbehavier& boss) const {
    int d = SelectedDifficulty();
    boss.MaxHealth = boss.MaxHealth * GetMultiplier(bossHealthMultipliers, d);
    boss.health = boss.MaxHealth;
    boss.SetATK(boss.ATK() * GetMultiplier(bossAttackMultipliers, d));
    boss.restriction = boss.restriction * GetMultiplier(bossRestrictionMultipliers, d);
}

// The enemy body is written beside this file; until its header lands no caller
// can hand one over.
#if __has_include("game/combat/enemy.h")
#include "game/combat/enemy.h"

void ScenesManager::ApplyDifficultyToBoss(Enemy* boss) const {
    if (!boss || boss->enemyType != Enemy::EnemyType::Boss) return;
    ApplyDifficultyToBody(*boss);
}
#endif
