#pragma once
// The cryo gunner's placeholder art drawn in code: a gunner in a dark blue
// coat with pale hair and a heavy frost-blue gatling, one pose per animator
// state (two frames for the gatling's spin, its overheated glow in red and
// orange, the flight pose lifted on a ring of gears), and her gear drone,
// thrown sword, frost bullet, beam and a portrait.
#include "engine/anim/sprite_library.h"
#include "engine/render/sprite.h"

namespace content {

struct SandroneArt {
    sky::SpriteLibraryAssetPtr body;  // every state's pose under its state name; the spin frames as "<state>.b"
    sky::SpritePtr bullet, beam, drone, sword, portrait;
};

// Draws a fresh set each call; templates keep what they take.
SandroneArt DrawSandroneArt();
// Only the effect sprites (the skin stays empty), for the effect templates.
SandroneArt DrawSandroneEffectArt();

}  // namespace content
