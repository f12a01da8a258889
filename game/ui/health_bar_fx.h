#pragma once
// The trailing fill behind a health fill: it drains one tenth of the way to
// the health fraction every physics step, showing recent damage.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace sky {
class Image;
}

class HealthBarFX : public sky::Behaviour {
    SKY_COMPONENT(HealthBarFX)

public:
    sky::Ref<sky::Image> slider;  // the trailing image
    float health = 1, maxhealth = 1;

    void CreationStep() override;
    void PhysicsStep() override;
    void setHealth(float value, float maximum);
};
