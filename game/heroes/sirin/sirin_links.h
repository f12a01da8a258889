#pragma once
// Fills the link slots that wait for the pyro hero's kit (the fire bonuses of
// the combatant base, the dash trail's pivot) and registers her pixel
// program; again before the first scene.
void RegisterSirinLinks();
