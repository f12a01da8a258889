#pragma once
// JaneDoe's placeholder pixel art, painted in code: a slender swordswoman in
// a white blouse and a dark long coat with a red sash, black hair in a long
// ponytail trailing behind her, and a thin long blade. She faces right (the
// brain mirrors the object by facing). One sprite per readable pose: the walk
// cycle, the wind-up, the slashes with their arcs, the spin's blur, the lunge
// and the stab with its streak, the counter strike, the charge in its glow,
// the beckoning taunt, the hurt pose and the dash's smear.
#include <vector>

#include "engine/render/sprite.h"

namespace content {

// 64 x 48 texels at 16 a unit; the pivot is the middle of her body box, the
// feet 1.125 units below it.
inline constexpr float kJaneDoePixelsPerUnit = 16;
inline constexpr float kJaneDoeFeetBelowPivot = 1.125f;

struct JaneDoeLook {
    std::vector<sky::SpritePtr> idle, walk, slash, slash3, slash4, spin, strike, charge, taunt;
    sky::SpritePtr windUp, lunge, stabReady, stab, hurt, dash;
};

// Made once per run.
const JaneDoeLook& JaneDoeArt();

}  // namespace content
