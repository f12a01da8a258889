#pragma once
// "CombatTrial": a training dummy beside a game manager, struck by a sparring
// partner until it dies and is removed. Every hit and the removal are logged.
namespace content {

void RegisterCombatTrialScene();

}  // namespace content
