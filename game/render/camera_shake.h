#pragma once
// A second, simpler shake reached from scene events: jitters the virtual
// camera's local position for a while (real time) and takes its follow target
// away meanwhile, so the controller leaves the follow alone while `isshake`.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/transform.h"

class CameraShake : public sky::Behaviour {
    SKY_COMPONENT(CameraShake)

public:
    static sky::Ref<CameraShake> instance;  // the last to reach its first frame

    sky::Ref<sky::VirtualCamera> virtualCamera;
    float shakeTimer = 0;
    float shakeIntensity = 0;
    sky::Vec3 originalPos;
    bool isshake = false;
    sky::Ref<sky::Transform> g;

    void FirstFrameStep() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override { remap(virtualCamera, g); }

    void ShakeCamera(float intensity, float duration);

private:
    void Jitter();
};
