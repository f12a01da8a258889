#pragma once
// The sword hero's animator states: clip lengths, the clip events of every
// move and the damage percentage, knockback and hit weight each swing sets on
// the body before it strikes.
#include <vector>

#include "content/heroes/hero_body.h"

namespace content {

// Indices into the kit's SoundEffects and Effects lists that the clips use.
// The kit itself plays sound 0 on a parry and copies effect 7 on a guard hit.
enum PhainonSound { kPhainonParrySound = 0, kPhainonSwingSound, kPhainonHeavySound, kPhainonTransformSound,
                    kPhainonSoundCount };
enum PhainonEffect {
    kPhainonGoldSparksFx = 0,
    kPhainonRisingStonesFx,
    kPhainonGoldenBloodFx,
    kPhainonDarkFx,
    kPhainonSlashFx,
    kPhainonLandingFx,
    kPhainonAuraFx,
    kPhainonGuardHitFx,
    kPhainonEffectCount
};

// Every state of the controller; the first is the default.
std::vector<HeroStateDesc> PhainonStates();

}  // namespace content
