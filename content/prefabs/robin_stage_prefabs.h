#pragma once
// The pieces of Robin's stage show that the scenes and her hero template
// share: the confetti burst "Robin Confetti" (a second of coloured squares
// falling with gravity) and the notes that circle the stage.
#include <vector>

#include "engine/render/sprite.h"

namespace content {

inline constexpr const char* kRobinConfettiTemplate = "Robin Confetti";

// The three note pictures of the stage's orbit, drawn once.
const std::vector<sky::SpritePtr>& RobinStageNoteSprites();

// Idempotent.
void RegisterRobinStageProps();

}  // namespace content
