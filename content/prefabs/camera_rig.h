#pragma once
// The camera rig of a battle scene: the main camera (tagged "MainCamera") with
// its brain and the controller, and the virtual camera with framing, noise,
// the bounds confiner and the scene-event shake; the main camera carries the
// entity pixelation with its capture camera "Pixel Cam" and quad "Square". Also the sound rig: the
// scene's sound manager and the audio manager with its music cue.
#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace content {

// Builds the rig in the scene being built; the view is kept inside the
// rectangle [boundsMin, boundsMax] until a "MainScene" collider takes over.
sky::SceneObject* BuildCameraRig(float orthographicSize, sky::Vec2 boundsMin, sky::Vec2 boundsMax);
sky::SceneObject* BuildSoundRig();
// Registers the templates "CameraRig" and "SoundRig".
void RegisterPresentationContent();

}  // namespace content
