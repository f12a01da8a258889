#include "content/scenes/hud_sample_scene.h"

#include "content/heroes/sample_kit.h"
#include "content/prefabs/fight_scene.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace content {
namespace {

void BuildHudSample(sky::Scene& scene) {
    FightSceneDesc desc;
    desc.name = kHudSampleSceneName;
    desc.halfWidth = 12;
    desc.background = {0.22f, 0.26f, 0.36f, 1};
    desc.music = false;
    desc.heroes = {"旅行者", "白厄", kSampleHeroTemplate};
    desc.committedTeam = false;  // the same team whatever was chosen before
    desc.heroStart = {-2, -0.5f, 0};
    BuildFightScene(scene, desc);
}

}  // namespace

void RegisterHudSampleScene() {
    RegisterFightSceneContent();
    sky::Scenes::Register(kHudSampleSceneName, BuildHudSample);
}

}  // namespace content
