#pragma once
// "ElementFight": a hero-like combatant and a training enemy on a strip of
// ground beside a pool of water. The combatant casts bolts of changing
// elements (water, grass, thunder, fire, ice, rock, wind), so the enemy's gauge
// reacts: blooms leave dendro cores that fire and thunder set off, and every
// reaction shows its effect. The enemy strikes back until one of them falls.
namespace content {

void RegisterElementFightScene();

}  // namespace content
