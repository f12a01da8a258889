#pragma once
// The showcase's cloth: a guide figure with a spring skirt and a Verlet scarf
// that steps from side to side, and a banner pole whose ribbon waves in the wind.
#include "engine/core/math.h"

namespace content {

void BuildShowcaseGuide(sky::Vec3 at);
void BuildShowcaseBanner(sky::Vec3 foot);

}  // namespace content
