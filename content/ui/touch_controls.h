#pragma once
// The touch layout of the combat HUD: the on-screen stick in the lower left
// and the action buttons in the lower right.
namespace sky {
class SceneObject;
}

namespace content {

// Lays the touch controls onto a HUD canvas object under a child
// "TouchControls", which is shown only on a phone. On a phone the canvas gets a
// raycaster and the scene an event system when they lack one, and skill and
// ultimate buttons the HUD already has (the images tagged "E" and "Q" that the
// hero body binds) become touch buttons themselves; missing ones are made in
// the touch layout. Returns the layout's root; none (logged) without a canvas.
sky::SceneObject* BuildTouchControls(sky::SceneObject* canvas);

}  // namespace content
