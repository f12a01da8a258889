/*
 * Registers the scenes of the stage flow and builds two of them, the title and the loading scene,
 * entirely in code. RegisterStageFlowScenes first registers the resets and templates, then hands
 * the scene registry a builder for each name, so widgets are created when a scene is built and not
 * at registration. Both builders follow one path: hide the HUD, create the camera and event
 * system, open a canvas, then place widgets by offset from its centre. Behaviour is attached last,
 * through a button listener on the title and a view component on the loading scene.
 */
#include "content/scenes/stage_flow_scenes.h"
#include "content/ui/hud_template.h"

#include <string>

#include "content/effects/pixel_art.h"
#include "content/prefabs/stage_managers.h"
#include "content/scenes/exploration_scenes.h"
#include "content/ui/hud_box.h"
#include "content/ui/menu_widgets.h"
#include "content/ui/stage_menu.h"
#include "content/ui/team_selection.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/hero_manager.h"
#include "game/stages/loading_scene_view.h"
#include "game/stages/manu.h"
#include "game/stages/scene_loading.h"
#include "game/stages/stage_launch_resets.h"

namespace content {

namespace {

constexpr sky::Vec2 kCentre{0.5f, 0.5f};

sky::Image* Box(const std::string& name, sky::Transform* parent, sky::Vec2 size, sky::Vec2 offset, sky::Color color) {
    auto* image = HudBox(name, parent, kCentre, size, offset)->gameObject()->AddComponent<sky::Image>();
    image->color = color;
    return image;
}

// The title's emblem: a crescent over a split peak.
sky::SpritePtr TitleEmblem() {
    // Sixteen rows of twenty characters, one character per pixel, coloured through the letter
    // table below. A changed row must keep its twenty characters.
    return PixelSprite("TitleEmblem",
                       {"........mmm.........", "......mm............", ".....mm.............", ".....mm.............",
                        "......mm............", "........mmm.........", "....................", ".........p..........",
                        "........ppp.........", ".......pp.pp........", "......ppp..pp.......", ".....pppp..ppp......",
                        "....ppppp...ppp.....", "...pppppp...pppp....", "..ppppppp....pppp...", "pppppppppp...ppppppp"},
                       {{'m', {250, 230, 170, 255}}, {'p', {110, 128, 190, 255}}}, {0.5f, 0.5f}, 16);
}

// "登录界面": the game's title and the start button "开始游戏".
void BuildTitle(sky::Scene&) {
    HidePersistentHud();
    // The menu's renderer pixel-blurs the painted backdrop; the canvas draws after it, sharp.
    BuildMainCamera({0.07f, 0.08f, 0.14f, 1})->GetComponent<sky::Camera>()->rendererIndex = 1;
    BuildStageManagers();
    MenuEventSystem();
    sky::Transform* canvas = MenuCanvas("Canvas")->transform();
    // 80 by 64 is four times the 20 by 16 pixel drawing on both axes, so its pixels stay square.
    auto* emblem = HudBox("Emblem", canvas, kCentre, {80, 64}, {0, 62})->gameObject()->AddComponent<sky::Image>();
    emblem->sprite = TitleEmblem();
    // Decoration only: it must not catch the pointer.
    emblem->raycastTarget = false;
    MenuLabel("Title", canvas, kCentre, {300, 40}, {0, 10}, "SKYREND", 32, sky::TextAnchor::MiddleCenter, kMenuGold);
    MenuLabel("Subtitle", canvas, kCentre, {300, 16}, {-0, -18}, "组队 · 关卡 · 元素反应", 11, sky::TextAnchor::MiddleCenter,
              kMenuDimInk);
    sky::Button* start = MenuButton("StartButton", canvas, kCentre, {120, 30}, {0, -50}, "开始游戏", 14);
    auto* manu = start->gameObject()->AddComponent<Manu>();
    // The listener is bound by method name, so renaming Manu's method means changing this string
    // too; the compiler won't point it out.
    start->onClick.AddPersistentListener(manu, "startgame");
}

// Labels start with empty text, so nothing shows in them until the view that holds them writes
// something.
sky::Text* LoadingLabel(const std::string& name, sky::Transform* parent, sky::Vec2 size, sky::Vec2 offset, int fontSize) {
    return MenuLabel(name, parent, kCentre, size, offset, "", fontSize);
}

// A bar across the lower middle of the screen and a retry button under it.
void BuildLoadingScene(sky::Scene&) {
    HidePersistentHud();  // the stage it loads brings its own HUD
    BuildMainCamera({0.02f, 0.02f, 0.04f, 1});
    MenuEventSystem();
    sky::Transform* canvas = MenuCanvas("Canvas")->transform();
    sky::Image* bar = Box("ProgressBar", canvas, {300, 12}, {0, -40}, {0.15f, 0.15f, 0.2f, 1});
    sky::Image* fill = Box("Fill", bar->transform(), {0, 0}, {0, 0}, {0.4f, 0.8f, 1.0f, 1});
    // The zero size above is only a placeholder; stretching makes the fill take the bar's
    // rectangle.
    fill->rectTransform().Stretch();
    auto* slider = bar->gameObject()->AddComponent<sky::Slider>();
    // The slider shows its value by resizing this rectangle, so the fill must be a child of the
    // bar.
    slider->fillRect = &fill->rectTransform();
    // Display only: the player must not be able to drag the progress.
    slider->SetInteractable(false);
    sky::Button* retry = MenuButton("RetryButton", canvas, kCentre, {100, 28}, {0, -80}, "重试", 14);
    // Hidden from the start; the view keeps a pointer to the button, so it can still be reached
    // while inactive.
    retry->gameObject()->SetActive(false);
    // Created after the bar and button because it is linked to them by pointer, not by looking up
    // names.
    auto* view = sky::SceneObject::Create("LoadingView", canvas)->AddComponent<LoadingSceneView>();
    view->progressBar = slider;
    view->retryButton = retry;
    view->destinationLabel = LoadingLabel("Destination", canvas, {300, 24}, {0, 20}, 18);
    // 190 is half the bar's width of 300 plus half the label's 80, which puts the percentage right
    // at the bar's end and level with it.
    view->percentageLabel = LoadingLabel("Percentage", canvas, {80, 20}, {190, -40}, 12);
    view->statusLabel = LoadingLabel("Status", canvas, {300, 20}, {0, -60}, 12);
}

}  // namespace

// Returns the camera's object so that a caller can adjust it further, as the title does with its
// renderer index.
sky::SceneObject* BuildMainCamera(sky::Color background) {
    auto* cam = sky::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // Pulled back along z so that objects on the plane z = 0 lie in front of the camera.
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<sky::Camera>();
    // Half the visible height: the view is 10 world units tall.
    camera->orthographicSize = 5;
    camera->backgroundColor = background;
    return cam;
}

void RegisterStageFlowScenes() {
    RegisterStageLaunchResets();
    RegisterHeroSelectionLaunchReset();
    RegisterStageManagerTemplates();
    RegisterStageMenuTemplates();
    RegisterTeamSelectionTemplates();
    // Registration order is the build-list order, so the title has to stay first.
    sky::Scenes::Register(kTitleSceneName, BuildTitle);
    sky::Scenes::Register(kStageSelectSceneName, BuildStageSelectScene);
    sky::Scenes::Register(SceneLoading::LoadingSceneName, BuildLoadingScene);
    RegisterExplorationScenes();  // "SampleScene" keeps its place after the loading scene
}

}  // namespace content
