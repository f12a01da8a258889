#pragma once
// The artwork of the Ronova effects, drawn in code: the ten mask sprites
// (white shapes that the pieces tint) and the 25 hand-drawn frames of one
// sheet in the dark-red palette, "Frame_0" to "Frame_24".
#include <vector>

#include "engine/render/sprite.h"

namespace content {

struct RonovaMaskSprites {
    sky::SpritePtr scorch, smoke, smokeAlt, slash, slashAlt, flame, circle, twirl, spark, glow;
};

RonovaMaskSprites MakeRonovaMaskSprites();

// Frames of one animation group share one cell size, so a group poses steadily.
std::vector<sky::SpritePtr> MakeRonovaHandDrawnFrames();

}  // namespace content
