#pragma once
// Projectile templates, one per flight kind, and the placeholder enemy.
namespace content {

// "ArrowShot", "MagicBulletShot", "BlankShot", "ContinuousZone", "ChargeWindShot",
// "GreatMeteor", "GroundQuake", "WindRain", "AmberVolley", "WindBlade",
// "WindHole", "Tornado", "FireBird", "FlyingSword"; names the "Ground" and
// "Enemy" layers when nothing has named them yet.
void RegisterProjectilePrefabs();

// "TrainingEnemy": a drawn club-wielding brute (enemy_sprites.h) with a box, a
// body, a flash, a club hit volume, an animator with "Idle", "Attack" (a
// warning, the club swing through StartAttacking and the end as clip events) and
// "Hurt" (on the stagger trigger), and a small brain that turns to a foe within
// reach and attacks while angry.
void RegisterEnemyPrefabs();

// "EnemyTrial": ground, a hero-like combatant that shoots magic bullets, and a
// training enemy that attacks it.
void RegisterEnemyTrialScene();

}  // namespace content
