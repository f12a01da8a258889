#pragma once
// The sword hero's placeholder art drawn in code: the normal skin (white and
// blue with a long blade), the transformed skin (gold and black with a halo,
// dark wings and a burning blade), the meteors, the Ember pips and a portrait.
#include "engine/anim/sprite_library.h"
#include "engine/render/sprite.h"

namespace content {

// Labels of the greatsword moves, beside the shared figure's poses.
inline constexpr const char* kPhainonStabPose = "Stab";
inline constexpr const char* kPhainonSmashPose = "Smash";
inline constexpr const char* kPhainonSpinPose = "Spin";
inline constexpr const char* kPhainonSlamPose = "Slam";
inline constexpr const char* kPhainonGuardPose = "Guard";

struct PhainonArt {
    sky::SpriteLibraryAssetPtr normal, transformed;
    sky::SpritePtr meteor, hugeMeteor, spark, pip, pipBackdrop, portrait;
};

// Draws a fresh set each call; templates keep what they take.
PhainonArt DrawPhainonArt();

}  // namespace content
