#pragma once
// The sword hero's trials on the shared trial-scene builder, with the roster
// [duz, 旅行者] and the kit's counters in the run report: "trial_duz" (the
// plain kit) and "trial_duz_transform" (six pips and 3000 ultimate energy at
// the start, for the Mingxin form and the ultimate).
namespace content {

inline constexpr const char* kTrialDuzSceneName = "trial_duz";
inline constexpr const char* kTrialDuzTransformSceneName = "trial_duz_transform";

void RegisterTrialDuzScene();

}  // namespace content
