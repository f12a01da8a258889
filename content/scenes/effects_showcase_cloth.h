#pragma once
// The cloth of the showcase and the training hub: a guide figure with a
// spring skirt and a Verlet scarf that steps from side to side, a banner pole
// whose ribbon waves in the wind, and a curtain bent along four control points
// that an animation swings.
#include "engine/core/math.h"

namespace sky {
class SceneObject;
class Transform;
}

namespace content {

// Where the clothes sit on a figure standing on its feet: the skirt hangs
// from the waist (a strip as wide as the coat), the scarf from the neck.
struct ClothFit {
    float waist = 0.5f, neck = 0.95f;  // above the feet
    int skirtTexels = 8;
    float pixelsPerUnit = 8;
};
// A spring skirt on the figure's body and a Verlet scarf of six knots, the
// top one held at the neck. The body's x scale turns the skirt with it.
void DressInCloth(sky::Transform* figure, sky::Transform* body, const ClothFit& fit);

// The guide's facing is the x scale of its child "Body".
sky::SceneObject* BuildShowcaseGuide(sky::Vec3 at);
void BuildShowcaseBanner(sky::Vec3 foot);
void BuildShowcaseCurtain(sky::Vec3 top);

}  // namespace content
