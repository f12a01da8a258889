#pragma once
// The pyro hero's animator states with their clip timings and events, and the
// action table of the frame-mode variant with the pose of every sheet frame.
#include <string>
#include <vector>

#include "content/heroes/hero_body.h"
#include "game/heroes/sirin/sirin_frame_anim.h"

namespace content {

// Sound slots of the kit (its SoundEffects) that the clips play.
inline constexpr int kSirinSwingSound = 1;
inline constexpr int kSirinHeavySound = 2;
inline constexpr int kSirinSkillSound = 3;
inline constexpr int kSirinUltSound = 4;
inline constexpr int kSirinSoundCount = 20;

std::vector<HeroStateDesc> SirinStates();

// The camera feedback of an action's strikes (0 for most of them).
float SirinCameraEffect(const std::string& action);

// The frame-mode variant's sheet: one action per state, frames laid out in
// order; poseOfFrame gets the pose each sheet frame is drawn in.
std::vector<西琳帧动画::动作> SirinFrameActions(std::vector<HeroPose>& poseOfFrame);

}  // namespace content
