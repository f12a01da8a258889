#pragma once
// The sword hero's placeholder art drawn in code: a slim swordswoman with a
// long ponytail and a sword case on her back, one pose per move (the three
// cuts, the launcher, the plunge, the skill dashes and the throw, the guard,
// the counter stance and the lunge), the dash, the sword-case run and the
// faint vanish; the Mingxin skin with the same labels in a pale glowing
// palette with a floating sword, and its moves; the flying sword, the display sword, the magic blade, the blast ring, the
// stream's small sword, the pips and a portrait.
#include <string>
#include <utility>
#include <vector>

#include "content/heroes/hero_body.h"
#include "engine/anim/sprite_library.h"
#include "engine/render/sprite.h"

namespace content {

struct DuzArt {
    sky::SpriteLibraryAssetPtr normal, transformed;
    // Animator state -> the skin label it shows.
    std::vector<std::pair<std::string, std::string>> stateLabels;
    sky::SpritePtr sword, blade, blast, streamSword, slash, pipFull, pipEmpty, portrait, displaySword;
};

// Draws a fresh set each call; templates keep what they take.
DuzArt DrawDuzArt();

}  // namespace content
