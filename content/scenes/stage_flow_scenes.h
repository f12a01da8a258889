#pragma once
// The scenes of the stage flow, in build-list order: the title "登录界面" (the
// first scene), the stage select "MainManu", the loading scene "加载场景", then
// the exploration scenes "SampleScene", "蒙德" and "酒庄".
#include "engine/core/math.h"

namespace sky {
class Scene;
class SceneObject;
}  // namespace sky

namespace content {

inline constexpr const char* kTitleSceneName = "登录界面";
inline constexpr const char* kStageSelectSceneName = "MainManu";

void RegisterStageFlowScenes();

// The plain camera of a menu scene.
sky::SceneObject* BuildMainCamera(sky::Color background);

// stage_select_scene.cpp: the stage menu and team selection over a background.
void BuildStageSelectScene(sky::Scene& scene);

}  // namespace content
