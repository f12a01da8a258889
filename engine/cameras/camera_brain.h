#pragma once
// The camera director: the brain on a real camera shows the live virtual
// camera (highest priority; the newest on ties), cutting or blending between
// shots, and raises an event after each update of its camera.
//
// Implemented:
//   - virtual cameras: priority, follow and look-at targets, lens (orthographic
//     flag and size, field of view), forced position, real-time option
//   - framing: tracked offset, screen position, dead zone, damping per axis,
//     camera distance, minimum orthographic size (lowered for deep zooms)
//   - noise: Perlin or random jitter, amplitude and frequency gains
//   - extensions added at run time with a callback after every pipeline stage
//     (body, aim, noise, finalize), reading the state, adding corrections,
//     setting the lens; a camera-space offset and a 2D confiner from a collider's bounds
//   - the brain: live camera choice, cut or timed blend, a shot forced by a timeline,
//     updates every frame at any time scale (0 included), the post-update event
//     (raised after every update, also when no virtual camera is live)
//   - lens sizes at or below zero are clamped to a small positive size, with a log line
// Not yet:
//   - perspective aiming (look-at turns nothing), group framing, blend curves other than smooth
#include "engine/cameras/camera_components.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace sky {

class Camera;

class CameraBrain : public Behaviour {
public:
    SKY_COMPONENT(CameraBrain)
    CameraBrain() = default;

    // Seconds of a blend between shots; 0 cuts.
    float defaultBlendTime = 0;
    bool ignoreTimeScale = false;

    Camera* OutputCamera() const;
    VirtualCamera* ActiveVirtualCamera() const { return m_active.Get(); }
    bool IsBlending() const { return m_blendDuration > 0 && m_blendElapsed < m_blendDuration; }
    // A shot that wins over priorities while set (timeline camera shots); null clears it.
    void SetOverride(VirtualCamera* vcam);
    VirtualCamera* OverrideCamera() const { return m_override.Get(); }

    // Picks the live shot, updates it and writes the real camera. The director calls it each frame.
    void ManualUpdate(float scaledDelta, float unscaledDelta);

    // Raised after any brain has written its camera (the current engine's director).
    static Event<CameraBrain&>& CameraUpdated();

    void EnabledStep() override;
    void DisabledStep() override;

private:
    VirtualCamera* ChooseLive() const;
    void WriteLiveShot(VirtualCamera* live, Camera* cam, float dt, float scaledDelta, float unscaledDelta);

    Ref<VirtualCamera> m_active;
    Ref<VirtualCamera> m_override;
    CameraState m_blendFrom;
    float m_blendDuration = 0;
    float m_blendElapsed = 0;
    bool m_registered = false;
};

}  // namespace sky
