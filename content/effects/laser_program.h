#pragma once
// The beam program: the line's texture, with bands of light across
// the beam laid out along its direction ("_Angle", degrees) so the beam reads
// as a moving stream whichever way it points.
namespace content {

inline constexpr const char* kLaserProgram = "Laser";

// Registers the program once; later calls do nothing.
void RegisterLaserProgram();

}  // namespace content
