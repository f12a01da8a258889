/*
 * Reframes an orthographic virtual camera at one chosen pipeline stage. The steps run in a fixed
 * order: pull towards the focus, work out the zoom, let the base class add its offset, then fit
 * the result into the boundary. The new lens size is written last.
 */
#include "game/enemies/ronova/ronova_defeat_camera_offset.h"

#include <algorithm>

#include "engine/physics/collider_2d.h"

namespace {
float FramingClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The shot zooms out by at least this much at full weight.
constexpr float kMinimumZoomOut = 1.16f;
constexpr float kHorizontalPull = 0.86f;
}  // namespace

void RonovaDefeatCameraOffset::PostPipelineStageCallback(sky::VirtualCamera& vcam, sky::CameraStage stage,
                                                         sky::CameraState& state, float deltaTime) {
    StageStep(vcam, stage, state, deltaTime);
}

void RonovaDefeatCameraOffset::StageStep(sky::VirtualCamera& vcam, sky::CameraStage stage, sky::CameraState& state,
                                         float deltaTime) {
    if (stage != applyAfter || !state.lens.orthographic) return;
    const sky::Vec3 p = state.CorrectedPosition();
    const float a = state.lens.orthographicSize;
    state.positionCorrection.x += (Focus.x - p.x) * kHorizontalPull * Weight;
    state.positionCorrection.y += (Focus.y - p.y) * Weight;
    // With a size of 5, MinimumSize 5.5 and Weight 1, the 1.16 factor wins and gives 5.8; a Weight
    // of 0 leaves 5.
    float size = a + (std::max(MinimumSize, kMinimumZoomOut * a) - a) * FramingClamp01(Weight);
    // The base runs after the pull, which would otherwise cancel part of the shake, and before the
    // clamp, which then holds the shake inside too.
    sky::CameraOffset::PostPipelineStageCallback(vcam, stage, state, deltaTime);
    const sky::Collider2D* boundary = Boundary.Get();
    if (boundary) {
        const auto b = boundary->bounds();
        const sky::Vec2 lo{b.min().x, b.min().y}, hi{b.max().x, b.max().y};
        if (hi.x - lo.x > 0 && hi.y - lo.y > 0) {
            const float aspect = std::max(vcam.outputAspect, 0.01f);
            // A 20 by 8 boundary at aspect 16:9 caps the size at min(4, 5.625) = 4.
            size = std::min({size, (hi.y - lo.y) / 2, (hi.x - lo.x) / 2 / aspect});
            const sky::Vec3 q = state.CorrectedPosition();
            const sky::Vec2 half{size * aspect, size};
            // The minimum wins when the two limits cross.
            const float x = std::max(std::min(q.x, hi.x - half.x), lo.x + half.x);
            const float y = std::max(std::min(q.y, hi.y - half.y), lo.y + half.y);
            state.positionCorrection.x += x - q.x;
            state.positionCorrection.y += y - q.y;
        }
    }
    state.lens.orthographicSize = size;
}
