#pragma once
// The pyro hero's pixel programs: the charge field's reveal, found by its
// resource path "Sirin/SirinChargeReveal". It draws only the texels whose u
// lies within "_HalfWidth" x "_Reveal" of "_CenterX", so the field widens
// from its centre as "_Reveal" goes from 0 to 1. The crack reveal,
// "Sirin/SirinCrackReveal", shows the crack overlay's texels by their distance
// from the image's centre as "_Reveal" grows: none at 0, all at 1.
namespace sirin_shaders {

inline constexpr const char* kChargeReveal = "Sirin/SirinChargeReveal";
inline constexpr const char* kCrackReveal = "Sirin/SirinCrackReveal";

// Registers the programs once; later calls do nothing.
void Register();

}  // namespace sirin_shaders
