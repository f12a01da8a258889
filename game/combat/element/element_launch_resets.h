#pragma once
// Registers the launch reset of the gauge's scene-wide state (the shared
// overload cool-down), run once before the first scene and when a context ends.
void RegisterElementLaunchResets();
