#pragma once
// "trial_himeko": the gunner's trial on the shared trial-scene builder, with
// the roster [姬子启行, 旅行者], the hero starting with a full ultimate, a
// two-legged target standing in for the composite boss (its legs answer the
// projectiles' leg links while the scene lives) and the kit's counters in the
// run report. The impact flash is switched off here, so the end skill shows
// its ink fallback.
namespace content {

inline constexpr const char* kTrialHimekoSceneName = "trial_himeko";

void RegisterTrialHimekoScene();

}  // namespace content
