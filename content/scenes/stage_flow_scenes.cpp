#include "content/scenes/stage_flow_scenes.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/loading_scene_view.h"
#include "game/stages/manu.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scenes_manager.h"
#include "game/stages/stage_launch_resets.h"

namespace content {

namespace {

sky::SceneObject* MakeCamera(sky::Color background) {
    auto* cam = sky::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<sky::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = background;
    return cam;
}

// An overlay canvas that takes pointer events, with the scene's event system.
sky::SceneObject* MakeCanvas() {
    auto* canvas = sky::SceneObject::Create("Canvas");
    canvas->AddComponent<sky::RectTransform>();
    canvas->AddComponent<sky::Canvas>();
    canvas->AddComponent<sky::GraphicRaycaster>();
    sky::SceneObject::Create("EventSystem")->AddComponent<sky::EventSystem>();
    return canvas;
}

// A plain coloured rectangle centred on its parent, offset by `offset` pixels.
sky::RectTransform* MakeBox(const std::string& name, sky::Transform* parent, sky::Vec2 size, sky::Vec2 offset,
                            sky::Color color) {
    auto* o = sky::SceneObject::Create(name, parent);
    auto* rt = o->AddComponent<sky::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    o->AddComponent<sky::Image>()->color = color;
    return rt;
}

// The managers that persist from the first scene that holds them; later copies remove themselves.
sky::Text* MakeLabel(const std::string& name, sky::Transform* parent, sky::Vec2 size, sky::Vec2 offset,
                     const std::string& text, int fontSize) {
    auto* o = sky::SceneObject::Create(name, parent);
    auto* rt = o->AddComponent<sky::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    auto* label = o->AddComponent<sky::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = sky::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

void AddPersistentManagers() {
    sky::SceneObject::Create("ScenesManager")->AddComponent<ScenesManager>();
    sky::SceneObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
}

void BuildMenu(sky::Scene&) {
    // The menu's renderer pixel-blurs the painted backdrop; the canvas draws after it, sharp.
    MakeCamera({0.10f, 0.12f, 0.20f, 1})->GetComponent<sky::Camera>()->rendererIndex = 1;
    AddPersistentManagers();
    auto* canvas = MakeCanvas();
    sky::RectTransform* start = MakeBox("StartButton", canvas->transform(), {120, 36}, {0, 0}, {0.85f, 0.7f, 0.3f, 1});
    auto* manu = start->gameObject()->AddComponent<Manu>();
    start->gameObject()->AddComponent<sky::Button>()->onClick.AddPersistentListener(manu, "startgame");
    MakeLabel("Label", start->transform(), {120, 36}, {0, 0}, "开始", 16)->color = sky::Color{0.1f, 0.1f, 0.1f, 1};
}

void BuildFirstStage(sky::Scene&) {
    MakeCamera({0.35f, 0.55f, 0.75f, 1});
    AddPersistentManagers();
    auto* ground = sky::SceneObject::Create("Ground");
    ground->transform()->SetPosition({0, -3, 0});
    auto* start = sky::SceneObject::Create("StartPosition");
    start->transform()->SetPosition({-4, -2, 0});
}

// A bar across the lower middle of the screen and a retry button under it.
void BuildLoadingScene(sky::Scene&) {
    MakeCamera({0.02f, 0.02f, 0.04f, 1});
    auto* canvas = MakeCanvas();
    sky::RectTransform* bar = MakeBox("ProgressBar", canvas->transform(), {300, 12}, {0, -40}, {0.15f, 0.15f, 0.2f, 1});
    sky::RectTransform* fillArea = MakeBox("Fill", bar->transform(), {0, 0}, {0, 0}, {0.4f, 0.8f, 1.0f, 1});
    fillArea->Stretch();
    auto* slider = bar->gameObject()->AddComponent<sky::Slider>();
    slider->fillRect = fillArea;
    slider->SetInteractable(false);
    sky::RectTransform* retry = MakeBox("RetryButton", canvas->transform(), {100, 28}, {0, -80}, {0.8f, 0.3f, 0.3f, 1});
    auto* retryButton = retry->gameObject()->AddComponent<sky::Button>();
    MakeLabel("Label", retry->transform(), {100, 28}, {0, 0}, "重试", 14);
    retry->gameObject()->SetActive(false);
    auto* view = sky::SceneObject::Create("LoadingView", canvas->transform())->AddComponent<LoadingSceneView>();
    view->progressBar = slider;
    view->retryButton = retryButton;
    view->destinationLabel = MakeLabel("Destination", canvas->transform(), {300, 24}, {0, 20}, "", 18);
    view->percentageLabel = MakeLabel("Percentage", canvas->transform(), {80, 20}, {190, -40}, "", 12);
    view->statusLabel = MakeLabel("Status", canvas->transform(), {300, 20}, {0, -60}, "", 12);
}

}  // namespace

void RegisterStageFlowScenes() {
    RegisterStageLaunchResets();
    sky::Scenes::Register("MainManu", BuildMenu);
    sky::Scenes::Register("SampleScene", BuildFirstStage);
    sky::Scenes::Register(SceneLoading::LoadingSceneName, BuildLoadingScene);
}

}  // namespace content
