#pragma once
// The Ronova fight's shared state (the effects' materials, the cached
// artwork, the painter table, the hazards' line material, the tornado's
// sprite material, the feather mist's particle materials) goes back to
// nothing at launch and when an engine context ends; also registers the
// effects' pixel programs.
void RegisterRonovaLaunchResets();
