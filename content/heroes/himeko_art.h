#pragma once
// The gunner's placeholder art drawn in code: a slim gunner with long red
// hair, a white coat and a long rifle, one pose per animator state, and the
// mech she becomes: a broad red-and-steel walker with an arm cannon and
// shoulder missile pods, one pose per mech state. Also her bullets, missile,
// beam, drone, the rift crack and its blast band, the fire burst, the
// widget icon and a portrait.
#include "engine/anim/sprite_library.h"
#include "engine/render/sprite.h"

namespace content {

struct HimekoArt {
    sky::SpriteLibraryAssetPtr body;  // every state's pose under its state name
    sky::SpritePtr bullet, missile, beam, drone, rift, blast, burst, spark, icon, portrait, sweep;
};

// Draws a fresh set each call; templates keep what they take.
HimekoArt DrawHimekoArt();
// Only the effect sprites (the skin stays empty), for the effect templates.
HimekoArt DrawHimekoEffectArt();

}  // namespace content
