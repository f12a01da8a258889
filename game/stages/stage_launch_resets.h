#pragma once
// The stage flow's static state, cleared once at launch before the first scene:
// the scene loader, the scene manager, the save-data manager, the stage menu,
// the difficulty panel and the dialogue box and controller. It also links the
// key bindings to the dialogue controller.
void RegisterStageLaunchResets();
