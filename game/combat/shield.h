#pragma once
// A shield on a combatant. Shields absorb damage in list order before health;
// one absorbs 2.5 times as much damage of its own element (not for 无).
#include "game/combat/mainbehavier.h"

class Shield {
public:
    float MaxShieldAmount = 0;
    float duration = 0;  // seconds left
    float shieldAmount = 0;
    Mainbehavier::Element Element = Mainbehavier::Element::无;

    Shield() = default;
    Shield(float shieldamount, Mainbehavier::Element E, float dura)
        : MaxShieldAmount(shieldamount), duration(dura), shieldAmount(shieldamount), Element(E) {}
    void setInitialAmount(float i) { MaxShieldAmount = i; }
    void refillShield() { shieldAmount = MaxShieldAmount; }
    void setduration(int i) { duration = i > 0 ? static_cast<float>(i) : 0.0f; }
};
