#pragma once
// The flame reaver's placeholder pixel art, painted in code: a hooded
// swordsman in a crimson cloak with a flame-edged blade, facing right (the
// brain mirrors the object by facing). One sprite per readable pose: the
// swings with their flame arcs, the stab, the dash with its smear, the charge
// in its glow, the ultimate's wide slash, the stun and the entrance roar.
#include <vector>

#include "engine/render/sprite.h"

namespace content {

// 80 x 56 texels at 16 a unit; the feet stand 1.25 units below the pivot,
// the bottom of the body's box.
inline constexpr float kReaverPixelsPerUnit = 16;
inline constexpr float kReaverFeetBelowPivot = 1.25f;

struct FlameReaverLook {
    std::vector<sky::SpritePtr> idle, dash, charge, burst;
    sky::SpritePtr kneel, roar, windup, slash, followThrough, raise, cleave, stabReady, stab, turnStab, hurt,
        ultRise, wideSlash, wideSlash2;
};

// Made once per run and shared by the boss and every clone.
const FlameReaverLook& FlameReaverArt();

}  // namespace content
