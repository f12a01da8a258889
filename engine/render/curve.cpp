/*
 * Evaluates piecewise-linear curves and colour gradients over time. Keys are kept sorted by time,
 * which the searches rely on, and outside their range the nearest end value holds. A gradient runs
 * its colour and alpha keys as separate tracks, so their times need not match.
 */
#include "engine/render/curve.h"

#include <algorithm>

namespace sky {

Curve::Curve(std::initializer_list<Key> keys) : m_keys(keys) {
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

void Curve::AddKey(float time, float value) {
    // A key with an existing time goes after its equals, so insertion order is kept and two such
    // keys form a step.
    auto it = std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    m_keys.insert(it, {time, value});
}

float Curve::Evaluate(float t) const {
    if (m_keys.empty()) return 0;
    if (t <= m_keys.front().time) return m_keys.front().value;
    if (t >= m_keys.back().time) return m_keys.back().value;
    for (size_t i = 1; i < m_keys.size(); ++i)
        if (t < m_keys[i].time) {
            const Key& a = m_keys[i - 1];
            const Key& b = m_keys[i];
            const float span = b.time - a.time;
            // With keys (0, 10) and (2, 20), t = 0.5 gives 10 + 10 * 0.5 / 2 = 12.5.
            return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    // A NaN time fails every comparison above and ends here.
    return m_keys.back().value;
}

Gradient::Gradient(Color a, Color b) {
    m_colors = {{{a.r, a.g, a.b, 1}, 0}, {{b.r, b.g, b.b, 1}, 1}};
    m_alphas = {{a.a, 0}, {b.a, 1}};
}

void Gradient::SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
    std::stable_sort(colors.begin(), colors.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(), [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
    // Neither track may be empty, because Interp reads the first key without checking; missing
    // keys become constant white or full opacity.
    m_colors = colors.empty() ? std::vector<ColorKey>{{Color::White(), 0}} : std::move(colors);
    m_alphas = alphas.empty() ? std::vector<AlphaKey>{{1, 0}} : std::move(alphas);
}

namespace {
template <class K, class V, class Get>
V Interp(const std::vector<K>& keys, float t, Get get) {
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i)
        if (t < keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float u = span > 0 ? (t - keys[i - 1].time) / span : 1;
            V a = get(keys[i - 1]), b = get(keys[i]);
            return a + (b - a) * u;
        }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    Color c = Interp<ColorKey, Color>(m_colors, t, [](const ColorKey& k) { return k.color; });
    // Replaces the alpha that came with the colour track, so alpha stored in colour keys has no
    // effect.
    c.a = Interp<AlphaKey, float>(m_alphas, t, [](const AlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace sky
