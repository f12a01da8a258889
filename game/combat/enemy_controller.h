#pragma once
// A marker component on enemy objects; it does nothing at any step.
#include "engine/core/component.h"

class EnemyController : public sky::Behaviour {
    SKY_COMPONENT(EnemyController)
};
