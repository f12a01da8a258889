#pragma once
// Plugs the reaction effects and electro arcs, the dendro cores, the crystal
// shards and the reaction flash into the gauge's hooks, and registers the core
// registry's launch reset. Called once from the game's launch.
void RegisterReactionEffectHooks();
