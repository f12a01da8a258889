/*
 * Stores the values it is given and writes them to whichever image, slider or label is present.
 * The setters act at once on the fill image, shield and stagger, while PhysicsStep eases the
 * health slider and reapplies facing, tints and the boss edge. setMaxHealth also refills the bar,
 * so setHealth has to come after it. m_previousBossLayer, kept by the boss display, tells
 * ApplyTints whether it may colour the fill.
 */
#include "game/ui/health_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/health_bar_fx.h"

const sky::Color HealthBar::StaggeredColor{235 / 255.0f, 64 / 255.0f, 64 / 255.0f, 1};

void HealthBar::RemapRefs(sky::RefRemap& remap) {
    remap(fill, shieldfill, slider2, slider, shieldeslider, stiffnessslider, HFX, text, m_nextBossLayer,
          m_bossLayerEdge, m_bossLayerText);
}

// The image's own fill wins; without an image the fraction comes from the stored values, and a
// maximum of 0 gives 0.
float HealthBar::fillAmount() const {
    if (const sky::Image* image = slider2.Get()) return image->fillAmount();
    return m_max > 0 ? std::clamp(m_current / m_max, 0.0f, 1.0f) : 0.0f;
}

void HealthBar::setMaxHealth(float value) {
    m_maxhealth = value;
    m_max = value;
    m_current = value;
    m_health = value;
    if (sky::Image* image = slider2.Get()) image->SetFillAmount(1);
}

void HealthBar::setHealth(float value) {
    m_health = value;
    m_current = value;
    // A maximum of 0 shows an empty bar rather than a fraction of infinity.
    if (sky::Image* image = slider2.Get()) image->SetFillAmount(m_maxhealth > 0 ? value / m_maxhealth : 0);
    if (HealthBarFX* fx = HFX.Get()) fx->setHealth(value, m_maxhealth);
    if (sky::Text* label = text.Get()) label->text = std::to_string(static_cast<long long>(std::floor(value)));
}

void HealthBar::setMaxShield(float value) {
    m_maxShield = value;
    m_shield = value;
    if (sky::Slider* s = shieldeslider.Get()) {
        s->SetMaxValue(value);
        s->SetValueWithoutNotify(value);
    }
}

void HealthBar::setShield(float value) {
    m_shield = value;
    if (sky::Slider* s = shieldeslider.Get()) {
        s->SetValueWithoutNotify(value);
        // An empty shield hides the whole slider object.
        s->gameObject()->SetActive(s->value() != 0);
    }
}

void HealthBar::setMaxStiffness(float value) {
    if (!hasStaggerSlider) return;
    // The floor of 0.0001 keeps a maximum of 0 from making a stagger value of 0 count as full in
    // setStiffness.
    m_maxStiffness = std::max(0.0001f, value);
    if (sky::Slider* s = stiffnessslider.Get()) s->SetMaxValue(m_maxStiffness);
}

void HealthBar::setStiffness(float value, bool isStaggered) {
    if (!hasStaggerSlider) return;
    m_stiffness = value;
    sky::Slider* s = stiffnessslider.Get();
    auto* image = s && s->fillRect ? s->fillRect->gameObject()->GetComponent<sky::Image>() : nullptr;
    // The normal colour is read once, before the first tint is written; read later, it could
    // already be the staggered red.
    if (image && !m_hasNormalStiffnessColor) {
        m_normalStiffnessColor = image->color;
        m_hasNormalStiffnessColor = true;
    }
    bool full = value >= m_maxStiffness;
    m_stiffnessColor = isStaggered || full ? StaggeredColor : m_normalStiffnessColor;
    if (!s) return;
    s->SetValueWithoutNotify(value);
    if (image) image->color = m_stiffnessColor;
    s->gameObject()->SetActive(s->value() != 0);
}

void HealthBar::PhysicsStep() {
    if (sky::Slider* s = slider.Get()) {
        float target = m_max > 0 ? m_current / m_max : 0;
        // Closes a tenth of the gap per step: from 1 towards 0.5 the slider shows 0.95, then
        // 0.905.
        s->SetValueWithoutNotify(s->value() + (target - s->value()) * 0.1f);
    }
    ApplyFacing();
    ApplyTints();
    // The edge is moved here as well because the slider goes on easing between health changes.
    if (m_bossLayerEdge) UpdateBossLayerEdge(slider2 ? slider2->fillAmount() : (slider ? slider->normalizedValue() : 0));
}

// The bar reads left to right whichever way its creature faces.
void HealthBar::ApplyFacing() {
    sky::Transform* parent = transform()->parent();
    if (!parent) return;
    // A negative x scale on the parent would mirror the bar, so a half turn cancels it.
    float yaw = parent->localScale().x < 0 ? 180.0f : 0.0f;
    sky::Vec3 e = transform()->eulerAngles();
    if (e.y == yaw && e.x == 0 && e.z == 0) return;
    transform()->SetEulerAngles({0, yaw, 0});
}

void HealthBar::ApplyTints() {
    // While a boss layer is shown, ShowLayerColour owns the fill's colour, and this tint would
    // paint over it on the next physics step.
    if (sky::Image* f = fill.Get(); f && fillColor.a > 0 && m_previousBossLayer == 0) f->color = fillColor;
    if (sky::Image* s = shieldfill.Get(); s && shieldFillColor.a > 0) s->color = shieldFillColor;
    if (sortingLayer.empty()) return;
    if (auto* canvas = gameObject()->GetComponent<sky::Canvas>(); canvas && canvas->sortingLayerName != sortingLayer)
        canvas->sortingLayerName = sortingLayer;
}

void HealthBar::DestroyedStep() { m_bossFillMaterial.reset(); }
