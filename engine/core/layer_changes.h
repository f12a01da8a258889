#pragma once
// How many times any object's layer has changed in this process: equal counts
// mean no layer moved (the physics step skips its per-collider layer check then).
#include <cstdint>

namespace sky {

uint64_t LayerChangeCount();

}  // namespace sky
