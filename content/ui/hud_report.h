#pragma once
// What the HUD adds to the run report (the headless summary line): the
// platform, the hero on the field with its position, the switches seen, the
// damage the team has dealt, whether gameplay is paused and the panel lock
// count. It rides on the persistent HUD, so every scene with one reports it.
namespace sky {
class SceneObject;
}

namespace content {

void AddHudReport(sky::SceneObject& hud);

}  // namespace content
