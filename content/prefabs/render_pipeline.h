#pragma once
// The project's render set-up: the layer "EntityPixelRT" and the pipeline's
// renderer list (0: the default, with the entity pixelation; 1: the menu's,
// with the pixel blur; 2: the entity camera's, without features), set at launch.
namespace content {

inline constexpr int kEntityPixelLayer = 31;

// The list as the game uses it; also what tests install.
void InstallRenderPipeline();
void RegisterRenderPipeline();

}  // namespace content
