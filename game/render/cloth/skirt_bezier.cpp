/*
 * Redraws a line each late frame along a curve through and near a chain of control transforms.
 * Overlong links are shortened first, then the curve is sampled evenly in its parameter and a
 * travelling sine wave is added as wind. Two points give a straight line, three a quadratic, and
 * more a chain of cubic pieces.
 */
#include "game/render/cloth/skirt_bezier.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"

void SkirtBezier::FirstFrameStep() { lineRenderer = gameObject()->GetComponent<sky::LineRenderer>(); }

bool SkirtBezier::AllPresent() {
    for (const auto& s : segments)
        if (!s) {
            // The check runs every frame, so the flag limits the warning to one per component.
            if (!m_warned) sky::Log::Warning("SkirtBezier: a control point of " + gameObject()->name() + " is gone", this);
            m_warned = true;
            return false;
        }
    return true;
}

void SkirtBezier::AfterFrameStep() {
    sky::LineRenderer* line = lineRenderer.Get();
    if (segments.size() < 2 || !line || !AllPresent()) return;
    int count = std::max(resolution, 0);
    line->SetPositionCount(count);
    if (maxSegmentLength > 0) LimitLengths();
    for (int k = 0; k < count; ++k) {
        // A single sample would divide by zero, so it takes the start of the curve.
        float t = count > 1 ? static_cast<float>(k) / static_cast<float>(count - 1) : 0.0f;
        sky::Vec3 p = GetPointOnMultiSegmentBezier(t);
        if (enableWind && windStrength > 0) p = p + ApplyWindEffect(t, p);
        line->SetPosition(k, p);
    }
}

void SkirtBezier::LimitLengths() {
    // Works from the first point, which never moves, and measures each link from the already
    // corrected one. With a limit of 2, points at x 0, 5 and 6 end at 0, 2 and 4. The control
    // transforms themselves are changed, so the correction persists.
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        sky::Vec3 a = segments[i]->localPosition(), b = segments[i + 1]->localPosition();
        sky::Vec3 d = b - a;
        if (d.Length() > maxSegmentLength) segments[i + 1]->SetLocalPosition(a + d.Normalized() * maxSegmentLength);
    }
}

sky::Vec3 SkirtBezier::GetPointOnMultiSegmentBezier(float t) const {
    const size_t n = segments.size();
    // Indices past the end repeat the last point, which fills up an incomplete final cubic. Local
    // positions are comparable only if the control points share a parent.
    auto at = [&](size_t i) { return segments[std::min(i, n - 1)]->localPosition(); };
    if (n < 2) return n == 1 ? at(0) : sky::Vec3{};
    if (n == 2) {
        float c = std::clamp(t, 0.0f, 1.0f);
        return at(0) + (at(1) - at(0)) * c;
    }
    if (n == 3) return CalculateQuadraticBezierPoint(t, at(0), at(1), at(2));
    // Rounds (n - 1) / 3 up: 4 points give one piece, 5 give two, and the second then uses points
    // 3, 4, 4, 4.
    const int pieces = static_cast<int>((n - 1 + 2) / 3);
    float s = t * static_cast<float>(pieces);
    // At t = 1 the floor equals `pieces`; the cap keeps the last piece, evaluated at its end.
    int j = std::min(static_cast<int>(std::floor(s)), pieces - 1);
    const auto b = static_cast<size_t>(3 * j);
    return CalculateCubicBezierPoint(s - static_cast<float>(j), at(b), at(b + 1), at(b + 2), at(b + 3));
}

sky::Vec3 SkirtBezier::ApplyWindEffect(float curveT, sky::Vec3) const {
    sky::Vec3 dir = windDirection.Normalized();
    // The wind direction only selects the axis of the swing: y normally, x when the wind is nearly
    // vertical.
    sky::Vec3 axis = std::fabs(dir.y) < 0.9f ? sky::Vec3{0, 1, 0} : sky::Vec3{1, 0, 0};
    float wave = std::sin(2 * std::numbers::pi_v<float> * curveT + sky::Time::GameTime() * windFrequency);
    // Scaling by `curveT` pins the start of the curve and lets the swing grow to full strength at
    // its end.
    return axis * (wave * windStrength * curveT);
}

sky::Vec3 SkirtBezier::CalculateQuadraticBezierPoint(float t, sky::Vec3 p0, sky::Vec3 p1, sky::Vec3 p2) {
    float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

sky::Vec3 SkirtBezier::CalculateCubicBezierPoint(float t, sky::Vec3 p0, sky::Vec3 p1, sky::Vec3 p2, sky::Vec3 p3) {
    float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void SkirtBezier::RemapRefs(sky::RefRemap& remap) {
    for (auto& s : segments) remap(s);
    remap(lineRenderer);
}
