#pragma once
// The framing of the Ronova defeat cinematic: an extension on the director's
// virtual camera that pulls the shot towards a focus, zooms it out, adds the
// base offset (the cinematic's shake) and keeps the view inside a boundary.
#include "engine/cameras/camera_components.h"

namespace sky {
class Collider2D;
}

class RonovaDefeatCameraOffset : public sky::CameraOffset {
    SKY_COMPONENT(RonovaDefeatCameraOffset)

public:
    RonovaDefeatCameraOffset() = default;

    sky::Vec2 Focus;
    sky::Ref<sky::Collider2D> Boundary;
    float MinimumSize = 0;
    float Weight = 0;

    void PostPipelineStageCallback(sky::VirtualCamera& vcam, sky::CameraStage stage, sky::CameraState& state,
                                   float deltaTime) override;
    // The framing at its stage, for an orthographic lens only.
    void StageStep(sky::VirtualCamera& vcam, sky::CameraStage stage, sky::CameraState& state, float deltaTime);
    void RemapRefs(sky::RefRemap& remap) override { remap(Boundary); }
};
