#pragma once
// The creature bar a combatant makes from its template: health, shield and
// stagger. It keeps the values it shows; drawing them is the HUD's work.
#include "engine/core/component.h"
#include "engine/core/math.h"

class HealthBar : public sky::Behaviour {
    SKY_COMPONENT(HealthBar)

public:
    bool hasStaggerSlider = true;
    sky::Color fillColor;                      // colour of the health fill
    sky::Color shieldFillColor;                // tint of the shield fill
    sky::Color staggerColor{1, 1, 1, 1};       // first colour of the stagger fill
    sky::Color staggeredColor{1, 0.6f, 0, 1};  // while staggered or full
    std::string sortingLayer;

    void setMaxHealth(float value);
    void setHealth(float health);
    void setMaxShield(float value);
    void setShield(float value);
    void setMaxStiffness(float value);
    void setStiffness(float value, bool isStaggered);

    float maxHealth() const { return m_maxHealth; }
    float shownHealth() const { return m_health; }
    float fillAmount() const { return m_maxHealth > 0 ? m_health / m_maxHealth : 0; }
    float maxShield() const { return m_maxShield; }
    float shield() const { return m_shield; }
    bool shieldVisible() const { return m_shield > 0; }
    float maxStiffness() const { return m_maxStiffness; }
    float stiffness() const { return m_stiffness; }
    sky::Color stiffnessColor() const { return m_stiffnessColor; }

private:
    float m_maxHealth = 0, m_health = 0, m_maxShield = 0, m_shield = 0, m_maxStiffness = 0.0001f, m_stiffness = 0;
    sky::Color m_stiffnessColor{1, 1, 1, 1};
};
