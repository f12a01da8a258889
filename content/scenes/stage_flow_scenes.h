#pragma once
// The scenes of the stage flow, in build-list order: the menu "MainManu" (the
// first scene), the first stage "SampleScene" and the loading scene "加载场景".
namespace content {

void RegisterStageFlowScenes();

}  // namespace content
