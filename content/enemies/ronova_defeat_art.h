#pragma once
// The art of the Ronova defeat and the lance pickups, drawn in code: the
// lance (165 texels long, a violet-white spear with a forked head pointing
// down, its pivot at the tip), the four frames of the hand-drawn ground spike
// (27 texels wide, standing on their bottom middle), the "Frame_" sheets under
// "RonovaDefeat/" (the circle's discharge, the ground discharge, the lance's
// tail arcs and the 24-frame lance orb) and the phase circle's template
// "RonovaDefeat/grand-circle" with its unfolding clip.
#include <vector>

#include "engine/render/sprite.h"

namespace content {

inline constexpr const char* kRonovaGrandCirclePath = "RonovaDefeat/grand-circle";

// Made once per run.
sky::SpritePtr RonovaDefeatLance();
const std::vector<sky::SpritePtr>& RonovaDefeatImpactSpikes();

// The sheets, the circle template and its clip; once.
void RegisterRonovaDefeatArt();

}  // namespace content
