/*
 * Builds and samples particle settings that are fixed, follow a curve or gradient over t, or lie
 * between two bounds. The factories set the mode together with the fields it reads, and Evaluate
 * uses t as the position on a curve and r as the blend between bounds.
 */
#include "engine/particles/particle_system.h"

namespace sky {

MinMaxCurve MinMaxCurve::Between(float a, float b) {
    MinMaxCurve c;
    c.mode = Mode::TwoConstants;
    c.constantMin = a;
    c.constantMax = b;
    return c;
}

MinMaxCurve MinMaxCurve::FromCurve(AnimationCurve curve, float mult) {
    MinMaxCurve c;
    c.mode = Mode::Curve;
    c.curveMax = std::move(curve);
    c.multiplier = mult;
    return c;
}

MinMaxCurve MinMaxCurve::BetweenCurves(AnimationCurve a, AnimationCurve b, float mult) {
    MinMaxCurve c;
    c.mode = Mode::TwoCurves;
    c.curveMin = std::move(a);
    c.curveMax = std::move(b);
    c.multiplier = mult;
    return c;
}

float MinMaxCurve::Evaluate(float t, float r) const {
    switch (mode) {
        case Mode::Constant: return constantMax;
        // With bounds 2 and 6, r = 0.25 gives 3. The multiplier applies to the curve modes only.
        case Mode::TwoConstants: return constantMin + (constantMax - constantMin) * r;
        case Mode::Curve: return curveMax.Evaluate(t) * multiplier;
        case Mode::TwoCurves: {
            const float a = curveMin.Evaluate(t), b = curveMax.Evaluate(t);
            // Both curves are read at the same t, then blended by r and scaled.
            return (a + (b - a) * r) * multiplier;
        }
    }
    return 0;
}

MinMaxGradient MinMaxGradient::Between(Color a, Color b) {
    MinMaxGradient g;
    g.mode = Mode::TwoColors;
    g.colorMin = a;
    g.colorMax = b;
    return g;
}

Color MinMaxGradient::Evaluate(float t, float r) const {
    switch (mode) {
        case Mode::Color: return colorMax;
        case Mode::TwoColors: return Color::Lerp(colorMin, colorMax, r);
        // A gradient depends on t alone; r is ignored.
        case Mode::Gradient: return gradient.Evaluate(t);
    }
    return colorMax;
}

}  // namespace sky
