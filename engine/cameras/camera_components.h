#pragma once
// The parts of a virtual camera that sit beside it on its object: framing
// (follow with dead zone, damping and offsets), noise, and extensions with a
// callback at every pipeline stage (an offset and a 2D confiner come built in).
#include "engine/cameras/virtual_camera.h"

namespace sky {

class Collider2D;

class CameraFraming : public Behaviour {
public:
    SKY_COMPONENT(CameraFraming)
    CameraFraming() = default;

    Vec3 trackedObjectOffset;
    float cameraDistance = 10.0f;  // the shot sits this far in front of the target (z - distance)
    float xDamping = 1.0f;         // seconds to cover nearly all of a gap; 0 snaps
    float yDamping = 1.0f;
    float screenX = 0.5f;          // where the target sits on screen (0..1)
    float screenY = 0.5f;
    float deadZoneWidth = 0;       // fractions of the view in which the target moves freely
    float deadZoneHeight = 0;
    // The lens never goes below this size while framing; lowered for deep zooms.
    float minimumOrthoSize = 1.0f;

    // Snaps the virtual camera beside it to a place, without damping.
    void ForceCameraPosition(const Vec3& position, const Quat& rotation);

    // The shot's position from the target's, the previous position and the step.
    Vec3 Frame(const Vec3& previous, const Vec3& target, float orthoSize, float aspect, float dt) const;
};

enum class NoiseProfile { Perlin, RandomJitter };

class CameraNoise : public Behaviour {
public:
    SKY_COMPONENT(CameraNoise)
    CameraNoise() = default;

    NoiseProfile profile = NoiseProfile::Perlin;
    float amplitudeGain = 0;  // 0 is still
    float frequencyGain = 1;
    Vec2 amplitude{0.1f, 0.1f};  // world units at gain 1
    float frequency = 1.0f;      // hertz at gain 1
    uint32_t seed = 7;

    // The offset at a noise time (seconds, already scaled by nothing).
    Vec3 Offset(float time) const;
};

// Added to a virtual camera's object at run time; called after every stage.
class CameraExtension : public Behaviour {
public:
    SKY_ABSTRACT_COMPONENT(CameraExtension)
    virtual void PostPipelineStageCallback(VirtualCamera& vcam, CameraStage stage, CameraState& state,
                                           float deltaTime) = 0;
};

// Shifts the shot by an offset in camera space after a chosen stage.
class CameraOffset : public CameraExtension {
public:
    SKY_COMPONENT(CameraOffset)
    CameraOffset() = default;
    Vec3 offset;
    CameraStage applyAfter = CameraStage::Aim;
    void PostPipelineStageCallback(VirtualCamera& vcam, CameraStage stage, CameraState& state,
                                   float deltaTime) override;
};

// Keeps the view inside the bounds of a 2D collider (only its bounds are read).
class CameraConfiner2D : public CameraExtension {
public:
    SKY_COMPONENT(CameraConfiner2D)
    CameraConfiner2D() = default;
    Ref<Collider2D> boundingShape2D;
    // World rectangle used when no collider is set; an empty one means no confinement.
    Vec2 boundsMin;
    Vec2 boundsMax;
    void PostPipelineStageCallback(VirtualCamera& vcam, CameraStage stage, CameraState& state,
                                   float deltaTime) override;
    void RemapRefs(RefRemap& remap) override;
};

}  // namespace sky
