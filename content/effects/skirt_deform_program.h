#pragma once
// The "Skirt/Deform" program: a sprite hung along the cubic Bezier curve
// through "_P0".."_P3" (world positions, "_P0" at the sprite's top edge), the
// four points a SkirtDeformer writes every frame.

namespace content {

inline constexpr const char* kSkirtDeformProgram = "Skirt/Deform";

// Registers the program once per process; later calls do nothing.
void RegisterSkirtDeformProgram();

}  // namespace content
