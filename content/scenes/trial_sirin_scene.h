#pragma once
// "trial_sirin" and "trial_sirin_frames": the pyro hero's trials on the
// shared trial-scene builder, with the roster [西琳, 旅行者] (the frame-mode
// variant in the second), four enemies of which the first strikes on a fixed
// rhythm for the parry and the perfect dodge, a full ultimate at the start
// and the kit's counters in the run report.
namespace content {

inline constexpr const char* kTrialSirinSceneName = "trial_sirin";
inline constexpr const char* kTrialSirinFramesSceneName = "trial_sirin_frames";

void RegisterTrialSirinScenes();

}  // namespace content
