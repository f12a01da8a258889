#pragma once
// The singing girl 知更鸟 drawn in code: a small halo over dark blue hair,
// folded wings at her back, a white and lilac dress.
#include "content/heroes/robin_shared_content.h"

namespace content {

// Drawn once and kept for the run.
const RobinArt& DrawRobinHeroArt();

}  // namespace content
