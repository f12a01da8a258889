#pragma once
// The game manager's launch resets and the links that other classes read
// while it lives: the defeat test of the key bindings and the pause calls of
// the HUD's pause menu.
void RegisterGameManagerLaunchResets();
