#pragma once
// The composite monster's placeholder pixel art, painted in code: a puppet of
// chitin segments about 6 units wide and 5 tall (pelvis, two jointed legs, a
// tail of segments ending in a sting, a torso, a head facing right, a drill
// arm and a claw arm), the tail laser's glow, the knee sparks, the dirt
// clumps and their chips. Every piece hangs from its joint: the leg and arm
// pieces from their top edge, the tail segments from their left edge.
#include <vector>

#include "engine/render/sprite.h"

namespace content {

inline constexpr float kCompositePixelsPerUnit = 16;

struct CompositeLook {
    sky::SpritePtr pelvis, thigh, shin, foot, tailSegment, tailTip, torso, head, drillArm, drill, clawArm, claw;
    sky::SpritePtr laserBeam, laserGlow;
    std::vector<sky::SpritePtr> sparks;  // five frames
    std::vector<sky::SpritePtr> clumps;  // three pictures
    sky::SpritePtr chip;
};

// Made once per run and shared by every copy of the boss.
const CompositeLook& CompositeArt();

}  // namespace content
