/*
 * Stores two independent key lists, one for colour and one for alpha, and samples both at a given
 * time. The setters sort their list, and Evaluate relies on that order when Locate binary-searches
 * for the two keys around the time. The two results are then joined into one colour.
 */
#include "engine/core/gradient.h"

#include <algorithm>

namespace sky {

namespace {
// Index of the first key after time, and the blend weight towards it.
template <class K>
void Locate(const std::vector<K>& keys, float time, GradientMode mode, size_t& lo, size_t& hi, float& w) {
    // With keys at 0 and 1, time 0.25 gives hi 1, lo 0 and w 0.25. Keys that share a time are
    // passed over together, so the last of them is the one in force at that time.
    hi = static_cast<size_t>(std::upper_bound(keys.begin(), keys.end(), time,
                                              [](float t, const K& k) { return t < k.time; }) -
                             keys.begin());
    if (hi == 0) {
        lo = hi = 0;
        w = 0;
        return;
    }
    if (hi >= keys.size()) {
        lo = hi = keys.size() - 1;
        w = 0;
        return;
    }
    lo = hi - 1;
    float span = keys[hi].time - keys[lo].time;
    w = span > 0 ? (time - keys[lo].time) / span : 0;
    // Fixed mode shows each key's value until the next key is reached.
    if (mode == GradientMode::Fixed) w = 0;
}
}  // namespace

ColorGradient::ColorGradient(const Color& a, const Color& b) {
    SetKeys({{a, 0}, {b, 1}}, {{a.a, 0}, {b.a, 1}});
}

void ColorGradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    SetColorKeys(std::move(colors));
    SetAlphaKeys(std::move(alphas));
}

void ColorGradient::SetColorKeys(std::vector<GradientColorKey> colors) {
    // Stable, so keys with equal times keep the caller's order, which decides the value at a hard
    // step.
    std::stable_sort(colors.begin(), colors.end(), [](auto& a, auto& b) { return a.time < b.time; });
    m_colors = std::move(colors);
}

void ColorGradient::SetAlphaKeys(std::vector<GradientAlphaKey> alphas) {
    std::stable_sort(alphas.begin(), alphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
    m_alphas = std::move(alphas);
}

Color ColorGradient::Evaluate(float time) const {
    Color out = Color::White();
    size_t lo, hi;
    float w;
    if (!m_colors.empty()) {
        Locate(m_colors, time, mode, lo, hi, w);
        Color c = Color::Lerp(m_colors[lo].color, m_colors[hi].color, w);
        out.r = c.r;
        out.g = c.g;
        out.b = c.b;
    }
    if (!m_alphas.empty()) {
        // The alpha keys have their own times, so lo, hi and w are worked out afresh.
        Locate(m_alphas, time, mode, lo, hi, w);
        out.a = m_alphas[lo].alpha + (m_alphas[hi].alpha - m_alphas[lo].alpha) * w;
    }
    return out;
}

}  // namespace sky
