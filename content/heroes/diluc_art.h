#pragma once
// The pyro swordsman's placeholder art drawn in code: a tall swordsman in a
// dark coat with red hair and a broad claymore, one pose per animator state
// (the combo, the launcher, the skill chain, the held slash, the air combo,
// the plunge and its landing, the guard, the dash, both ultimates). Three
// layers share the state labels: the body with its steel blade, the slash
// arcs the element recolours, and the fire along the blade shown while the
// blade burns. Also the firebird, the flame blade, the fourth-hit burst, the
// parry spark, the burning-skill icon and a portrait.
#include "engine/anim/sprite_library.h"
#include "engine/render/sprite.h"

namespace content {

struct DilucArt {
    sky::SpriteLibraryAssetPtr body, slash, flame;
    sky::SpritePtr firebird, flameBlade, burst, spark, skillIcon, portrait;
};

// Draws a fresh set each call; templates keep what they take.
DilucArt DrawDilucArt();
// Only the effect sprites (the skins stay empty), for the effect templates.
DilucArt DrawDilucEffectArt();

}  // namespace content
