/*
 * Eases a trailing image towards the last health fraction passed to setHealth.
 */
#include "game/ui/health_bar_fx.h"

#include "engine/ui/graphic.h"

void HealthBarFX::CreationStep() {
    if (sky::Image* image = slider.Get()) image->SetFillAmount(1);
}

void HealthBarFX::setHealth(float value, float maximum) {
    health = value;
    maxhealth = maximum;
}

void HealthBarFX::PhysicsStep() {
    sky::Image* image = slider.Get();
    // A maximum of 0 leaves the fill where it stands, avoiding the division.
    if (!image || maxhealth == 0) return;
    float fill = image->fillAmount();
    image->SetFillAmount(fill + (health / maxhealth - fill) * 0.1f);
}
