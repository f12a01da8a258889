#pragma once
// Particle吸收: marks particles that an absorber draws in; it has no behaviour
// of its own.
#include "engine/core/component.h"

class Particle吸收 : public sky::Behaviour {
    SKY_COMPONENT(Particle吸收)
};
