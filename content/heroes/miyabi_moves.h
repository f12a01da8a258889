#pragma once
// The animator states of 星见雅 with their clip timings and events: the hit
// frames (DoDamage), the trigger events (Combo where a follow-up may be queued,
// StopAttacking at the end of every attack and ability clip) and the swing
// sounds.
#include <vector>

#include "content/heroes/hero_body.h"

namespace content {

inline constexpr int kMiyabiSwingSound = 0;
inline constexpr int kMiyabiHeavySound = 1;
inline constexpr int kMiyabiSkillSound = 2;
inline constexpr int kMiyabiUltSound = 3;
inline constexpr int kMiyabiVolleySound = 8;
inline constexpr int kMiyabiBladeSound = 13;
inline constexpr int kMiyabiSoundCount = 14;

std::vector<HeroStateDesc> MiyabiStates();

}  // namespace content
