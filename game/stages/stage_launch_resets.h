#pragma once
// The stage flow's static state, cleared once at launch before the first scene:
// the scene loader, the scene manager and the save-data manager.
void RegisterStageLaunchResets();
