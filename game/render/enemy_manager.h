#pragma once
// A marker component some scene objects carry; it has no fields or behaviour.
#include "engine/core/component.h"

class EnemyManager : public sky::Behaviour {
    SKY_COMPONENT(EnemyManager)
};
