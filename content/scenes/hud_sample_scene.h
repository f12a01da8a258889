#pragma once
// "HudSample": the persistent HUD as a player sees it, for its golden frames:
// a flat backdrop and ground, a team of three (旅行者, 白厄 and the sample
// hero) with the first on the field, the wave banner showing the third of
// six waves from the first frame, no enemies and nothing random.
namespace content {

inline constexpr const char* kHudSampleSceneName = "HudSample";

void RegisterHudSampleScene();

}  // namespace content
