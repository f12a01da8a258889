#pragma once
// The singer in her long gown with large wings, drawn in code for the kit
// 知更鸟原: one frame list per animator state (she faces right; the body's
// facing scale mirrors her), including the wing opening and the wing beat,
// and the roster portrait.
#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace content {

struct RobinOriginalArt {
    // Keyed by animator state name ("知更鸟待机", "原装知更鸟扇动羽翼", ...).
    std::map<std::string, std::vector<sky::SpritePtr>> frames;
    sky::SpritePtr portrait;
};

// Drawn once and kept for the run.
const RobinOriginalArt& DrawRobinOriginalArt();

}  // namespace content
