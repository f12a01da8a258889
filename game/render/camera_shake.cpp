/*
 * Displaces a virtual camera at random around a remembered local position until a timer runs out.
 * FrameStep counts the timer down and restores position and follow target at its end, while
 * PhysicsStep only adds further displacement.
 */
#include "game/render/camera_shake.h"

#include "engine/cameras/virtual_camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/render/render_launch_resets.h"

sky::Ref<CameraShake> CameraShake::instance;

void CameraShake::FirstFrameStep() {
    RegisterRenderLaunchResets();
    virtualCamera = gameObject()->GetComponent<sky::VirtualCamera>();
    instance = this;
}

void CameraShake::DestroyedStep() {
    // A later shake may have taken over `instance`, so it is cleared only while it still names
    // this one.
    if (instance.Id() == GetInstanceID()) instance = nullptr;
}

void CameraShake::ShakeCamera(float intensity, float duration) {
    // ShakeCamera(1, 0.5) therefore runs for 1 second within a radius of 1.2.
    shakeTimer = 2 * duration;
    shakeIntensity = 1.2f * intensity;
    if (!virtualCamera) virtualCamera = gameObject()->GetComponent<sky::VirtualCamera>();
    sky::VirtualCamera* vcam = virtualCamera.Get();
    if (vcam) {
        originalPos = vcam->transform()->localPosition();
        g = vcam->follow;
        vcam->follow = nullptr;
    }
    isshake = true;
}

void CameraShake::Jitter() {
    // Offsets start from the remembered position, not the current one, so they never add up to a
    // drift.
    if (sky::VirtualCamera* vcam = virtualCamera.Get())
        vcam->transform()->SetLocalPosition(originalPos + sky::Random::InsideUnitSphere() * shakeIntensity);
}

void CameraShake::FrameStep() {
    if (shakeTimer <= 0) return;
    shakeTimer -= sky::Time::UnscaledDeltaTime();
    Jitter();
    if (shakeTimer > 0) return;
    if (sky::VirtualCamera* vcam = virtualCamera.Get()) {
        vcam->transform()->SetLocalPosition(originalPos);
        vcam->follow = g;
    }
    isshake = false;
}

void CameraShake::PhysicsStep() {
    if (shakeTimer > 0) Jitter();
}
