#pragma once
// Placeholder pixel art of the Robin effects, drawn in code: the eighth note
// that flies with a trail, and the two hit animations (ten frames: three of a
// cyan-violet starburst, seven of it breaking into pixels; five frames of a
// small note impact).
#include <vector>

#include "engine/render/sprite.h"

namespace content {

sky::SpritePtr RobinNoteSprite();
std::vector<sky::SpritePtr> RobinHitFrames();
std::vector<sky::SpritePtr> RobinSmallHitFrames();

}  // namespace content
