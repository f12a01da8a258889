#pragma once
// The pixel programs of the Ronova effects, registered by name: the mask
// program (alpha and additive) that the mask pieces, the burst's pieces and
// its debris draw with, and the orb-trail streak of the orb layers.
namespace ronova_shaders {

inline constexpr const char* kMask = "Ronova/Mask";
inline constexpr const char* kMaskAdditive = "Ronova/MaskAdditive";
inline constexpr const char* kOrbTrail = "RonovaOrbTrail";
inline constexpr const char* kLanceGroundClip = "RonovaLanceGroundClip";

// Registers the three programs once; later calls do nothing.
void Register();
// The lances' ground clip (ronova_ground_clip_shader.cpp); Register calls it.
void RegisterGroundClip();

}  // namespace ronova_shaders
