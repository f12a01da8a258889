#pragma once
// The wind dragon's placeholder pixel art, drawn in code: the front pose with
// its wings spread (and raised, folded and screaming variants), the long side
// pose, the two heads, the beam's texture, the rain bolt, the wind bullet and
// the spark the beam's particles use.
#include "engine/render/sprite.h"

namespace content {

struct DozeziLook {
    sky::SpritePtr front, frontRaised, frontFolded, frontScream;
    sky::SpritePtr sideBody, sideRush;
    sky::SpritePtr headFront, headSide;
    sky::SpritePtr beam, bolt, bullet, spark;
};

// Drawn once and shared.
const DozeziLook& DozeziArt();

}  // namespace content
