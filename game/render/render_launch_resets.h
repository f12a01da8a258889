#pragma once
// The static instances of this folder (hit feedback, camera controller, scene
// shake, audio and sound managers) are forgotten at launch and when an engine
// context ends, so the next context never reaches an object of the last one.
void ResetRenderServices();
// Registers the launch and shutdown resets once per process, and fills the links
// of other folders that this folder's services answer; every class here calls
// it when its first copy is created, and the game's registration calls it too.
void RegisterRenderLaunchResets();
