/*
 * Builds the object trees for a battle scene's camera and its sound. Two fill functions do the
 * work on a given root, and both the Build functions and the registered templates call them, so a
 * rig has the same contents either way. The Build functions create and name the root themselves,
 * and BuildCameraRig lets the caller choose view size and bounds, where the template uses fixed
 * ones.
 */
#include "content/prefabs/camera_rig.h"

#include "content/audio/placeholder_sounds.h"
#include "content/effects/pixel_art.h"
#include "engine/audio/audio_source.h"
#include "engine/cameras/camera_brain.h"
#include "engine/cameras/camera_components.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/render/audio_manager.h"
#include "game/render/camera_shake.h"
#include "game/render/cameramain.h"
#include "game/render/entity_render_texture_pixelator.h"
#include "game/render/sound_manager.h"

namespace content {
namespace {

// The entity pixelation on the main camera: the capture camera "Pixel Cam"
// (drawn on request only) and under it the quad "Square" that shows the capture.
void AddEntityPixelator(sky::SceneObject& mainCamera) {
    sky::SceneObject* pixelCam = sky::SceneObject::Create("Pixel Cam", mainCamera.transform());
    auto* capture = pixelCam->AddComponent<sky::Camera>();
    // Disabled so that it does not draw by itself every frame alongside the main camera.
    capture->SetEnabled(false);
    capture->rendererIndex = EntityRenderTexturePixelator::EntityRendererIndex;
    sky::SceneObject* square = sky::SceneObject::Create("Square", pixelCam->transform());
    auto* quad = square->AddComponent<sky::SpriteRenderer>();
    quad->SetSprite(BlockSprite("EntityPixelQuad", 1, 1, {255, 255, 255, 255}, 1));
    quad->SetSortingLayerName("Entity");
    // Hidden at first, so the plain white block does not show in the scene before there is a
    // capture to display.
    quad->SetEnabled(false);
    mainCamera.AddComponent<EntityRenderTexturePixelator>();
}

// The virtual camera and the real camera are siblings under the root. Both get the same
// orthographic size, so they agree on the view from the start.
void FillCameraRig(sky::SceneObject& root, float size, sky::Vec2 boundsMin, sky::Vec2 boundsMax) {
    sky::SceneObject* shot = sky::SceneObject::Create("CM vcam", root.transform());
    auto* vcam = shot->AddComponent<sky::VirtualCamera>();
    vcam->lens.orthographicSize = size;
    auto* framing = shot->AddComponent<sky::CameraFraming>();
    framing->xDamping = 0.3f;
    framing->yDamping = 0.5f;
    auto* noise = shot->AddComponent<sky::CameraNoise>();
    // Only the kind of noise is chosen here; its other settings keep the component's defaults.
    noise->profile = sky::NoiseProfile::Perlin;
    auto* confiner = shot->AddComponent<sky::CameraConfiner2D>();
    confiner->boundsMin = boundsMin;
    confiner->boundsMax = boundsMax;
    shot->AddComponent<CameraShake>();

    sky::SceneObject* cam = sky::SceneObject::Create("Main Camera", root.transform());
    cam->SetTag("MainCamera");
    // Sprites lie on the plane z = 0, so the camera stands 10 units off it to have them in view.
    cam->transform()->SetLocalPosition({0, 0, -10});
    cam->AddComponent<sky::Camera>()->orthographicSize = size;
    cam->AddComponent<sky::CameraBrain>();
    auto* controller = cam->AddComponent<Cameramain>();
    // The controller needs the virtual camera's object, which is why the shot is built before the
    // main camera.
    controller->virtualCameraObject = shot;
    AddEntityPixelator(*cam);
}

// The sound manager sits on the root, while the audio manager has a child of its own, with an
// audio source beside it.
void FillSoundRig(sky::SceneObject& root) {
    root.AddComponent<SoundManager>();
    sky::SceneObject* music = sky::SceneObject::Create("AudioManager", root.transform());
    music->AddComponent<sky::AudioSource>();
    auto* manager = music->AddComponent<AudioManager>();
    manager->sounds.push_back({"battle", MusicLoop(), 0.6f, 1.0f, nullptr, Audio::Type::attack});
}

}  // namespace

sky::SceneObject* BuildCameraRig(float orthographicSize, sky::Vec2 boundsMin, sky::Vec2 boundsMax) {
    sky::SceneObject* root = sky::SceneObject::Create("CameraRig");
    FillCameraRig(*root, orthographicSize, boundsMin, boundsMax);
    return root;
}

sky::SceneObject* BuildSoundRig() {
    sky::SceneObject* root = sky::SceneObject::Create("SoundManager");
    FillSoundRig(*root);
    return root;
}

void RegisterPresentationContent() {
    sky::Templates::Register("CameraRig", [](sky::SceneObject& root) {
        // A template takes no arguments, so these values are fixed: a view of size 6 inside a
        // rectangle 60 wide and 30 high. A scene with other bounds calls BuildCameraRig.
        FillCameraRig(root, 6, {-30, -10}, {30, 20});
    });
    sky::Templates::Register("SoundRig", [](sky::SceneObject& root) { FillSoundRig(root); });
}

}  // namespace content
