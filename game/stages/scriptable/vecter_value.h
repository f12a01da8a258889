#pragma once
// A stored position shared between scenes: a door writes and marks it, the
// next new game places the hero there and clears the mark.
#include "engine/core/math.h"

struct VecterValue {
    sky::Vec2 InitialValue;
    bool isValued = false;
};
