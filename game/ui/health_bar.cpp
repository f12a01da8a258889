#include "game/ui/health_bar.h"

#include <algorithm>

void HealthBar::setMaxHealth(float value) {
    m_maxHealth = value;
    m_health = value;  // the fill shows full
}

void HealthBar::setHealth(float health) { m_health = health; }

void HealthBar::setMaxShield(float value) {
    m_maxShield = value;
    m_shield = value;
}

void HealthBar::setShield(float value) { m_shield = value; }

void HealthBar::setMaxStiffness(float value) {
    if (!hasStaggerSlider) return;
    m_maxStiffness = std::max(0.0001f, value);
}

void HealthBar::setStiffness(float value, bool isStaggered) {
    if (!hasStaggerSlider) return;
    m_stiffness = value;
    bool full = value >= m_maxStiffness;
    m_stiffnessColor = isStaggered || full ? staggeredColor : staggerColor;
}
