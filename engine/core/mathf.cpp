/*
 * Moves points towards targets, measures angles, damps values with a spring and computes gradient
 * noise. The scalar and Vec3 springs both take their decay from Damp, and the Vec2 spring runs
 * through the Vec3 one, so a change to Damp reaches all three. The caller owns velocity and passes
 * the same variable back on each step. PerlinNoise hashes cell corners through a table built on
 * first use, then blends four corner gradients.
 */
#include "engine/core/mathf.h"

#include <array>
#include <cstdint>

namespace sky::Mathf {

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    Vec2 d = target - current;
    float dist = d.Length();
    // The zero test matters for a negative maxDistance, which would otherwise divide 0 by 0 when
    // already at the target.
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + d / dist * maxDistance;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    Vec3 d = target - current;
    float dist = d.Length();
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + d / dist * maxDistance;
}

float Angle(Vec2 from, Vec2 to) {
    float denom = std::sqrt(from.SqrLength() * to.SqrLength());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the quotient for parallel vectors just past 1, where acos would return
    // NaN.
    float c = Clamp(Vec2::Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * kRad2Deg;
}

float SignedAngle(Vec2 from, Vec2 to) {
    // The cross product gives the turning direction: from (1, 0) to (0, 1) it is 1 and the result
    // is 90; to (0, -1) it is -1 and the result is -90.
    float cross = from.x * to.y - from.y * to.x;
    float a = Angle(from, to);
    return cross < 0 ? -a : a;
}

namespace {
// One axis of the spring; the vector forms apply the cap to the whole vector.
struct DampStep {
    float omega, exp;
};
DampStep Damp(float smoothTime, float dt) {
    float omega = 2.0f / Max(0.0001f, smoothTime);
    float x = omega * dt;
    // The cubic approximates e^x: smoothTime 0.2 and dt 0.02 give omega 10, x 0.2 and a factor of
    // about 0.819.
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    if (dt <= 0) return current;
    DampStep k = Damp(smoothTime, dt);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * Max(0.0001f, smoothTime);
    change = Clamp(change, -maxChange, maxChange);
    // The spring aims at the capped point, while original keeps the real target for the overshoot
    // test. With current 0, target 10, maxSpeed 5 and smoothTime 0.2, change is cut from -10 to -1
    // and the aim becomes 1.
    target = current - change;
    float temp = (velocity + k.omega * change) * dt;
    velocity = (velocity - k.omega * temp) * k.exp;
    float out = target + (change + temp) * k.exp;
    // Never overshoot the real target.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        // out already equals original here, so this zeroes the velocity and the spring comes to
        // rest.
        velocity = (out - original) / dt;
    }
    return out;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& targetIn, Vec3& velocity, float smoothTime, float dt,
                float maxSpeed) {
    if (dt <= 0) return current;
    DampStep k = Damp(smoothTime, dt);
    Vec3 change = current - targetIn;
    float maxChange = maxSpeed * Max(0.0001f, smoothTime);
    float len = change.Length();
    if (len > maxChange && len > 0) change = change / len * maxChange;
    Vec3 target = current - change;
    Vec3 temp = (velocity + change * k.omega) * dt;
    velocity = (velocity - temp * k.omega) * k.exp;
    Vec3 out = target + (change + temp) * k.exp;
    // A positive dot product means the step ended beyond the target along the direction of
    // approach; sideways drift alone does not trigger the snap.
    if (Vec3::Dot(targetIn - current, out - targetIn) > 0) {
        out = targetIn;
        velocity = (out - targetIn) / dt;
    }
    return out;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt, float maxSpeed) {
    Vec3 v = velocity;
    Vec3 out = SmoothDamp(Vec3(current), Vec3(target), v, smoothTime, dt, maxSpeed);
    velocity = Vec2(v);
    return Vec2(out);
}

namespace {
// A fixed permutation, so the noise is the same in every run.
const std::array<uint8_t, 512>& Permutation() {
    static const std::array<uint8_t, 512> p = [] {
        std::array<uint8_t, 256> base{};
        for (int i = 0; i < 256; ++i) base[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
        uint32_t s = 0x2545F491u;
        for (int i = 255; i > 0; --i) {
            s ^= s << 13;
            s ^= s >> 17;
            s ^= s << 5;
            int j = static_cast<int>(s % static_cast<uint32_t>(i + 1));
            std::swap(base[static_cast<size_t>(i)], base[static_cast<size_t>(j)]);
        }
        std::array<uint8_t, 512> out{};
        // Storing the permutation twice lets PerlinNoise index with sums up to 255 + 255 + 1 = 511
        // without wrapping them.
        for (size_t i = 0; i < 512; ++i) out[i] = base[i & 255];
        return out;
    }();
    return p;
}
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}
}  // namespace

float PerlinNoise(float x, float y) {
    const auto& p = Permutation();
    float fx = std::floor(x), fy = std::floor(y);
    // The mask wraps negative cells as well, so cell -1 becomes 255 and the pattern repeats every
    // 256 units.
    int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    float xf = x - fx, yf = y - fy;
    float u = Fade(xf), v = Fade(yf);
    auto at = [&](int i) { return static_cast<int>(p[static_cast<size_t>(i)]); };
    int aa = at(at(xi) + yi), ab = at(at(xi) + yi + 1);
    int ba = at(at(xi + 1) + yi), bb = at(at(xi + 1) + yi + 1);
    float n0 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1, yf), u);
    float n1 = LerpUnclamped(Grad(ab, xf, yf - 1), Grad(bb, xf - 1, yf - 1), u);
    float n = LerpUnclamped(n0, n1, v);  // about -1..1
    return Clamp01(0.5f + 0.5f * n);
}

}  // namespace sky::Mathf
