#pragma once
// Placeholder pixel art of Robin's summoned birds, drawn in code: a small
// songbird facing right (beak and eye on the right, tail on the left) in
// three plumages: sky blue (the note bird), rose (the healer) and gold (the
// drum bird).
#include "engine/render/sprite.h"

namespace content {

// 0, 1 or 2; another index gives the first.
sky::SpritePtr RobinBirdSprite(int plumage);

}  // namespace content
