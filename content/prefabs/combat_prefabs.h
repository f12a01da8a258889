#pragma once
// Projectile templates, one per flight kind, and the placeholder enemy.
namespace content {

// "ArrowShot", "MagicBulletShot", "BlankShot", "ContinuousZone", "ChargeWindShot",
// "GreatMeteor", "GroundQuake", "WindRain", "AmberVolley", "WindBlade",
// "WindHole", "Tornado", "FireBird", "FlyingSword"; names the "Ground" and
// "Enemy" layers when nothing has named them yet.
void RegisterProjectilePrefabs();

// "TrainingEnemy": an enemy body with a box, a body, a flash, an animator with
// "Idle" and "Attack" (a warning, a strike and the end as clip events) and a
// small brain that attacks a foe within reach while angry.
void RegisterEnemyPrefabs();

// "EnemyTrial": ground, a hero-like combatant that shoots magic bullets, and a
// training enemy that attacks it.
void RegisterEnemyTrialScene();

}  // namespace content
