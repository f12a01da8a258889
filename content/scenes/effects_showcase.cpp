/*
 * Sets up a fight stage with two dummies and a canvas of buttons, where each action button calls
 * one method on a single EffectsShowcase component. Registration hands BuildEffectsShowcase to the
 * scene table. When it runs, it makes the stage first, then the component with its camera and
 * dummies, then the buttons aimed at that component, and last the cloth and props. The methods
 * look up managers and templates at the moment of the press, so a missing one makes that press do
 * nothing.
 */
#include "content/scenes/effects_showcase.h"

#include <memory>
#include <string>

#include "content/effects/pixel_art.h"
#include "content/effects/showcase_effects.h"
#include "content/scenes/effects_showcase_cloth.h"
#include "content/scenes/effects_showcase_props.h"
#include "content/scenes/filter_presets.h"
#include "content/enemies/training_dummy.h"
#include "content/prefabs/enemy_builder.h"
#include "content/prefabs/fight_scene.h"
#include "content/ui/menu_widgets.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/pipeline.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/combat/element/electro_arc.h"
#include "game/combat/enemy.h"
#include "game/combat/fx_manager.h"
#include "game/render/combat_impact_flash.h"
#include "game/render/filter_manager.h"
#include "game/team/gamemanager.h"

namespace content {
namespace {

constexpr float kGroundTop = -2.0f;
// Both dummies are placed one unit above the floor, at y = -1. The two constants also stand in for
// a dummy that is gone when an effect needs a position.
constexpr sky::Vec3 kLeftDummyAt{-4.0f, kGroundTop + 1, 0};
constexpr sky::Vec3 kRightDummyAt{4.0f, kGroundTop + 1, 0};
constexpr float kArcSeconds = 2;
constexpr float kRowLeft = 130;  // clear of the team frames on the left

// What the showcase's buttons reach: the camera and the two dummies.
class EffectsShowcase final : public sky::Behaviour {
public:
    SKY_COMPONENT(EffectsShowcase)
    sky::Ref<sky::Camera> view;
    sky::Ref<sky::SceneObject> leftDummy;
    sky::Ref<sky::SceneObject> rightDummy;

