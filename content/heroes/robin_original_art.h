#pragma once
// The singer in her long gown with large wings, drawn in code for the kit
// 知更鸟原, the wing opening and the wing beat included.
#include "content/heroes/robin_shared_content.h"

namespace content {

// Drawn once and kept for the run.
const RobinArt& DrawRobinOriginalArt();

}  // namespace content
