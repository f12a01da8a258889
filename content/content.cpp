#include "content/content.h"

#include "content/scenes/combat_trial_scene.h"
#include "content/scenes/demo_scene.h"
#include "content/scenes/stage_flow_scenes.h"

namespace content {

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterStageFlowScenes();  // first: the menu is the first scene of the build list
    RegisterDemoScene();
    RegisterCombatTrialScene();
}

}  // namespace content
