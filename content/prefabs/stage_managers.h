#pragma once
// The managers every scene holds from the first one on: the scene manager
// (with the shadow it puts under combatants in the tower) and the save-data
// manager. The first copies of a run live on; later copies remove themselves,
// so every scene builds them the same way.
class PlayerDataManager;
class ScenesManager;

namespace content {

inline constexpr const char* kCombatantShadowTemplate = "CombatantShadow";

ScenesManager* BuildScenesManager();
PlayerDataManager* BuildPlayerDataManager();
// Both managers, as every scene of the stage flow has them.
void BuildStageManagers();
// The shadow template; idempotent.
void RegisterStageManagerTemplates();

}  // namespace content
