#pragma once
// "ElementFight": a hero-like combatant and a training enemy on a strip of
// ground, a straw dummy in the pool of water behind the enemy. The combatant
// casts bolts of changing elements (water, wind, thunder, grass, fire, ice,
// rock), so the enemy's gauge reacts: a swirl wets the dummy and the charged
// enemy arcs over to it, blooms leave dendro cores that fire and thunder set
// off, and every reaction shows its effect. The enemy strikes back until one
// of them falls.
namespace content {

void RegisterElementFightScene();

}  // namespace content
