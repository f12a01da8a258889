#pragma once
// "trial_diluc": the pyro swordsman's trial on the shared trial-scene builder,
// with the roster [迪卢克, 旅行者], a dim light so the burning blade glows, the
// hero starting with a full ultimate and the kit's counters in the run report.
// "trial_diluc_u6" is the same trial with the hero's upgrade level 6 written
// to the settings store (not saved) before the hero takes the field.
namespace content {

inline constexpr const char* kTrialDilucSceneName = "trial_diluc";
inline constexpr const char* kTrialDilucU6SceneName = "trial_diluc_u6";

void RegisterTrialDilucScenes();

}  // namespace content
