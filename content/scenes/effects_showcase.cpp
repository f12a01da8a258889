#include "content/scenes/effects_showcase.h"

#include <string>

#include "content/enemies/training_dummy.h"
#include "content/prefabs/enemy_builder.h"
#include "content/prefabs/fight_scene.h"
#include "content/ui/menu_widgets.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/selectable.h"
#include "game/combat/enemy.h"
#include "game/render/combat_impact_flash.h"

namespace content {
namespace {

constexpr float kGroundTop = -2.0f;
constexpr sky::Vec3 kLeftDummyAt{-4.0f, kGroundTop + 1, 0};
constexpr sky::Vec3 kRightDummyAt{4.0f, kGroundTop + 1, 0};

// What the showcase's buttons reach: the camera and the two dummies.
class EffectsShowcase final : public sky::Behaviour {
public:
    SKY_COMPONENT(EffectsShowcase)
    sky::Ref<sky::Camera> view;
    sky::Ref<sky::SceneObject> leftDummy;
    sky::Ref<sky::SceneObject> rightDummy;

    void PlayImpactFlash() {
        sky::Vec3 focus = rightDummy ? rightDummy->transform()->position() : kRightDummyAt;
        if (!CombatImpactFlash::Play(view.Get(), focus)) sky::Log::Warning("效果展示: the impact flash has no frames");
    }
    void RemapRefs(sky::RefRemap& remap) override { remap(view, leftDummy, rightDummy); }
};

// The row of effect buttons along the top of the screen, left to right.
void BuildButtonRow(EffectsShowcase& showcase) {
    MenuEventSystem();
    sky::SceneObject* canvas = MenuCanvas("效果按钮", 10);
    sky::Ref<EffectsShowcase> target = &showcase;
    sky::Button* flash = MenuButton("冲击闪光", canvas->transform(), {0, 1}, {56, 18}, {34, -14}, "冲击闪光", 9);
    flash->onClick.AddListener([target] {
        if (EffectsShowcase* s = target.Get()) s->PlayImpactFlash();
    });
}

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
    desc.boundsMin = {-8, -3.5f};  // one still view
    desc.boundsMax = {8, 5.5f};
    desc.music = false;
    FightScene fight = BuildFightScene(scene, desc);
    auto* showcase = sky::SceneObject::Create("EffectsShowcase")->AddComponent<EffectsShowcase>();
    if (fight.mainCamera) showcase->view = fight.mainCamera->GetComponent<sky::Camera>();
    showcase->leftDummy = PlaceDummy(kLeftDummyAt, "左木偶");
    showcase->rightDummy = PlaceDummy(kRightDummyAt, "右木偶");
    BuildButtonRow(*showcase);
}

}  // namespace

void RegisterEffectsShowcaseScene() {
    RegisterFightSceneContent();
    RegisterTrainingDummyTemplates();
    sky::Scenes::Register(kEffectsShowcaseSceneName, BuildEffectsShowcase);
}

}  // namespace content
