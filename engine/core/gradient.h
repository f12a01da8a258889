#pragma once
// Colour gradients as data: colour keys and alpha keys are kept apart, so
// replacing one set leaves the other; each blends linearly (or holds) over time.
#include <vector>

#include "engine/core/math.h"

namespace sky {

struct GradientColorKey {
    Color color;  // alpha ignored
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};
enum class GradientMode { Blend, Fixed };

class ColorGradient {
public:
    ColorGradient() = default;
    // Two keys from a to b, alpha taken from both colours.
    ColorGradient(const Color& a, const Color& b);

    GradientMode mode = GradientMode::Blend;

    // Keys are kept sorted by time. An empty set reads as white / opaque.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    void SetColorKeys(std::vector<GradientColorKey> colors);
    void SetAlphaKeys(std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& colorKeys() const { return m_colors; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphas; }
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> m_colors{{Color::White(), 0}, {Color::White(), 1}};
    std::vector<GradientAlphaKey> m_alphas{{1, 0}, {1, 1}};
};

}  // namespace sky
