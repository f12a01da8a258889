#pragma once
// The game's own classes, one folder per subsystem.
namespace game {

// Registers the game's launch resets (classes with static state).
void RegisterLaunchResets();

}  // namespace game
