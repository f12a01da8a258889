#pragma once

namespace content {

// A small scene that exercises the engine core: objects that move, a routine,
// a delayed call and a change to a second scene.
void RegisterDemoScene();

}  // namespace content
