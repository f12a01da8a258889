#pragma once
// The templates the CombatTrial scene's game manager hands its combatants.
namespace content {

// "HitSpark": a small burst of weapon particles.
void RegisterCombatTrialTemplates();

}  // namespace content
