#pragma once
// The singing girl 知更鸟 drawn in code: a small halo over dark blue hair,
// folded wings at her back, a white and lilac dress. One frame list per
// animator state (she faces right; the body's facing scale mirrors her) and
// the roster portrait.
#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace content {

struct RobinHeroArt {
    // Keyed by animator state name ("知更鸟待机", "知更鸟普攻", ...).
    std::map<std::string, std::vector<sky::SpritePtr>> frames;
    sky::SpritePtr portrait;
};

// Drawn once and kept for the run.
const RobinHeroArt& DrawRobinHeroArt();

}  // namespace content
