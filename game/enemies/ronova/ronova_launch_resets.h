#pragma once
// The Ronova effects' shared state (materials, the cached artwork, the
// painter table, the hazards' line material, the
// tornado's sprite material) goes back to nothing at launch
// and when an engine context ends; also registers the effects' pixel programs.
void RegisterRonovaLaunchResets();
