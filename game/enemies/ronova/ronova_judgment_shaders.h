#pragma once
// The three pixel programs of the judgment cinematic, registered by name:
// the darkness backdrop (also found as "Ronova/JudgmentBackdrop"), the
// finale wave over the front canvas and the iris cut to the eye's aperture.
namespace ronova_judgment_shaders {

// Registers the programs once; later calls do nothing.
void Register();

}  // namespace ronova_judgment_shaders
