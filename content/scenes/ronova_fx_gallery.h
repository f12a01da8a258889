#pragma once
// "RonovaFxGallery": one Ronova effect of every shape in a grid, each looped
// through charge, release, motion and its end; a domain effect carrying the
// burst, and a dash storm travelling along the floor. The variant
// "RonovaFxGalleryNoLibrary" runs the same grid without the effect artwork.

namespace content {

inline constexpr const char* kRonovaFxGalleryScene = "RonovaFxGallery";
inline constexpr const char* kRonovaFxGalleryNoLibraryScene = "RonovaFxGalleryNoLibrary";

void RegisterRonovaFxGallery();

}  // namespace content
