#pragma once
// The Ronova boss's placeholder pixel art, painted in code in the fight's Ink,
// Wine and Red: a hovering winged figure in a long dark gown that frays into
// feathers, a red halo over dark hair, red eyes, and great black wings edged
// in red. She faces right (the renderer flips her). One sprite per readable
// pose: the two-frame hover, the stagger, the raised-arms cast, the standing
// idle of the intro, the seated pose, the phase-two hover with its spread
// wings and brighter halo, and the phase-two cast.
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace content {

// 64 x 64 texels at 16 a unit; the pivot is the middle of the sprite.
inline constexpr float kRonovaPixelsPerUnit = 16;

struct RonovaLook {
    std::vector<sky::SpritePtr> idle, phaseTwoIdle;
    sky::SpritePtr stagger, cast, standIdle, sit, phaseTwoCast;
};

// Made once per run.
const RonovaLook& RonovaArt();

// The tornado's six frames: a dark-red column of wind, taller than wide,
// standing on its bottom edge.
const std::vector<sky::SpritePtr>& RonovaTornadoFrames();

// The feather mist's soft round puff and short streak, white (the particles tint them).
sky::TexturePtr RonovaFeatherMistTexture();
sky::TexturePtr RonovaFeatherStreakTexture();

// The arena's backdrop: a dusky sky with a low red sun and ruined columns.
sky::SpritePtr RonovaArenaBackdrop();

}  // namespace content
