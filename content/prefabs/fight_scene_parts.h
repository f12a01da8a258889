#pragma once
// The fight-scene builder's pieces, shared by its own files only.
#include <string>

#include "content/prefabs/fight_scene.h"

namespace sky {
class Transform;
}

namespace content::fight {

// fight_scene_hud.cpp: the persistent HUD (hud_template.h) with the boss bar
// and the HUD manager.
sky::SceneObject* BuildHud(const std::function<void(sky::Transform& pausePanel)>& pausePanelExtras, int teamFrames);
// The boss bar under a HUD canvas, tagged for the HUD manager to find.
sky::SceneObject* BuildBossBar(sky::Transform* hud);
// fight_summary_panel.cpp: the template "BattleSummaryPanel".
void RegisterSummaryPanel();
inline constexpr const char* kSummaryPanelTemplate = "BattleSummaryPanel";
// fight_report.cpp: the reporter of the fight on host.
void AddReporter(sky::SceneObject& host, const FightSceneDesc& desc);

}  // namespace content::fight
