/*
 * Turns a virtual camera's transform, lens and components into the CameraState that the brain
 * shows. Each update rebuilds the state from the transform, applies framing, then runs the
 * extension stages with noise between Aim and Noise. The raw position is written back to the
 * transform, which is thus the memory that damping relies on between frames.
 */
#include "engine/cameras/virtual_camera.h"

#include <cmath>

#include "engine/cameras/camera_components.h"
#include "engine/cameras/camera_director_module.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace sky {

namespace {
constexpr float kSmallestLens = 0.01f;
}

// Every enabling takes a new, higher serial, so the camera enabled last counts as the newest. The
// state is filled here so that it holds a real place before the first update.
void VirtualCamera::EnabledStep() {
    CameraDirectorModule& m = Engine::Current().Module<CameraDirectorModule>();
    m.RegisterCamera(*this);
    m_activationSerial = m.NextActivationSerial();
    m_state.rawPosition = transform()->position();
    m_state.rawOrientation = transform()->rotation();
    m_state.lens = lens;
}

CameraFraming* VirtualCamera::framing() const { return gameObject()->GetComponent<CameraFraming>(); }
CameraNoise* VirtualCamera::noise() const { return gameObject()->GetComponent<CameraNoise>(); }

// The transform must be set too, since the next update reads its starting place from there and
// would otherwise undo the move.
void VirtualCamera::ForceCameraPosition(const Vec3& position, const Quat& rotation) {
    transform()->SetPositionAndRotation(position, rotation);
    m_state.rawPosition = position;
    m_state.rawOrientation = rotation;
    m_state.positionCorrection = {};
}

void VirtualCamera::ClampLens() {
    LensSettings& l = m_state.lens;
    float& size = l.orthographicSize;
    // Written as a negated test so that NaN is caught as well; infinity passes it and needs the
    // second check. The state's copy is changed, not the lens field.
    if (!(size > 0) || !std::isfinite(size)) {
        Log::WarningOnce("cameras.lens." + gameObject()->name(),
                         "VirtualCamera \"" + gameObject()->name() + "\": lens size " + std::to_string(size) +
                             " is not positive; using " + std::to_string(kSmallestLens), this);
        size = kSmallestLens;
    }
    if (CameraFraming* f = framing(); f && f->isActiveAndEnabled() && size < f->minimumOrthoSize)
        size = std::max(kSmallestLens, f->minimumOrthoSize);
    if (!(l.fieldOfView > 0) || !std::isfinite(l.fieldOfView)) l.fieldOfView = kSmallestLens;
}

void VirtualCamera::RunExtensions(CameraStage stage, float dt) {
    for (CameraExtension* e : gameObject()->GetComponents<CameraExtension>()) {
        if (!e->isActiveAndEnabled()) continue;
        Engine::Current().Guard(e, "camera extension", [&] { e->PostPipelineStageCallback(*this, stage, m_state, dt); });
    }
}

void VirtualCamera::UpdateCameraState(float dt) {
    m_state.rawPosition = transform()->position();
    m_state.rawOrientation = transform()->rotation();
    // Without this reset, last frame's noise and offsets would add up.
    m_state.positionCorrection = {};
    m_state.lens = lens;
    // Must come before framing, which scales its distances by the lens size.
    ClampLens();
    CameraFraming* f = framing();
    Transform* target = follow.Get();
    if (f && f->isActiveAndEnabled() && target)
        m_state.rawPosition = f->Frame(m_state.rawPosition, target->position() + f->trackedObjectOffset,
                                       m_state.lens.orthographicSize, outputAspect, dt);
    RunExtensions(CameraStage::Body, dt);
    RunExtensions(CameraStage::Aim, dt);
    if (CameraNoise* n = noise(); n && n->isActiveAndEnabled()) {
        // Summing scaled steps lets the gain change without a jump: after 10 s, going from gain 1
        // to 2 carries on from 10 instead of leaping to 20.
        m_noiseTime += dt * n->frequencyGain;
        m_state.positionCorrection += n->Offset(m_noiseTime) * n->amplitudeGain;
    }
    RunExtensions(CameraStage::Noise, dt);
    RunExtensions(CameraStage::Finalize, dt);
    if (!(m_state.lens.orthographicSize > 0)) ClampLens();  // an extension may have set a bad size
    // The shot keeps its raw place; corrections are re-applied each frame.
    if (transform()->position() != m_state.rawPosition) transform()->SetPosition(m_state.rawPosition);
}

}  // namespace sky
