/*
 * Drives the output camera on its object from whichever virtual camera should be live.
 * ManualUpdate picks the shot, starts a blend or a cut when the pick changes, has WriteLiveShot
 * update that shot and copy it to the camera, and then raises the shared update event. Candidates
 * come from the director module, where the brain itself is registered while enabled.
 */
#include "engine/cameras/camera_brain.h"

#include <algorithm>

#include "engine/cameras/camera_director_module.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace sky {

Event<CameraBrain&>& CameraBrain::CameraUpdated() { return Engine::Current().Module<CameraDirectorModule>().cameraUpdated; }

void CameraBrain::EnabledStep() {
    if (m_registered) return;
    Engine::Current().Module<CameraDirectorModule>().RegisterBrain(*this);
    m_registered = true;
}

void CameraBrain::DisabledStep() {
    if (!m_registered) return;
    if (auto* m = Engine::Current().FindModule<CameraDirectorModule>()) m->UnregisterBrain(*this);
    m_registered = false;
}

Camera* CameraBrain::OutputCamera() const { return gameObject()->GetComponent<Camera>(); }

void CameraBrain::SetOverride(VirtualCamera* vcam) { m_override = Ref<VirtualCamera>(vcam); }

VirtualCamera* CameraBrain::ChooseLive() const {
    // A live override beats any priority. One that is not live is passed over but kept, so it
    // takes effect again once live.
    if (VirtualCamera* o = m_override.Get(); o && o->IsLive()) return o;
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& r : Engine::Current().Module<CameraDirectorModule>().cameras()) {
        VirtualCamera* v = r.Get();
        if (!v || !v->IsLive()) continue;
        // Highest priority wins, and a tie goes to the later activation: at equal priority, serial
        // 7 beats serial 3.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationSerial() > best->activationSerial()))
            best = v;
    }
    return best;
}

void CameraBrain::ManualUpdate(float scaledDelta, float unscaledDelta) {
    Camera* cam = OutputCamera();
    VirtualCamera* live = ChooseLive();
    float dt = ignoreTimeScale ? unscaledDelta : scaledDelta;
    if (live != m_active.Get()) {
        // Blending needs a previous shot that still exists, so the first shot, or one following a
        // destroyed camera, cuts.
        bool blend = m_active.Alive() && live && defaultBlendTime > 0 && cam;
        if (blend) {
            m_blendFrom = {};
            // Starts from the camera's present pose, not the old shot's state, so a switch in the
            // middle of a blend continues from what is on screen.
            m_blendFrom.rawPosition = cam->transform()->position();
            m_blendFrom.rawOrientation = cam->transform()->rotation();
            m_blendFrom.lens.orthographic = cam->orthographic;
            m_blendFrom.lens.orthographicSize = cam->orthographicSize;
            m_blendFrom.lens.fieldOfView = cam->fieldOfView;
        }
        m_blendDuration = blend ? defaultBlendTime : 0;
        m_blendElapsed = 0;
        m_active = Ref<VirtualCamera>(live);
    }
    // With no live shot the camera keeps where it is, but the update still
    // happened: listeners that follow the camera (parallax layers) hear of it.
    if (live) WriteLiveShot(live, cam, dt, scaledDelta, unscaledDelta);
    // Raised after the camera is written, so listeners read this update's pose.
    CameraUpdated().RaiseWith([this](auto&& call) { Engine::Current().Guard(this, "camera updated", call); }, *this);
}

void CameraBrain::WriteLiveShot(VirtualCamera* live, Camera* cam, float dt, float scaledDelta,
                                float unscaledDelta) {
    // Stored before UpdateCameraState, so the shot updates with the camera's current aspect.
    if (cam) live->outputAspect = cam->aspect();
    // The shot's own setting picks its time step. The brain's choice, dt, only paces the blend, so
    // the two may run on different clocks.
    live->UpdateCameraState(live->ignoreTimeScale ? unscaledDelta : scaledDelta);
    CameraState out = live->state();
    if (IsBlending()) {
        m_blendElapsed += std::max(0.0f, dt);
        float u = std::clamp(m_blendElapsed / m_blendDuration, 0.0f, 1.0f);
        // Smoothstep eases both ends of the blend: u = 0.25 gives about 0.156 and 0.5 gives 0.5.
        float s = u * u * (3 - 2 * u);
        Vec3 from = m_blendFrom.CorrectedPosition();
        // The blended position is stored as an offset from rawPosition. Only this local state
        // changes, so the virtual camera's own state stays unblended.
        out.positionCorrection = Vec3::Lerp(from, out.CorrectedPosition(), s) - out.rawPosition;
        // Fades out the size difference: from 8 to 4 at s = 0.25 gives 4 + 4 x 0.75 = 7.
        out.lens.orthographicSize += (m_blendFrom.lens.orthographicSize - out.lens.orthographicSize) * (1 - s);
    }
    if (cam) {
        cam->transform()->SetPositionAndRotation(out.CorrectedPosition(), out.rawOrientation);
        cam->orthographic = out.lens.orthographic;
        cam->orthographicSize = out.lens.orthographicSize;
        cam->fieldOfView = out.lens.fieldOfView;
        cam->nearClipPlane = out.lens.nearClipPlane;
        cam->farClipPlane = out.lens.farClipPlane;
    }
}

}  // namespace sky
