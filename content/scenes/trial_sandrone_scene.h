#pragma once
// "trial_sandrone": the cryo gunner's trial on the shared trial-scene builder,
// with the roster [桑多涅, 旅行者], the foes within the 15 units her gatling
// reaches from where it stands, the hero starting with a full ultimate and
// the kit's counters in the run report. "trial_sandrone_u6" is the same trial
// with the hero's upgrade level 6 written to the settings store (not saved)
// before the hero takes the field.
namespace content {

inline constexpr const char* kTrialSandroneSceneName = "trial_sandrone";
inline constexpr const char* kTrialSandroneU6SceneName = "trial_sandrone_u6";

void RegisterTrialSandroneScenes();

}  // namespace content
