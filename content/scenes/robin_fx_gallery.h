#pragma once
// "robin_fx_gallery": the Robin pixel effects on fixed timers. A note flies a
// figure-eight with its trail and sparks and is destroyed 1.8 s into every
// 3 s (its trail then fades on its own), a drum ring sweeps from radius 0.15
// to 8 in 0.65 s every second, outward and inward summon bursts play every
// second (the inward one follows a moving marker), a water-score pulse of
// radius 4 every 1.5 s, and both hit animations every second (one copy in the
// compact note style). Holding L takes one panel input lock and letting go
// gives it back: the effects and the timers stand still meanwhile, while an
// orphaned trail keeps fading. The run report's "robinFx" holds the live
// effects per kind and how many of each were created and destroyed.
#include "engine/input/key_code.h"

namespace content {

inline constexpr const char* kRobinFxGallerySceneName = "robin_fx_gallery";
inline constexpr sky::KeyCode kRobinFxGalleryLockKey = sky::KeyCode::L;

void RegisterRobinFxGallery();

}  // namespace content
