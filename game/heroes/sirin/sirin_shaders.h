#pragma once
// The pyro hero's pixel program: the charge field's reveal, found by its
// resource path "Sirin/SirinChargeReveal". It draws only the texels whose u
// lies within "_HalfWidth" x "_Reveal" of "_CenterX", so the field widens
// from its centre as "_Reveal" goes from 0 to 1.
namespace sirin_shaders {

inline constexpr const char* kChargeReveal = "Sirin/SirinChargeReveal";

// Registers the program once; later calls do nothing.
void Register();

}  // namespace sirin_shaders
