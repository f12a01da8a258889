#pragma once
// The stage flow's static state, cleared once at launch before the first scene:
// the scene loader, the scene manager, the save-data manager, the stage menu,
// the difficulty panel, the dialogue box and controller and the room-map
// managers. It also links the key bindings to the dialogue controller and the
// combat core to the room-map run (its coins).
void RegisterStageLaunchResets();
