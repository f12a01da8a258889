#pragma once
// Scalar helpers in single precision, angles in degrees.
// Rounding where halves go to even uses std::nearbyint under the default
// round-to-nearest mode: RoundToInt(2.5f) == 2, RoundToInt(3.5f) == 4.
#include <cmath>

#include "engine/core/math.h"

namespace sky::Mathf {

inline constexpr float kInfinity = INFINITY;

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }  // 0 counts as positive

// t clamped to 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, clamped to 0..1; 0 when a == b.
constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

// t - floor(t / length) * length, kept inside [0, length].
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Goes 0 -> length -> 0 as t grows.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Moves by at most maxDelta and lands exactly on the target.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);

// The shortest signed difference from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
// Like MoveTowards along the shorter arc; lands exactly on the target.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    return MoveTowards(current, current + d, maxDelta);
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// Angle wraps: (-180, 180], [-180, 180) and [0, 360).
inline float WrapAngle(float deg) {
    float r = Repeat(deg, 360.0f);
    if (r >= 360.0f) r = 0.0f;
    return r > 180.0f ? r - 360.0f : r;
}
inline float WrapAngleLow(float deg) {
    float r = Repeat(deg + 180.0f, 360.0f);
    if (r >= 360.0f) r = 0.0f;
    return r - 180.0f;
}
inline float WrapAngle360(float deg) {
    float r = Repeat(deg, 360.0f);
    return r >= 360.0f ? 0.0f : r;
}

// atan2 in degrees, (-180, 180].
inline float Atan2Deg(float y, float x) { return std::atan2(y, x) * kRad2Deg; }
// The signed angle from a to b about z, in degrees (-180, 180].
float SignedAngle(Vec2 from, Vec2 to);
// The unsigned angle between two directions, in degrees [0, 180].
float Angle(Vec2 from, Vec2 to);

// Equal within a few float steps of their magnitude.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
}

// 3u^2 - 2u^3 of u clamped to 0..1.
constexpr float SmoothStep(float u) {
    u = Clamp01(u);
    return u * u * (3.0f - 2.0f * u);
}
// From a to b with the eased t.
constexpr float SmoothStep(float a, float b, float t) { return a + (b - a) * SmoothStep(t); }

// Nearest whole number, halves to even.
inline float Round(float v) { return std::nearbyint(v); }
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

// Critically damped spring towards target. velocity is carried between calls;
// maxSpeed caps the speed (infinity for none). deltaTime 0 leaves current as is.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

// Smooth two-dimensional gradient noise with values of about 0..1; the same
// point always gives the same value.
float PerlinNoise(float x, float y);

}  // namespace sky::Mathf
