#pragma once
// A marker kept in scenes; it has no fields and does nothing.
#include "engine/core/component.h"

class CollectableEnums : public sky::Behaviour {
    SKY_COMPONENT(CollectableEnums)
};
