#pragma once
// Small pieces of the showcase's stage: dust motes drifting in the light, a
// wind streak that trails the guide whichever way it faces, and two station
// crystals whose glows take their crystal's colour.
#include "engine/core/math.h"

namespace sky {
class Transform;
}

namespace content {

void BuildShowcaseDust(sky::Vec3 centre);
// `facing` is the transform whose x scale says which way the guide looks.
void BuildShowcaseWindStreak(sky::Transform* guide, sky::Transform* facing);
void BuildShowcaseCrystals(sky::Vec3 at);

}  // namespace content
