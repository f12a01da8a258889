#pragma once
// Curves and colour gradients for widths, sizes and colours over a 0..1 span.
#include <vector>

#include "engine/core/math.h"

namespace sky {

// Piecewise-linear curve over keys sorted by time; constant outside the keys.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };
    Curve() = default;
    Curve(float constant) : m_keys{{0, constant}} {}  // NOLINT: a number is a flat curve
    Curve(std::initializer_list<Key> keys);
    static Curve Linear(float t0, float v0, float t1, float v1) { return Curve({{t0, v0}, {t1, v1}}); }
    float Evaluate(float t) const;
    void AddKey(float time, float value);
    const std::vector<Key>& keys() const { return m_keys; }
    bool empty() const { return m_keys.empty(); }

private:
    std::vector<Key> m_keys;
};

// Colour keys and alpha keys, each linearly interpolated over 0..1.
class Gradient {
public:
    struct ColorKey {
        Color color;
        float time;
    };
    struct AlphaKey {
        float alpha;
        float time;
    };
    Gradient() = default;
    Gradient(Color a, Color b);  // a two-key gradient, alpha from the colours
    void SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
    Color Evaluate(float t) const;
    const std::vector<ColorKey>& colorKeys() const { return m_colors; }
    const std::vector<AlphaKey>& alphaKeys() const { return m_alphas; }

private:
    std::vector<ColorKey> m_colors{{Color::White(), 0}, {Color::White(), 1}};
    std::vector<AlphaKey> m_alphas{{1, 0}, {1, 1}};
};

}  // namespace sky
