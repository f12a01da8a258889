#pragma once
// Virtual cameras: each describes a shot (what to follow, the lens, framing,
// noise and extensions); the brain on the real camera shows the live one.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace sky {

class CameraFraming;
class CameraNoise;

struct LensSettings {
    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

// Pipeline stages, in the order they run; Finalize is last.
enum class CameraStage { Body = 0, Aim = 1, Noise = 2, Finalize = 3 };

// The result of one virtual camera's update.
struct CameraState {
    Vec3 rawPosition;
    Vec3 positionCorrection;  // noise, offsets and confinement; not fed back into the next frame
    Quat rawOrientation = Quat::Identity();
    LensSettings lens;
    Vec3 CorrectedPosition() const { return rawPosition + positionCorrection; }
};

class VirtualCamera : public Behaviour {
public:
    SKY_COMPONENT(VirtualCamera)
    VirtualCamera() = default;

    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;  // kept for the shot's data; a 2D orthographic shot does not turn
    LensSettings lens;
    // Damping and noise use real time, so the shot moves during a pause.
    bool ignoreTimeScale = false;
    // Width over height of the camera that shows this shot; the brain keeps it current.
    float outputAspect = 16.0f / 9.0f;

    // Moves the shot to a place now; damping goes on from there (nothing eases into it).
    void ForceCameraPosition(const Vec3& position, const Quat& rotation);
    // Runs the pipeline: follow with framing, stage callbacks, noise, confinement.
    void UpdateCameraState(float deltaTime);
    const CameraState& state() const { return m_state; }
    CameraFraming* framing() const;
    CameraNoise* noise() const;
    // Live: enabled on an active object.
    bool IsLive() const { return isActiveAndEnabled(); }
    uint64_t activationSerial() const { return m_activationSerial; }

    void EnabledStep() override;
    void RemapRefs(RefRemap& remap) override { remap(follow, lookAt); }

private:
    void RunExtensions(CameraStage stage, float dt);
    void ClampLens();

    CameraState m_state;
    float m_noiseTime = 0;
    uint64_t m_activationSerial = 0;
};

}  // namespace sky
