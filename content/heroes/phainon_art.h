#pragma once
// The sword hero's art drawn in code: the normal skin (silver hair, white plate
// and a red cape with the greatsword), the transformed skin (black and gold
// with a halo, dark wings and a burning blade), the meteors, the Ember gauge
// (a flame badge, sockets and pips) and a portrait.
#include "engine/anim/sprite_library.h"
#include "engine/render/sprite.h"

namespace content {

// Labels of the greatsword moves, beside the shared figure's poses.
inline constexpr const char* kPhainonStabPose = "Stab";
inline constexpr const char* kPhainonSmashPose = "Smash";
inline constexpr const char* kPhainonSpinPose = "Spin";
inline constexpr const char* kPhainonSlamPose = "Slam";
inline constexpr const char* kPhainonGuardPose = "Guard";

// The idle breathes and the walk steps: the first label of each is the shared
// pose's own ("Stand", "Walk"), so anything asking for the pose still finds it.
inline constexpr const char* kPhainonStandFrames[] = {"Stand", "Stand2"};
inline constexpr const char* kPhainonWalkFrames[] = {"Walk", "Walk2", "Walk3", "Walk4"};

// The Ember row in HUD frame pixels: the bar, its pips (the bar's sockets are
// drawn where they sit) and the flame badge at its end.
inline constexpr sky::Vec2 kPhainonEmberRowPixels{120, 10};
inline constexpr float kPhainonPipSpacingPixels = 9.8f, kPhainonPipPixels = 8;
inline constexpr sky::Vec2 kPhainonEmberFlamePixels{11, 14};

struct PhainonArt {
    sky::SpriteLibraryAssetPtr normal, transformed;
    sky::SpritePtr meteor, hugeMeteor, spark, pip, pipBackdrop, portrait;
    // The Ember row's badge, so the bar reads as 白厄's Ember.
    sky::SpritePtr emberFlame;
};

// Draws a fresh set each call; templates keep what they take.
PhainonArt DrawPhainonArt();

}  // namespace content
