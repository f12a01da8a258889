#pragma once
// Registers the launch resets of the combat UI's static state: the UI size
// read from the settings store before the first scene.
void RegisterUiLaunchResets();
