#pragma once
// The one-texel sprite of the Robin effects: a 1 x 1 opaque white texel with
// point filtering, pivot at the centre and 1 texel per unit, so a scale of s
// draws a square of s units. Each class that uses one keeps its own copy in a
// static field, made on first use and dropped by the shutdown reset.
#include <string>

#include "engine/render/sprite.h"

class RobinOneTexelSprite {
public:
    static sky::SpritePtr Make(const std::string& name);
    // Makes the sprite into `slot` when it is empty; answers the slot.
    static const sky::SpritePtr& Ensure(sky::SpritePtr& slot, const std::string& name);
};
