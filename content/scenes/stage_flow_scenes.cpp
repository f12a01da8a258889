#include "content/scenes/stage_flow_scenes.h"

#include "engine/core/engine.h"
#include "game/stages/loading_scene_view.h"
#include "game/stages/manu.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scenes_manager.h"
#include "game/stages/stage_launch_resets.h"

namespace content {

namespace {

// The managers that persist from the first scene that holds them; later copies remove themselves.
void AddPersistentManagers() {
    sky::SceneObject::Create("ScenesManager")->AddComponent<ScenesManager>();
    sky::SceneObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
}

void BuildMenu(sky::Scene&) {
    auto* cam = sky::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    AddPersistentManagers();
    auto* canvas = sky::SceneObject::Create("Canvas");
    sky::SceneObject::Create("StartButton", canvas->transform())->AddComponent<Manu>();
}

void BuildFirstStage(sky::Scene&) {
    auto* cam = sky::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    AddPersistentManagers();
    auto* ground = sky::SceneObject::Create("Ground");
    ground->transform()->SetPosition({0, -3, 0});
    auto* start = sky::SceneObject::Create("StartPosition");
    start->transform()->SetPosition({-4, -2, 0});
}

void BuildLoadingScene(sky::Scene&) {
    auto* cam = sky::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* canvas = sky::SceneObject::Create("Canvas");
    sky::SceneObject::Create("LoadingView", canvas->transform())->AddComponent<LoadingSceneView>();
}

}  // namespace

void RegisterStageFlowScenes() {
    RegisterStageLaunchResets();
    sky::Scenes::Register("MainManu", BuildMenu);
    sky::Scenes::Register("SampleScene", BuildFirstStage);
    sky::Scenes::Register(SceneLoading::LoadingSceneName, BuildLoadingScene);
}

}  // namespace content
