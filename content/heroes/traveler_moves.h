#pragma once
// The wind swordsman's animator states: clip lengths, the clip events of every
// move and the damage percentage, knockback and hit weight each swing sets on
// the body before it strikes.
#include <vector>

#include "content/heroes/hero_body.h"

namespace content {

// Indices into the kit's SoundEffects and Effects lists that the clips use.
enum TravelerSound { kTravelerSwingSound = 0, kTravelerHeavySound = 1, kTravelerWindSound = 2, kTravelerSoundCount };
enum TravelerEffect { kTravelerWindBurstFx = 0, kTravelerEffectCount };

// Every state of the controller; the first is the default.
std::vector<HeroStateDesc> TravelerStates();

}  // namespace content
