#pragma once
// The wind swordsman's placeholder pixel art, drawn in code: one frame list per
// animator state (the hero faces right; the body's facing scale mirrors him),
// the conjured wind sword, the tornado and the roster portrait.
#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace content {

struct TravelerArt {
    // Keyed by animator state name ("待机", "攻击1", "大招", ...).
    std::map<std::string, std::vector<sky::SpritePtr>> frames;
    sky::SpritePtr windSword;
    sky::SpritePtr tornado;
    sky::SpritePtr windBurst;  // a ring of wind gusts, for the heavy cuts and the ultimate
    sky::SpritePtr portrait;
};

// Pixels per world unit of every traveler sprite.
inline constexpr float kTravelerPixelsPerUnit = 16;

TravelerArt DrawTravelerArt();

}  // namespace content
