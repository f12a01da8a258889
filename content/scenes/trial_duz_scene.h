#pragma once
// "trial_duz": the sword hero's trial on the shared trial-scene builder, with
// the roster [duz, 旅行者] and the kit's counters in the run report.
namespace content {

inline constexpr const char* kTrialDuzSceneName = "trial_duz";

void RegisterTrialDuzScene();

}  // namespace content
