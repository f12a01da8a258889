/*
 * Works out where a shot sits and how it shakes: framing moves the camera towards a target, noise
 * turns a time into an offset, and the extensions adjust the state a pipeline stage hands them.
 * Framing returns a raw position, from which the next update goes on. The extensions write to
 * positionCorrection instead, so their shifts do not pile up from frame to frame.
 */
#include "engine/cameras/camera_components.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"

namespace sky {

namespace {

// The power keeps the motion independent of the frame rate: with damping 1, one step of 0.5 s
// leaves 10 % of the gap, and so do two of 0.25 s. Zero damping snaps even when dt is 0.
float Approach(float gap, float damping, float dt) {
    if (damping <= 0) return gap;
    if (dt <= 0) return 0;
    // After `damping` seconds only 1 % of a gap remains.
    return gap * (1.0f - std::pow(0.01f, dt / damping));
}

// Gives just the part of the gap outside the zone, so the target comes to rest on its edge: gap 3
// with half 1 gives 2.
float DeadZone(float gap, float half) {
    if (std::fabs(gap) <= half) return 0;
    return gap > 0 ? gap - half : gap + half;
}

uint32_t Hash(int32_t x, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ seed * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

float Unit(uint32_t h) { return static_cast<float>(h & 0xFFFFFF) / 8388607.5f - 1.0f; }  // -1..1

// Smooth 1D gradient noise of about -1..1.
float Gradient(float t, uint32_t seed) {
    float i = std::floor(t);
    float u = t - i;
    float g0 = Unit(Hash(static_cast<int32_t>(i), seed));
    float g1 = Unit(Hash(static_cast<int32_t>(i) + 1, seed));
    float fade = u * u * u * (u * (u * 6 - 15) + 10);
    return 2.0f * (g0 * u + (g1 * (u - 1) - g0 * u) * fade);
}

}  // namespace

Vec3 CameraFraming::Frame(const Vec3& previous, const Vec3& target, float orthoSize, float aspect, float dt) const {
    float halfH = orthoSize;
    float halfW = orthoSize * aspect;
    // The camera shifts opposite to the wanted screen place: size 5, aspect 2 and screenX 0.75 put
    // it 5 units left of the target.
    Vec3 desired{target.x - (screenX - 0.5f) * 2 * halfW, target.y - (screenY - 0.5f) * 2 * halfH, 0};
    float gx = DeadZone(desired.x - previous.x, deadZoneWidth * halfW);
    float gy = DeadZone(desired.y - previous.y, deadZoneHeight * halfH);
    return {previous.x + Approach(gx, xDamping, dt), previous.y + Approach(gy, yDamping, dt),
            target.z - cameraDistance};
}

void CameraFraming::ForceCameraPosition(const Vec3& position, const Quat& rotation) {
    if (VirtualCamera* v = gameObject()->GetComponent<VirtualCamera>()) v->ForceCameraPosition(position, rotation);
}

Vec3 CameraNoise::Offset(float time) const {
    float t = time * frequency;
    if (profile == NoiseProfile::RandomJitter) {
        // Floor, not a plain cast, which would make the step around time 0 twice as long. The
        // jitter holds one value per step.
        auto step = static_cast<int32_t>(std::floor(t));
        return {Unit(Hash(step, seed)) * amplitude.x, Unit(Hash(step, seed + 101)) * amplitude.y, 0};
    }
    // Off the lattice: gradient noise is 0 at whole numbers, which a whole-number step would hit every time.
    return {Gradient(t + 0.37f, seed) * amplitude.x, Gradient(t + 17.71f, seed + 101) * amplitude.y, 0};
}

void CameraOffset::PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state, float) {
    if (stage == applyAfter) state.positionCorrection += state.rawOrientation * offset;
}

void CameraConfiner2D::PostPipelineStageCallback(VirtualCamera& vcam, CameraStage stage, CameraState& state, float) {
    if (stage != CameraStage::Body) return;
    Vec2 lo = boundsMin, hi = boundsMax;
    if (Collider2D* c = boundingShape2D.Get()) {
        auto b = c->bounds();
        lo = Vec2(b.min());
        hi = Vec2(b.max());
    }
    if (hi.x <= lo.x && hi.y <= lo.y) return;
    float halfH = state.lens.orthographic ? state.lens.orthographicSize : state.lens.fieldOfView / 5.0f;
    float halfW = halfH * vcam.outputAspect;
    Vec3 p = state.CorrectedPosition();
    auto clampAxis = [](float v, float lo, float hi, float half) {
        // This test also keeps the limits of std::clamp in order, which it requires.
        if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;  // the view is wider than the bounds: centre it
        return std::clamp(v, lo + half, hi - half);
    };
    Vec3 q{clampAxis(p.x, lo.x, hi.x, halfW), clampAxis(p.y, lo.y, hi.y, halfH), p.z};
    // Adding just the difference leaves rawPosition unconfined, so damping goes on from the
    // followed place.
    state.positionCorrection += q - p;
}

void CameraConfiner2D::RemapRefs(RefRemap& remap) { remap(boundingShape2D); }

}  // namespace sky
