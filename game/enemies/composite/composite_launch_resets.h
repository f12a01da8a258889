#pragma once
// The composite monster's launch set-up: the projectile hooks of its legs and
// the reset of the dirt clumps' shared shadow when an engine context ends.
void RegisterCompositeLaunchResets();
