#pragma once
// The showcase's cloth: a guide figure with a spring skirt and a Verlet scarf
// that steps from side to side, a banner pole whose ribbon waves in the wind, and
// a curtain bent along four control points that an animation swings.
#include "engine/core/math.h"

namespace sky {
class SceneObject;
}

namespace content {

// The guide's facing is the x scale of its child "Body".
sky::SceneObject* BuildShowcaseGuide(sky::Vec3 at);
void BuildShowcaseBanner(sky::Vec3 foot);
void BuildShowcaseCurtain(sky::Vec3 top);

}  // namespace content
