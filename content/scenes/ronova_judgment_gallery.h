#pragma once
// "RonovaJudgmentGallery": the judgment cinematic on its own over a floor,
// seen by a camera of the boss's judgment framing (size 15 at 16:9): a stage
// with five lanes and the default timeline follows a stand-in boss point
// that drifts slowly, three residual spikes rise (one is broken by four hits
// at 5 s), and the whole timeline plays, then starts again. The variant
// "RonovaJudgmentGalleryFallback" runs without the three judgment programs
// and shows the canvases' own fallbacks.

namespace content {

inline constexpr const char* kRonovaJudgmentGalleryScene = "RonovaJudgmentGallery";
inline constexpr const char* kRonovaJudgmentGalleryFallbackScene = "RonovaJudgmentGalleryFallback";

// Both scenes, the eye's frame sequences and the effect library the glow uses.
void RegisterRonovaJudgmentGallery();

}  // namespace content
