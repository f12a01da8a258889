/*
 * Builds the usual arena and puts a lit floor, a stage show and a conductor with its skill kit
 * into it. BuildStage hands the conductor its stage and kit, as it does not look for them itself.
 * The templates have to be registered before the build, because Stage looks up the confetti
 * template while the scene is being made.
 */
#include "content/scenes/robin_birds_stage.h"

#include "content/effects/pixel_art.h"
#include "content/effects/robin_fx_art.h"
#include "content/prefabs/fight_scene.h"
#include "content/prefabs/robin_bird_prefabs.h"
#include "content/prefabs/robin_stage_prefabs.h"
#include "content/scenes/arena_scene.h"
#include "content/scenes/robin_birds_conductor.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_stage_effects.h"

namespace content {
namespace {

constexpr float kFloorTop = -2;
constexpr float kStageX = -11;
constexpr float kDimLight = 0.35f;
constexpr float kFloorDepth = 1.2f;  // the lit band of the ground's face the spotlights rise from

// The stage's floor, drawn lit so the spotlights colour it, under a dim light.
void LitFloor() {
    sky::SceneObject* floor = sky::SceneObject::Create("Stage Floor");
    // Centred half its depth below the floor line, at -2 - 0.6 = -2.6, so the strip runs from -2
    // down to -3.2.
    floor->transform()->SetPosition({kStageX, kFloorTop - kFloorDepth / 2, 0});
    auto* r = floor->AddComponent<sky::SpriteRenderer>();
    // The picture is 14 * 16 = 224 pixels wide; its height of 1.2 * 16 = 19.2 is cut to 19.
    r->SetSprite(BlockSprite("RobinStageFloor", 14 * 16, static_cast<int>(kFloorDepth * 16), {176, 168, 196, 255}));
    r->SetSharedMaterial(sky::Material::Create(sky::shaders::kLitSprite, "Robin Stage Floor"));
    r->SetSortingLayerName("ground");
    r->sortingOrder = 5;
    // A lit material shows just the light that falls on it, so this global light keeps the floor
    // visible where no spotlight reaches.
    auto* sun = sky::SceneObject::Create("Stage Ambient")->AddComponent<sky::Light2D>();
    sun->lightType = sky::Light2DType::Global;
    sun->intensity = kDimLight;
}

RobinStageEffects* Stage() {
    sky::SceneObject* o = sky::SceneObject::Create("Robin Stage");
    o->transform()->SetPosition({kStageX, kFloorTop + 1.8f, 0});
    auto* stage = o->AddComponent<RobinStageEffects>();
    stage->noteSprites = RobinStageNoteSprites();
    stage->confettiTemplate = sky::Templates::Get(kRobinConfettiTemplate);
    stage->waveWidth = 12;
    stage->barCount = 28;
    // The spotlights sit in the floor's face and shine up out of it.
    stage->lightOffset = {0, -kFloorDepth * 0.8f, 0};
    return stage;
}

void BuildStage(sky::Scene& scene) {
    BuildArenaScene(scene, ArenaHeroNames());
    LitFloor();
    sky::SceneObject* o = sky::SceneObject::Create("RobinBirdsConductor");
    auto* conductor = o->AddComponent<RobinBirdsConductor>();
    // The kit sits on the conductor's own object, so the two are destroyed together; the stage is
    // an object apart.
    conductor->skillKit = o->AddComponent<知更鸟技能机制>();
    conductor->stage = Stage();
}

}  // namespace

void RegisterRobinBirdsStage() {
    RegisterFightSceneContent();
    RegisterRobinBirdContent();
    RegisterRobinStageProps();
    sky::Scenes::Register(kRobinBirdsStageSceneName, BuildStage);
}

}  // namespace content
