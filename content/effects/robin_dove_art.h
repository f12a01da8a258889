#pragma once
// Placeholder pixel art of the Robin dove, drawn in code: four wing-beat
// frames of a white dove flying right (45 x 32 texels at 16 a unit, about
// 2.8 x 2 units), and the two small notes it drops.
#include <vector>

#include "engine/render/sprite.h"

namespace content {

std::vector<sky::SpritePtr> RobinDoveFrames();
std::vector<sky::SpritePtr> RobinDoveNoteSprites();

}  // namespace content
