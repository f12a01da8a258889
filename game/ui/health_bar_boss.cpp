// The layered boss display of HealthBar.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/health_bar.h"

// Shows a large boss total as stacked layers of 5000, coloured from this palette by layer number.
// SetBossHealth chooses on each call between ApplyLayered and the plain bar. ApplyLayered works
// out the layer and the health left in it, passes that to setHealth against a maximum of 5000,
// then updates the colour, under layer, label and edge. The stored previous layer and hp fix the
// order at its end: ShowLayerLabel compares against the old values, UpdateBossLayerEdge reads the
// new layer.
const std::array<sky::Color, 6> HealthBar::BossLayerColors{
    sky::Color{220 / 255.0f, 129 / 255.0f, 136 / 255.0f, 1}, sky::Color{116 / 255.0f, 195 / 255.0f, 187 / 255.0f, 1},
    sky::Color{225 / 255.0f, 189 / 255.0f, 113 / 255.0f, 1}, sky::Color{183 / 255.0f, 145 / 255.0f, 218 / 255.0f, 1},
    sky::Color{158 / 255.0f, 193 / 255.0f, 115 / 255.0f, 1}, sky::Color{124 / 255.0f, 165 / 255.0f, 219 / 255.0f, 1}};

namespace {
constexpr sky::Color kUnderTarget{0.06f, 0.07f, 0.12f, 1};

// Moves the colour 64% of the way to the dark target, so a red of 0.863 becomes 0.349; an alpha of
// 1 stays 1.
sky::Color Darken(sky::Color c) {
    auto mix = [](float a, float b) { return a + (b - a) * 0.64f; };
    return {mix(c.r, kUnderTarget.r), mix(c.g, kUnderTarget.g), mix(c.b, kUnderTarget.b), mix(c.a, kUnderTarget.a)};
}

sky::RectTransform* RectOf(sky::Component* c) { return c ? c->gameObject()->GetComponent<sky::RectTransform>() : nullptr; }

void SetActive(sky::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}
}  // namespace

sky::Image* HealthBar::BossFill() const { return slider2 ? slider2.Get() : fill.Get(); }

void HealthBar::SetBossHealth(float remaining, float total) {
    sky::Image* f = BossFill();
    // A total of exactly 5000 still uses the plain bar, and so does a bar with no fill image.
    if (total > kBossLayerHealth && f) {
        ApplyLayered(*f, remaining, total);
        return;
    }
    LeaveLayered();
    m_previousBossLayer = 0;
    m_previousBossHp = -1;
    setMaxHealth(std::max(total, 1.0f));
    setHealth(remaining);
}

void HealthBar::ApplyLayered(sky::Image& f, float remaining, float total) {
    if (!m_layersMade) CreateBossLayers(f);
    // NaN is caught first because clamp would let it through.
    remaining = std::isnan(remaining) ? 0 : std::clamp(remaining, 0.0f, total);
    // With 12300 left of 15000 this gives layer 3 and r = 2300, a fill of 0.46. Exactly 10000
    // gives layer 2 and r = 5000, a full layer.
    int layer = static_cast<int>(std::ceil(remaining / kBossLayerHealth));
    float r = remaining - static_cast<float>(layer - 1) * kBossLayerHealth;
    // At 0 health the layer is 0 and the subtraction yields 5000, so r has to be reset or the
    // empty bar would look full.
    if (r < 0 || layer == 0) r = 0;
    // setMaxHealth refills the bar, so it is skipped while the layered display is already running.
    if (m_maxhealth != kBossLayerHealth || m_previousBossLayer == 0) setMaxHealth(kBossLayerHealth);
    setHealth(r);
    // On a layer change the slider jumps. Eased, it would climb slowly from nearly empty to nearly
    // full as the next layer begins.
    if (layer != m_previousBossLayer && !slider2)
        if (sky::Slider* s = slider.Get()) s->SetValueWithoutNotify(r / kBossLayerHealth);
    int topLayer = static_cast<int>(std::ceil(total / kBossLayerHealth));
    ShowLayerColour(f, layer, topLayer);
    if (sky::Image* next = m_nextBossLayer.Get()) {
        SetActive(next, layer > 1);
        // Uses the palette entry of the layer below: at layer 3 that is entry 1, the fill's own
        // colour once layer 2 is reached.
        if (layer > 1) next->color = Darken(BossLayerColors[static_cast<size_t>((layer - 2) % 6)]);
    }
    int hp = static_cast<int>(std::ceil(r));
    ShowLayerLabel(hp, layer);
    m_previousBossLayer = layer;
    m_previousBossHp = hp;
    UpdateBossLayerEdge(slider2 ? slider2->fillAmount() : (slider ? slider->normalizedValue() : fillAmount()));
}

// The top layer keeps the fill's original look, and the palette applies below it. Without a boss
// material the original one stays, but the palette colour is still set. The max keeps layer 0 from
// giving a negative index.
void HealthBar::ShowLayerColour(sky::Image& f, int layer, int topLayer) {
    const sky::MaterialPtr& wanted =
        layer == topLayer || !m_bossFillMaterial ? m_originalBossFillMaterial : m_bossFillMaterial;
    if (f.material() != wanted) f.SetMaterial(wanted);
    f.color = layer == topLayer ? m_originalBossFillColor : BossLayerColors[static_cast<size_t>(std::max(0, layer - 1) % 6)];
    f.SetVerticesDirty();
}

void HealthBar::ShowLayerLabel(int hp, int layer) {
    sky::RichLabel* label = m_bossLayerText.Get();
    if (!label) return;
    SetActive(label, layer > 0);
    if (layer <= 0 || (hp == m_previousBossHp && layer == m_previousBossLayer && !label->text.empty())) return;
    label->text = sky::Format("{0:0} / 5000  ×{1:0}", hp, layer);
}

void HealthBar::LeaveLayered() {
    // Without layers no original colour was recorded, so there is nothing to put back. Existing
    // parts are hidden rather than destroyed, ready for the next layered boss.
    if (!m_layersMade) return;
    SetActive(m_nextBossLayer.Get(), false);
    SetActive(m_bossLayerText.Get(), false);
    SetActive(m_bossLayerEdge.Get(), false);
    if (sky::Image* f = BossFill()) {
        f->color = m_originalBossFillColor;
        if (f->material() != m_originalBossFillMaterial) f->SetMaterial(m_originalBossFillMaterial);
    }
}

void HealthBar::UpdateBossLayerEdge(float fraction) {
    sky::Image* edge = m_bossLayerEdge.Get();
    if (!edge) return;
    // The edge is hidden close to either end of the fill and on the last layer.
    bool shown = fraction > 0.015f && fraction < 0.985f && m_previousBossLayer > 1;
    SetActive(edge, shown);
    if (!shown) return;
    float x = m_fillsFromRight ? 1 - fraction : fraction;
    if (sky::RectTransform* rect = RectOf(edge)) {
        rect->SetAnchors({x, 0.1f}, {x, 0.9f});
        rect->SetSizeDelta({3, 0});
        rect->SetAnchoredPosition({0, 0});
    }
}
