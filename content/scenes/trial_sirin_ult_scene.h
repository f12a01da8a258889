#pragma once
// "trial_sirin_ult": the pyro hero's ultimate presentation on its own. A
// stand-in hero (her figure "西琳贴图", the mirror fragments "Left" and
// "Right", the canvas "必杀演出画布/魔镜" and the presentation) stands on the
// floor of a fight scene without a roster, two enemies tagged "enemy" walk to
// and fro beside her, and a driver plays the ultimate's cues when the Ultimate
// key goes down (content/input/trial_sirin_ult.input presses it at 0.2 s).
namespace content {

inline constexpr const char* kTrialSirinUltSceneName = "trial_sirin_ult";

void RegisterTrialSirinUltScene();

}  // namespace content
