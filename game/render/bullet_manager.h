#pragma once
// A marker component some scene objects carry; it has no fields or behaviour.
#include "engine/core/component.h"

class BulletManager : public sky::Behaviour {
    SKY_COMPONENT(BulletManager)
};