    void PlayImpactFlash() {
        // A missing right dummy still leaves the flash a point to centre on, the place where that
        // dummy was spawned.
        sky::Vec3 focus = rightDummy ? rightDummy->transform()->position() : kRightDummyAt;
        if (!CombatImpactFlash::Play(view.Get(), focus)) sky::Log::Warning("效果展示: the impact flash has no frames");
    }
    void PlayBlackHole() {
        if (FXManager* fx = FXManager::instance.Get()) fx->PlayFX("黑洞", {0, 0.5f, 0});
    }
    // The left dummy carries the arc for two seconds, stretched to the right one.
    void PlayElectroArc() {
        sky::SceneObject* from = leftDummy.Get();
        sky::SceneObject* to = rightDummy.Get();
        sky::SceneObject* prefab = sky::Templates::Get("ReactionFx/感电");
        // The arc needs both ends and its template, so the check comes before anything is created
        // and no half-linked arc is left in the scene.
        if (!from || !to || !prefab) return;
        sky::SceneObject* arc = sky::Instantiate(*prefab, from->transform()->position());
        // As a child of the left dummy the arc moves with it and goes away with it.
        arc->transform()->SetParent(from->transform(), true);
        电磁::Link(*arc, *from, *to);
        // Each press starts an arc with its own two-second timer, so pressing twice within that
        // time shows two arcs at once.
        sky::Destroy(arc, kArcSeconds);
    }
    void PlaySlashLight() {
        // With the left dummy at its spawn point (-4, -1) the slash appears at (-2.8, -0.7), on
        // the side that faces the other dummy.
        sky::Vec3 at = leftDummy ? leftDummy->transform()->position() : kLeftDummyAt;
        if (sky::SceneObject* prefab = sky::Templates::Get(kSlashLightTemplate))
            sky::Instantiate(*prefab, at + sky::Vec3{1.2f, 0.3f, 0});
    }
    // The game's own pause and resume: the cloth and the effects stand still.
    void TogglePause() {
        gamemanager* manager = gamemanager::instance.Get();
        if (!manager) return;
        // A true gameStatus is treated as paused. Reading the manager's own flag, with no copy
        // kept here, lets this button also resume a pause that something else began.
        if (manager->gameStatus) manager->ResumeGame();
        else manager->PauseGame();
    }
    // Lists the three references of the class for remapping. A Ref field added later has to join
    // this list, or it is left out of the remap.
    void RemapRefs(sky::RefRemap& remap) override { remap(view, leftDummy, rightDummy); }
};

using Action = void (EffectsShowcase::*)();

void ActionButton(sky::Transform* row, const char* caption, float x, float y, EffectsShowcase& showcase, Action act) {
    sky::Button* b = MenuButton(caption, row, {0, 1}, {46, 16}, {x, y}, caption, 8);
    // The listener keeps a Ref and looks it up on each click, so a click after the component is
    // gone finds null and does nothing.
    sky::Ref<EffectsShowcase> target = &showcase;
    b->onClick.AddListener([target, act] {
        if (EffectsShowcase* s = target.Get()) (s->*act)();
    });
}

// Effects along the top row, filters below them.
void BuildButtons(EffectsShowcase& showcase) {
    MenuEventSystem();
    sky::SceneObject* canvas = MenuCanvas("效果按钮", 10);
    sky::Transform* row = canvas->transform();
    // Buttons are 46 wide and start 50 apart, which leaves a gap of 4. The row's x positions run
    // 130, 180, 230, 280, 330.
    ActionButton(row, "冲击闪光", kRowLeft, -12, showcase, &EffectsShowcase::PlayImpactFlash);
    ActionButton(row, "黑洞", kRowLeft + 50, -12, showcase, &EffectsShowcase::PlayBlackHole);
    ActionButton(row, "感电", kRowLeft + 100, -12, showcase, &EffectsShowcase::PlayElectroArc);
    ActionButton(row, "光影", kRowLeft + 150, -12, showcase, &EffectsShowcase::PlaySlashLight);
    ActionButton(row, "暂停", kRowLeft + 200, -12, showcase, &EffectsShowcase::TogglePause);
    // The filter row reuses the same left edge, size and 50 step. At y -32 it sits 20 below the
    // first row, which leaves 4 free under buttons 16 high.
    BuildFilterPresets(row, canvas->transform(), {{0, 1}, {kRowLeft, -32}, {50, 0}, {46, 16}, 8});
}

// Returns null when the spawn gives no enemy. The component's reference then stays empty, a case
// the button methods handle.
sky::SceneObject* PlaceDummy(sky::Vec3 at, const char* name) {
    Enemy* dummy = SpawnFightEnemy(kStillDummyTemplate, at, name);
    return dummy ? dummy->gameObject() : nullptr;
}

void BuildEffectsShowcase(sky::Scene& scene) {
    FightSceneDesc desc;
    desc.name = kEffectsShowcaseSceneName;
    desc.committedTeam = false;  // no roster: the buttons play everything
    desc.groundTop = kGroundTop;
    desc.halfWidth = 10;
    desc.cameraSize = 4.5f;
    // The bounds are 16 wide and 9 high, and 9 is twice the camera size of 4.5. Change the size
    // and the bounds together, or the view no longer fills them exactly.
    desc.boundsMin = {-8, -3.5f};  // one still view
    desc.boundsMax = {8, 5.5f};
    desc.music = false;
    FightScene fight = BuildFightScene(scene, desc);
    auto* showcase = sky::SceneObject::Create("EffectsShowcase")->AddComponent<EffectsShowcase>();
    if (fight.mainCamera) showcase->view = fight.mainCamera->GetComponent<sky::Camera>();
    showcase->leftDummy = PlaceDummy(kLeftDummyAt, "左木偶");
    showcase->rightDummy = PlaceDummy(kRightDummyAt, "右木偶");
    BuildButtons(*showcase);
    sky::SceneObject* guide = BuildShowcaseGuide({0, kGroundTop, 0});
    // "Body" is the child name that BuildShowcaseGuide gives the figure. The streak needs that
    // child and not the guide itself, because the walk flips the body's x scale alone.
    BuildShowcaseWindStreak(guide->transform(), guide->transform()->Find("Body"));
    BuildShowcaseDust({0, kGroundTop + 2.5f, 0});
    BuildShowcaseCrystals({-2.2f, kGroundTop, 0});
    BuildShowcaseBanner({-6.5f, kGroundTop, 0});
    BuildShowcaseCurtain({6.2f, kGroundTop + 3.3f, 0});
}

}  // namespace

// The builder spawns its dummies and effects from templates, so their registrations belong here,
// ahead of any build of the scene.
void RegisterEffectsShowcaseScene() {
    RegisterFightSceneContent();
    RegisterTrainingDummyTemplates();
    RegisterShowcaseEffects();
    sky::Scenes::Register(kEffectsShowcaseSceneName, BuildEffectsShowcase);
}

}  // namespace content
