#pragma once
// How many times any transform's placement has changed in this process: equal
// counts mean nothing moved (the physics sync skips its pass then).
#include <cstdint>

namespace sky {

uint64_t TransformChangeCount();

}  // namespace sky
