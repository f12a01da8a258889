#pragma once
// The sword hero's animator states: clip lengths, poses and the clip events
// that arm the hit volumes, set each swing's numbers and call the kit's
// sword, blade, stream, effect and sound operations.
#include <vector>

#include "content/heroes/hero_body.h"

namespace content {

// Indices of the kit's sound and effect lists.
enum DuzSound { kDuzSwingSound = 0, kDuzHeavySound, kDuzHitSound, kDuzParrySound, kDuzSoundCount };
enum DuzEffect {
    kDuzCutFx = 0,
    kDuzThrowFx = 1,
    kDuzImpactFx = 2,
    kDuzFenShui3Fx = 3,
    kDuzLungeFx = 4,
    kDuzParryFx = 5,
    kDuzRisingFx = 6,
    kDuzRightFlowFx = 7,
    kDuzLeftFlowFx = 8,
    kDuzEffectCount
};

std::vector<HeroStateDesc> DuzStates();

}  // namespace content
