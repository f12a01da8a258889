#pragma once
// Registers the launch resets of the small enemies' static state: the patrol
// marks the Skitterlings have read.
void RegisterSmallEnemyLaunchResets();
