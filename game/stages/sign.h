#pragma once
// A trigger zone with a line of text: the hero walking in makes the speech
// bubble follow the sign and say the line; walking out hides the bubble,
// whoever it follows by then.
#include <cstdint>
#include <string>

#include "engine/core/component.h"

class Sign : public sky::Behaviour {
    SKY_COMPONENT(Sign)

public:
    std::string dialogueLine;
    int32_t Fontsize = 0;  // 0: show the bubble without a new line

    void TriggerEntered(sky::Collider2D& other) override;
    void TriggerExited(sky::Collider2D& other) override;

    // A collider tagged "Player" whose own object is a hero of team Player.
    static bool IsHeroCollider(const sky::Collider2D& other);
};
