#pragma once
// The pyro swordsman's animator states: clip lengths, each swing's numbers
// and hit timing, and the kit's clip events.
#include <vector>

#include "content/heroes/hero_body.h"

namespace content {

inline constexpr int kDilucParrySound = 0;
inline constexpr int kDilucSwingSound = 8;
inline constexpr int kDilucSoundCount = 9;

std::vector<HeroStateDesc> DilucStates();

}  // namespace content
