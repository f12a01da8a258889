#pragma once
// "robin_birds_stage": the arena (its two heroes, waves of enemies, camera,
// sound, HUD and fight log) with, for demonstration, Robin's summoned birds
// around the field hero, a stage show standing left of the start on a lit
// floor under a dim light, and a conductor that carries the skill kit (its
// members are the game manager's team). Keys: J confetti on the stage, K the
// skill aura, U a concerto, I holds every enemy still for 2 s. The summary
// line's "robinBirds" gives the live birds, the summons, the field hero's
// health and buffs from the kit, the phases on, the frozen enemies, the holds
// and confetti played, and whether the stage shows.
#include "engine/input/key_code.h"

namespace content {

inline constexpr const char* kRobinBirdsStageSceneName = "robin_birds_stage";
inline constexpr sky::KeyCode kRobinBirdsConfettiKey = sky::KeyCode::J;
inline constexpr sky::KeyCode kRobinBirdsAuraKey = sky::KeyCode::K;
inline constexpr sky::KeyCode kRobinBirdsConcertoKey = sky::KeyCode::U;
inline constexpr sky::KeyCode kRobinBirdsHoldKey = sky::KeyCode::I;

void RegisterRobinBirdsStage();

}  // namespace content
