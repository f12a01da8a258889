#pragma once
// The cryo gunner's animator states with their clip timings and events.
#include <vector>

#include "content/heroes/hero_body.h"

namespace content {

std::vector<HeroStateDesc> SandroneStates();

}  // namespace content
