#pragma once
// JaneDoe's template: the `Enemy` body of type Boss with her brain, her
// animator controller, her sounds and voice lines synthesized here, the blade
// anchor as first child and three hit volumes (the slash arc, the spin circle
// and the stab line) that her clips switch on one at a time.
#include "engine/anim/animator_controller.h"

namespace content {

inline constexpr const char* kJaneDoeTemplate = "JaneDoe";
// Her maximum health before the twentyfold boss rule.
inline constexpr float kJaneDoeHealth = 1500;
// The children her clips switch on for their strikes.
inline constexpr const char* kJaneDoeSlashVolume = "SlashArc";
inline constexpr const char* kJaneDoeSpinVolume = "SpinCircle";
inline constexpr const char* kJaneDoeStabVolume = "StabLine";

void RegisterJaneDoePrefabs();

// janedoe_clips.cpp: the fourteen layer-0 states with their clips and events.
sky::AnimatorControllerPtr JaneDoeController();

}  // namespace content
